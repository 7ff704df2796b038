#pragma once
// UiRect: a rectangle in canvas units with y up, given by its lower-left corner and its size.
// A RectTransform's own rectangle is expressed relative to its pivot (so the pivot is (0, 0)).
#include <glm/vec2.hpp>

namespace engine {

template <class T>
class TypeBuilder;

struct UiRect {
  static constexpr const char* TypeName = "UiRect";
  static void Reflect(TypeBuilder<UiRect>& t);

  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included on the lower-left, excluded on the upper-right, so neighbours never share a point.
  bool contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
