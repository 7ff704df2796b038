#pragma once
// Turns laid-out glyphs into distance-field quads, in screen space for UI text or in the world for
// labels, through the axes that a layout's x and y (down) map onto.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/render_frame.h"
#include "platform/render/sprite_vertex.h"
#include "platform/render/text_layout.h"

namespace engine {

class GlyphAtlas;

struct TextPlacement {
  glm::vec3 origin{0.0f};
  glm::vec3 xAxis{1.0f, 0.0f, 0.0f};
  glm::vec3 yAxis{0.0f, 1.0f, 0.0f};
};

// `size` is the font size in layout units; the outline's width is in the same units.
void appendTextGeometry(GlyphAtlas& atlas, std::span<const PlacedGlyph> glyphs, float size, const Color& color,
                        const Outline& outline, const TextPlacement& placement, std::vector<SpriteVertex>& out);

}  // namespace engine
