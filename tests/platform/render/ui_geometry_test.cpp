/*
 * Checks the triangles that appendQuadGeometry makes for a UI quad: partial fills, empty and full
 * fills, and rotation. The fill tests compare total area and centroid instead of vertex lists: the
 * area tells how much is covered and the centroid tells where, however the shape is cut up. The y
 * axis points down, so a centroid at y = 75 in a rect 100 high means the lower half.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/ui_geometry.h"

namespace engine {
namespace {

// Half the length of the cross product of two edges is a triangle's area. The absolute value makes
// winding irrelevant, and overlapping triangles count twice, so an overlap shows up as too large a
// sum. The vertex count must be a multiple of three, or the last round reads past the end.
float area(const std::vector<SpriteVertex>& triangles) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const glm::vec2 a(triangles[i].position), b(triangles[i + 1].position), c(triangles[i + 2].position);
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
  }
  return sum;
}

// Averages the triangles' centres, each weighted by its area, so the result does not depend on how
// the shape is cut up. With no area at all it divides zero by zero, and the resulting NaN fails
// any EXPECT_NEAR.
glm::vec2 centroid(const std::vector<SpriteVertex>& triangles) {
  glm::vec2 weighted(0.0f);
  float total = 0.0f;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const glm::vec2 a(triangles[i].position), b(triangles[i + 1].position), c(triangles[i + 2].position);
    const float w = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    weighted += w * (a + b + c) / 3.0f;
    total += w;
  }
  return weighted / total;
}

struct FillCase {
  std::string name;
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  glm::vec2 expectedCentroid;  // of the filled part, in the 100×100 rect at (0, 0)
  // GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
  // the raw bytes of the struct.
  friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class FillTest : public ::testing::TestWithParam<FillCase> {};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. In the three-quarter case the right half has its centre at (75, 50) and twice
// the weight of the quarter at (25, 75), which gives x = (2 * 75 + 25) / 3 and y = (2 * 50 + 75) /
// 3, both 175 / 3.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"horizontal_left", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, {12.5f, 50}},
        FillCase{"horizontal_right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {87.5f, 50}},
        FillCase{"vertical_bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {50, 75}},
        FillCase{"vertical_top", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, {50, 25}},
        FillCase{"radial_half_from_top_clockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.5f, {75, 50}},
        FillCase{"radial_half_from_top_counter", FillMethod::Radial360, FillOrigin::Top, false, 0.5f, {25, 50}},
        FillCase{"radial_half_from_left", FillMethod::Radial360, FillOrigin::Left, true, 0.5f, {50, 25}},
        FillCase{"radial_half_from_bottom", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, {25, 50}},
        FillCase{"radial_quarter_from_right", FillMethod::Radial360, FillOrigin::Right, true, 0.25f, {75, 75}},
        // The right half and the bottom-left quarter.
        FillCase{"radial_three_quarters", FillMethod::Radial360, FillOrigin::Top, true, 0.75f, {175.0f / 3, 175.0f / 3}}),
    [](const auto& info) { return info.param.name; });

TEST_P(FillTest, CoversItsShareOfTheRectOnTheRightSide) {
  const FillCase& c = GetParam();
  UiQuad quad;
  quad.rect = {0, 0, 100, 100};
  quad.fillMethod = c.method;
  quad.fillOrigin = c.origin;
  quad.clockwise = c.clockwise;
  quad.fillAmount = c.amount;
  std::vector<SpriteVertex> out;
  appendQuadGeometry(quad, out);
  ASSERT_EQ(out.size() % 3, 0u);
  EXPECT_NEAR(area(out), 10000.0f * c.amount, 1.0f);
  EXPECT_NEAR(centroid(out).x, c.expectedCentroid.x, 0.5f);
  EXPECT_NEAR(centroid(out).y, c.expectedCentroid.y, 0.5f);
  for (const SpriteVertex& v : out) {
    // A picture's texel under each point is where that point lies in the rect.
    EXPECT_NEAR(v.uv.x * 100.0f, v.position.x, 1e-3f);
    EXPECT_NEAR(v.uv.y * 100.0f, v.position.y, 1e-3f);
  }
}

TEST(UiGeometry, EmptyAndFullFills) {
  UiQuad quad;
  quad.rect = {10, 20, 30, 40};
  std::vector<SpriteVertex> out;
  quad.fillAmount = 0.0f;
  appendQuadGeometry(quad, out);
  EXPECT_TRUE(out.empty());
  quad.fillAmount = 1.0f;
  quad.fillMethod = FillMethod::Radial360;
  appendQuadGeometry(quad, out);
  // The empty fill added nothing to the shared vector, so these six vertices are the full fill's
  // alone: two triangles, even with the radial method set.
  EXPECT_EQ(out.size(), 6u);
  EXPECT_NEAR(area(out), 1200.0f, 1e-3f);
}

TEST(UiGeometry, RotationTurnsAboutThePivotCounterClockwiseOnScreen) {
  UiQuad quad;
  quad.rect = {100, 100, 40, 20};
  quad.pivot = {0.0f, 0.0f};
  quad.rotation = std::numbers::pi_v<float> / 2.0f;
  std::vector<SpriteVertex> out;
  appendQuadGeometry(quad, out);
  ASSERT_EQ(out.size(), 6u);
  EXPECT_NEAR(area(out), 800.0f, 1e-2f);
  // The top-left corner is the pivot and stays; the top-right corner swings up the screen.
  EXPECT_NEAR(out[0].position.x, 100.0f, 1e-3f);
  EXPECT_NEAR(out[0].position.y, 100.0f, 1e-3f);
  // The top-right corner starts at (140, 100), 40 to the right of the pivot. A quarter turn makes
  // that 40 upwards, and since y grows downwards it lands on (100, 60).
  EXPECT_NEAR(out[5].position.x, 100.0f, 1e-3f);
  EXPECT_NEAR(out[5].position.y, 60.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
