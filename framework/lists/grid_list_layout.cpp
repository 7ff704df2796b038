/*
 * Rebuilds the grid each frame in two passes: the first counts the children that take a cell,
 * which fixes the row count, and the second places them. Both must skip the same children, or the
 * cells would not fit.
 */
#include "framework/lists/grid_list_layout.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/rect_transform.h"

namespace Quorvane {

void GridListLayout::Reflect(engine::TypeBuilder<GridListLayout>& t) {
  t.field("columns", &GridListLayout::columns)
      .field("rows", &GridListLayout::rows)
      .field("spacing", &GridListLayout::spacing)
      .method("Arrange", &GridListLayout::Arrange);
}

void GridListLayout::LateUpdate() { Arrange(); }

void GridListLayout::Arrange() {
  // Data may say 0 or less: one column and one row are the least a grid has.
  const int across = std::max(columns, 1);
  int count = 0;
  for (const engine::Transform* child : transform().children())
    if (child->gameObject().activeSelf() && child->gameObject().GetComponent<engine::RectTransform>()) ++count;
  // Rounds up: 9 children at 4 across give (9 + 3) / 4 = 3 rows.
  const int down = std::max({rows, 1, (count + across - 1) / across});
  const glm::vec2 cell{1.0f / float(across), 1.0f / float(down)};

  int i = 0;
  for (engine::Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    // Anchor y grows upwards: at 4 across and 2 down, child 5 is in column 1, row 1, so min is
    // (0.25, 0).
    const glm::vec2 min{float(i % across) * cell.x, 1.0f - float(i / across + 1) * cell.y};
    if (rect->anchorMin() != min || rect->anchorMax() != min + cell) rect->setAnchors(min, min + cell);
    if (rect->sizeDelta() != -spacing) rect->setSizeDelta(-spacing);
    if (rect->anchoredPosition() != glm::vec2(0.0f)) rect->setAnchoredPosition(glm::vec2(0.0f));
    ++i;
  }
}

}  // namespace Quorvane
