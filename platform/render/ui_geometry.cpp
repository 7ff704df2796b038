/*
 * Builds the triangles for a UI quad that may be rotated and partly filled. appendQuadGeometry
 * picks the shape in the rect's unit square, as a smaller rectangle or a radial fan, and QuadFrame
 * then turns each unit point into a rotated screen vertex. Fill is therefore worked out before
 * rotation and turns with the quad.
 */
#include "platform/render/ui_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Maps a point of the rect's unit square (0, 0 top-left) to the screen, rotated about the pivot.
struct QuadFrame {
  // Held by reference, so the quad must outlive the frame.
  const UiQuad& quad;
  float cosR, sinR;
  glm::vec2 pivot;

  explicit QuadFrame(const UiQuad& q)
      : quad(q), cosR(std::cos(q.rotation)), sinR(std::sin(q.rotation)),
        pivot(q.rect.x + q.pivot.x * q.rect.width, q.rect.y + q.pivot.y * q.rect.height) {}

  SpriteVertex vertex(glm::vec2 unit, std::uint32_t color) const {
    const glm::vec2 p{quad.rect.x + unit.x * quad.rect.width, quad.rect.y + unit.y * quad.rect.height};
    // With a quarter turn, an offset of (1, 0) becomes (0, -1): what was right of the pivot ends
    // up above it.
    const glm::vec2 d = p - pivot;
    // Counter-clockwise on a screen whose y grows downwards.
    const glm::vec2 r{d.x * cosR + d.y * sinR, -d.x * sinR + d.y * cosR};
    SpriteVertex v;
    v.position = glm::vec3(pivot + r, 0.0f);
    // The unit point doubles as the texture coordinate, so a partial fill crops the image instead
    // of squeezing it.
    v.uv = unit;
    v.color = color;
    return v;
  }
};

void appendRect(const QuadFrame& frame, glm::vec2 from, glm::vec2 to, std::uint32_t color,
                std::vector<SpriteVertex>& out) {
  const SpriteVertex a = frame.vertex(from, color), b = frame.vertex({from.x, to.y}, color),
                     c = frame.vertex(to, color), d = frame.vertex({to.x, from.y}, color);
  out.insert(out.end(), {a, b, c, a, c, d});
}

// The point where a ray from the centre at `angle` (y down) leaves the unit square.
glm::vec2 squareEdgePoint(float angle) {
  const glm::vec2 dir{std::cos(angle), std::sin(angle)};
  // Stretches the direction until its larger component is 0.5. At 45° both are about 0.707, which
  // gives the corner (1, 1); at 0° the result is (1, 0.5). The larger component of a unit vector
  // cannot be zero.
  return glm::vec2(0.5f) + dir * (0.5f / std::max(std::abs(dir.x), std::abs(dir.y)));
}

// With y down, a positive quarter turn points to the bottom edge.
float radialStartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom: return kPi / 2.0f;
    case FillOrigin::Right: return 0.0f;
    case FillOrigin::Top: return -kPi / 2.0f;
    case FillOrigin::Left: return kPi;
  }
  return 0.0f;
}

// A fan from the centre over the swept part of the square, corner by corner.
void appendRadial(const QuadFrame& frame, float amount, std::uint32_t color, std::vector<SpriteVertex>& out) {
  const float start = radialStartAngle(frame.quad.fillOrigin);
  const float sweep = amount * 2.0f * kPi * (frame.quad.clockwise ? 1.0f : -1.0f);
  // Holds the start, at most four corners and the end, as the sweep is shorter than a full turn.
  std::array<float, 7> angles{};
  std::size_t count = 0;
  angles[count++] = start;
  // Corners sit at odd multiples of 45°; walk the ones strictly inside the sweep.
  const float step = kPi / 2.0f;
  const float direction = sweep >= 0.0f ? 1.0f : -1.0f;
  // Finds the first corner past the start. From the top (-90°), clockwise by half, this gives
  // -45°; the loop adds -45° and 45° and stops at 135°, so the fan runs -90°, -45°, 45°, 90° over
  // the right half.
  float corner = (std::floor((start - kPi / 4.0f) / step) + (direction > 0.0f ? 1.0f : 0.0f)) * step + kPi / 4.0f;
  if (direction < 0.0f && corner >= start) corner -= step;
  while ((corner - start) * direction < std::abs(sweep) && count < angles.size() - 1) {
    angles[count++] = corner;
    corner += step * direction;
  }
  angles[count++] = start + sweep;
  const SpriteVertex centre = frame.vertex({0.5f, 0.5f}, color);
  // Each triangle spans two neighbouring angles. Without the corners among them, a straight edge
  // would cut the square's corners off.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const SpriteVertex a = frame.vertex(squareEdgePoint(angles[i]), color);
    const SpriteVertex b = frame.vertex(squareEdgePoint(angles[i + 1]), color);
    out.insert(out.end(), {centre, a, b});
  }
}

}  // namespace

void appendQuadGeometry(const UiQuad& quad, std::vector<SpriteVertex>& out) {
  const float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
  // Only an exact zero is refused; a negative width or height goes on and mirrors the quad.
  if (amount <= 0.0f || quad.rect.width == 0.0f || quad.rect.height == 0.0f) return;
  const QuadFrame frame(quad);
  const std::uint32_t color = packRgba8(quad.color);
  // A full quad needs just two triangles whatever its fill method, and this keeps a full turn out
  // of appendRadial.
  if (amount >= 1.0f) {
    appendRect(frame, {0.0f, 0.0f}, {1.0f, 1.0f}, color, out);
    return;
  }
  switch (quad.fillMethod) {
    case FillMethod::Horizontal:
      // Any origin but Right fills from the left.
      if (quad.fillOrigin == FillOrigin::Right) appendRect(frame, {1.0f - amount, 0.0f}, {1.0f, 1.0f}, color, out);
      else appendRect(frame, {0.0f, 0.0f}, {amount, 1.0f}, color, out);
      break;
    case FillMethod::Vertical:
      // Any origin but Top fills from the bottom: an amount of 0.25 covers y from 0.75 to 1.
      if (quad.fillOrigin == FillOrigin::Top) appendRect(frame, {0.0f, 0.0f}, {1.0f, amount}, color, out);
      else appendRect(frame, {0.0f, 1.0f - amount}, {1.0f, 1.0f}, color, out);
      break;
    case FillMethod::Radial360:
      appendRadial(frame, amount, color, out);
      break;
  }
}

}  // namespace engine
