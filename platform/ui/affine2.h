#pragma once
// Affine2: a 2D affine map (linear part by its column axes, then a translation), the placement of
// a UI element from its own local space (pivot at the origin) to screen pixels with y up.
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Affine2 {
  glm::vec2 xAxis{1.0f, 0.0f};
  glm::vec2 yAxis{0.0f, 1.0f};
  glm::vec2 origin{0.0f};

  glm::vec2 apply(glm::vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  glm::vec2 applyVector(glm::vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  // This map after `inner`: first inner, then this.
  Affine2 operator*(const Affine2& inner) const {
    return {applyVector(inner.xAxis), applyVector(inner.yAxis), apply(inner.origin)};
  }
  float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  // None when the map squashes everything onto a line or a point (a zero scale).
  std::optional<Affine2> inverse() const {
    const float det = determinant();
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const glm::vec2 ix{yAxis.y / det, -xAxis.y / det};
    const glm::vec2 iy{-yAxis.x / det, xAxis.x / det};
    return Affine2{ix, iy, -(ix * origin.x + iy * origin.y)};
  }
  glm::vec2 scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  // Radians, counter-clockwise, of the x axis.
  float rotation() const { return std::atan2(xAxis.y, xAxis.x); }

  static Affine2 scaling(glm::vec2 s) { return {{s.x, 0.0f}, {0.0f, s.y}, {0.0f, 0.0f}}; }
};

}  // namespace engine
