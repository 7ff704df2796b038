#pragma once
// Flat textured triangles: 3D labels (facing the camera, behind scene geometry where it is nearer)
// and the UI draw list (over everything, in order, clipped where asked). Consecutive items with
// the same texture and clip share one draw call.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/gl_program.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_vertex.h"
#include "platform/render/text_layout.h"

namespace engine {
class Font;
class GlyphAtlas;
}  // namespace engine

namespace engine::gl {

class Textures;

class SpritePass {
 public:
  SpritePass(const Font& font, GlyphAtlas& atlas, const std::filesystem::path& programCache = {});
  ~SpritePass();
  SpritePass(const SpritePass&) = delete;
  SpritePass& operator=(const SpritePass&) = delete;

  void drawLabels(const RenderFrame& frame, const glm::mat4& viewProjection, FrameStats& stats);
  // `flipped`: draw upside down (render targets, whose textures keep their top row first).
  void drawUi(const RenderFrame& frame, glm::ivec2 drawable, bool flipped, const Textures& textures, FrameStats& stats);

 private:
  struct Range {
    std::uint32_t first = 0, count = 0;
    std::uint32_t texture = 0;
    std::optional<glm::ivec4> scissor;  // drawable pixels, GL's origin bottom-left
  };

  void addRange(std::size_t first, std::uint32_t texture, std::optional<glm::ivec4> scissor);
  void flush(const glm::mat4& transform, const glm::vec3& camera, const glm::vec4& fog, glm::vec2 fogRange,
             FrameStats& stats);
  void uploadAtlas();

  const Font& font_;
  GlyphAtlas& atlas_;
  Program program_;
  int uViewProjection_, uCamera_, uFogColor_, uFogRange_, uTexture_;
  std::uint32_t vao_ = 0, vertexBuffer_ = 0, atlasTexture_ = 0;
  std::size_t vertexCapacity_ = 0;
  std::vector<SpriteVertex> vertices_;
  std::vector<Range> ranges_;
  std::vector<PlacedGlyph> glyphs_;
  std::vector<std::uint32_t> labelOrder_;  // the frame's labels, farthest first
};

}  // namespace engine::gl
