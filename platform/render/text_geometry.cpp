/*
 * Turns each visible glyph into two triangles that sample the glyph atlas. Glyph offsets and sizes
 * are scaled by the font size, added to the pen position in layout units, and mapped through the
 * placement's axes last, so one path serves both screen and world text.
 */
#include "platform/render/text_geometry.h"

#include <algorithm>

#include "platform/render/glyph_atlas.h"

namespace engine {

void appendTextGeometry(GlyphAtlas& atlas, std::span<const PlacedGlyph> glyphs, float size, const Color& color,
                        const Outline& outline, const TextPlacement& placement, std::vector<SpriteVertex>& out) {
  // Also protects the division by `size` below.
  if (size <= 0.0f) return;
  const std::uint32_t fill = packRgba8(color);
  const std::uint32_t edge = outline.width > 0.0f ? packRgba8(outline.color) : 0u;
  // Layout units to atlas pixels, then to the distance field's 0..1 range (0.5 spans one spread).
  const float atlasPixels = outline.width * float(GlyphAtlas::kRenderSize) / size;
  // An outline kSpread atlas pixels wide would come to 0.5 and is cut to 0.45; one half as wide
  // gives 0.25.
  const float outlineWidth = std::clamp(atlasPixels * 0.5f / float(GlyphAtlas::kSpread), 0.0f, 0.45f);
  auto corner = [&](glm::vec2 p, glm::vec2 uv) {
    SpriteVertex v;
    v.position = placement.origin + placement.xAxis * p.x + placement.yAxis * p.y;
    v.uv = uv;
    v.color = fill;
    v.outlineColor = edge;
    v.mode = float(SpriteMode::DistanceField);
    v.outlineWidth = outlineWidth;
    return v;
  };
  for (const PlacedGlyph& placed : glyphs) {
    const AtlasGlyph& glyph = atlas.glyph(placed.codepoint);
    if (!glyph.visible) continue;
    const glm::vec2 topLeft = placed.pen + glyph.offset * size;
    const glm::vec2 bottomRight = topLeft + glyph.size * size;
    const SpriteVertex a = corner(topLeft, glyph.uvMin);
    const SpriteVertex b = corner({topLeft.x, bottomRight.y}, {glyph.uvMin.x, glyph.uvMax.y});
    const SpriteVertex c = corner(bottomRight, glyph.uvMax);
    const SpriteVertex d = corner({bottomRight.x, topLeft.y}, {glyph.uvMax.x, glyph.uvMin.y});
    // Both triangles share the diagonal from top left to bottom right.
    out.insert(out.end(), {a, b, c, a, c, d});
  }
}

}  // namespace engine
