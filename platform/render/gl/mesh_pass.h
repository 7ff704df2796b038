#pragma once
// Draws a frame's mesh instances: opaque ones grouped by (mesh, texture, winding), then transparent
// ones far to near. Instances outside the view are skipped. A group is drawn as copies of its mesh
// (see mesh_copies.h), up to one uniform block of instances a draw; every instance of the frame is
// written to one uniform buffer once (one of a ring, so the write never waits for a frame still
// being drawn), and each draw binds its range of it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/mesh_copies.h"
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
  // As the vertex shader's uniform block lays it out (std140).
  struct Instance {
    glm::mat4 model;
    glm::vec4 color;
  };
  // A uniform block of at least 16 KiB is what every GL 3.3 and GLES 3.0 offers.
  static constexpr std::size_t kInstancesPerDraw = 16384 / sizeof(Instance);
  static constexpr std::size_t kRingSize = 3;
  struct Batch {
    std::uint32_t mesh = 0;     // MeshId value
    std::uint32_t texture = 0;  // GL name
    bool mirrored = false;
    bool transparent = false;
    std::uint32_t first = 0, count = 0;
  };
  // One draw: `count` instances of a batch, from `offset` bytes into the frame's instance buffer.
  struct Draw {
    std::uint32_t batch = 0;
    std::uint32_t count = 0;
    std::size_t offset = 0;
  };
  struct Visible {
    std::uint64_t sortKey;
    float distance;
    std::uint32_t index;
  };

  void collect(const RenderFrame& frame, const glm::mat4& viewProjection, const MeshLibrary& library,
               const Textures& textures, FrameStats& stats);
  // Splits the batches into draws and writes their instances into the next buffer of the ring.
  void upload(const MeshLibrary& library);
  void drawBatches(bool transparent, bool flipped, FrameStats& stats) const;

  Program program_;
  int uViewProjection_, uLightDirection_, uLightColor_, uAmbient_, uCamera_, uFogColor_, uFogRange_, uTexture_,
      uCorners_;
  MeshCopies meshes_;
  std::size_t blockAlignment_ = 256;  // of a bound range's start
  std::uint32_t instanceBuffers_[kRingSize] = {};
  std::size_t instanceCapacity_[kRingSize] = {};
  std::size_t ring_ = 0;  // the buffer this frame's instances are in
  std::vector<Visible> visible_;
  std::vector<Instance> instances_;
  std::vector<Batch> batches_;
  std::vector<Draw> draws_;
  std::vector<std::uint8_t> staged_;  // the draws' instances at their offsets
};

}  // namespace engine::gl
