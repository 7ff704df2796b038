#pragma once
// GridListLayout: lays the active children of its UI rectangle out in a grid, in sibling order,
// row by row from the top left. The cells share the rectangle evenly — `columns` across and at
// least `rows` down (more when the children need them) — and each child fills its cell less
// `spacing` canvas units, through its anchors, so the grid follows the rectangle at any size.
// Children keep their own pivot, rotation and scale; their anchors and size are the grid's.
#include <glm/vec2.hpp>

#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quorvane {

class GridListLayout : public engine::Component {
 public:
  static constexpr const char* TypeName = "GridListLayout";
  static void Reflect(engine::TypeBuilder<GridListLayout>& t);

  // Before the canvas lays out (late stage), so children added this frame show in their cells.
  void LateUpdate() override;
  // Places the children now.
  void Arrange();

  int columns = 4;
  int rows = 1;
  glm::vec2 spacing{0.0f};
};

}  // namespace Quorvane
