#pragma once
// Flat textured triangles: 3D labels (facing the camera, behind scene geometry where it is nearer)
// and the UI draw list (over everything, in order, clipped where asked). Both go into one vertex
// buffer, written once a frame. Text reads the glyph fields on a texture unit of its own, so a run
// of consecutive items with the same clip shares one draw call as long as its pictures are one
// texture, whatever text lies between them.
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

  // The labels, then the UI over them. `flipped`: draw upside down (render targets, whose textures
  // keep their top row first).
  void draw(const RenderFrame& frame, const glm::mat4& viewProjection, glm::ivec2 drawable, bool flipped,
            const Textures& textures, FrameStats& stats);

 private:
  struct Range {
    std::uint32_t first = 0, count = 0;
    std::uint32_t picture = 0;  // GL name; 0: text only, any picture will do
    std::optional<glm::ivec4> scissor;  // drawable pixels, GL's origin bottom-left
  };

  void collectLabels(const RenderFrame& frame);
  void collectUi(const RenderFrame& frame, glm::ivec2 drawable, bool flipped, const Textures& textures);
  // Adds the vertices from `first` on, joining the last range where it can.
  void addRange(std::size_t first, std::uint32_t picture, std::optional<glm::ivec4> scissor);
  void upload();
  void drawRanges(std::size_t from, std::size_t to, const glm::mat4& transform, const glm::vec3& camera,
                  const glm::vec4& fog, glm::vec2 fogRange, FrameStats& stats);
  void uploadAtlas();

  const Font& font_;
  GlyphAtlas& atlas_;
  Program program_;
  int uViewProjection_, uCamera_, uFogColor_, uFogRange_, uTexture_, uGlyphs_;
  std::uint32_t vao_ = 0, vertexBuffer_ = 0, atlasTexture_ = 0;
  std::size_t vertexCapacity_ = 0;
  std::vector<SpriteVertex> vertices_;
  std::vector<Range> ranges_;  // the labels', then the UI's from uiRanges_ on
  std::size_t uiRanges_ = 0;
  std::vector<PlacedGlyph> glyphs_;
  std::vector<std::uint32_t> labelOrder_;  // the frame's labels, farthest first
};

}  // namespace engine::gl
