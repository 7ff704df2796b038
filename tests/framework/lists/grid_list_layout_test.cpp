// A grid lays its active children out row by row in cells that share its rectangle.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/lists/grid_list_layout.h"
#include "platform/core/game_object.h"
#include "tests/framework/ui_animation/framework_ui_world.h"

namespace {

using Quorvane::GridListLayout;

class Grid : public fwtest::FrameworkUiWorld {
 protected:
  // A 400×300 grid of `columns` × `rows` with 10 units between cells and `count` children.
  void makeGrid(int columns, int rows, int count) {
    engine::RectTransform* area = addRect("Grid", {400, 300});
    grid = area->gameObject().AddComponent<GridListLayout>();
    grid->columns = columns;
    grid->rows = rows;
    grid->spacing = {10, 10};
    for (int i = 0; i < count; ++i) cells.push_back(addRect("Cell" + std::to_string(i), {5, 5}, &area->gameObject()));
    step();
  }
  // Whether a child's rectangle in the grid's space has that centre and size (x, y, w, h).
  ::testing::AssertionResult placed(int i, glm::vec4 expected) {
    const glm::vec2 at = cells[std::size_t(i)]->layoutPivotPosition();
    const glm::vec2 size = cells[std::size_t(i)]->size();
    const glm::vec4 seen{at.x, at.y, size.x, size.y};
    for (int k = 0; k < 4; ++k)
      if (std::abs(seen[k] - expected[k]) > 0.01f)
        return ::testing::AssertionFailure() << "cell " << i << " at (" << seen.x << ", " << seen.y << ") size ("
                                             << seen.z << ", " << seen.w << ")";
    return ::testing::AssertionSuccess();
  }

  GridListLayout* grid = nullptr;
  std::vector<engine::RectTransform*> cells;
};

TEST_F(Grid, FillsRowsFromTheTopLeftInSiblingOrder) {
  makeGrid(4, 3, 6);
  EXPECT_TRUE(placed(0, {-150, 100, 90, 90}));
  EXPECT_TRUE(placed(3, {150, 100, 90, 90}));
  EXPECT_TRUE(placed(4, {-150, 0, 90, 90})) << "the fifth starts the second row";
  EXPECT_TRUE(placed(5, {-50, 0, 90, 90}));
}

TEST_F(Grid, AnInactiveChildGivesUpItsCell) {
  makeGrid(4, 3, 3);
  cells[1]->gameObject().SetActive(false);
  step();
  EXPECT_TRUE(placed(2, {-50, 100, 90, 90}));
}

TEST_F(Grid, MoreChildrenThanCellsAddRows) {
  makeGrid(2, 1, 3);
  EXPECT_TRUE(placed(0, {-100, 75, 190, 140})) << "two rows of 150";
  EXPECT_TRUE(placed(2, {-100, -75, 190, 140}));
}

TEST_F(Grid, AtLeastOneColumn) {
  makeGrid(0, 1, 2);
  EXPECT_TRUE(placed(0, {0, 75, 390, 140}));
  EXPECT_TRUE(placed(1, {0, -75, 390, 140}));
}

}  // namespace
