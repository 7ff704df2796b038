#pragma once
// Draws a frame's mesh instances: opaque ones grouped by (mesh, texture) into instanced draws,
// then transparent ones far to near. Instances outside the view are skipped.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/gl/gl_program.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace engine::gl {

class Textures;

class MeshPass {
 public:
  explicit MeshPass(const std::filesystem::path& programCache = {});
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  // Uploads the meshes added to the library since the last call.
  void sync(const MeshLibrary& library);
  // `flipped`: the projection turns the picture upside down (render targets), and so the winding.
  void draw(const RenderFrame& frame, const glm::mat4& viewProjection, bool flipped, const MeshLibrary& library,
            const Textures& textures, FrameStats& stats);

 private:
  struct GpuMesh {
    std::uint32_t vao = 0, vertexBuffer = 0, indexBuffer = 0;
    std::int32_t indexCount = 0;
  };
  struct Instance {
    glm::mat4 model;
    glm::vec4 color;
  };
  struct Batch {
    std::uint32_t mesh = 0;     // MeshId value
    std::uint32_t texture = 0;  // GL name
    bool mirrored = false;
    bool transparent = false;
    std::uint32_t first = 0, count = 0;
  };
  struct Visible {
    std::uint64_t sortKey;
    float distance;
    std::uint32_t index;
  };

  void collect(const RenderFrame& frame, const glm::mat4& viewProjection, const MeshLibrary& library,
               const Textures& textures, FrameStats& stats);
  void drawBatches(bool transparent, bool flipped, FrameStats& stats) const;

  Program program_;
  int uViewProjection_, uLightDirection_, uLightColor_, uAmbient_, uCamera_, uFogColor_, uFogRange_, uTexture_;
  std::vector<GpuMesh> meshes_;
  std::uint32_t instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::vector<Visible> visible_;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
};

}  // namespace engine::gl
