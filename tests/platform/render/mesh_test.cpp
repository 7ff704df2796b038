/*
 * Checks generated mesh data on the CPU, with no window or renderer. A parameterised test runs one
 * maker per case, compares its counts, then walks the triangles to hold the stored normals against
 * the winding. Two plain tests measure the extents of default shapes and merge two boxes through a
 * MeshLibrary. Each test builds its own meshes, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/mesh_library.h"
#include "platform/render/mesh_primitives.h"

namespace engine {
namespace {

// The maker is a std::function so that a case can hold a plain function or a lambda, which passes
// arguments or lets the default ones apply.
struct PrimitiveCase {
  std::string name;
  std::function<MeshData()> make;
  std::size_t vertices;
  std::size_t triangles;
  // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
  // bytes of the object.
  friend void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Counts follow from one flat face per step: quads have 4 vertices, pole triangles 3.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(PrimitiveCase{"box", makeBox, 24, 12},
                      PrimitiveCase{"sphere", [] { return makeSphere(12, 8); }, 12 * 3 * 2 + 12 * 6 * 4, 12 * 2 + 12 * 6 * 2},
                      PrimitiveCase{"capsule", [] { return makeCapsule(); }, 12 * 3 * 2 + 12 * 7 * 4, 12 * 2 + 12 * 7 * 2},
                      PrimitiveCase{"cylinder", [] { return makeCylinder(); }, 12 * 3 * 2 + 12 * 4, 12 * 2 + 12 * 2},
                      PrimitiveCase{"cone", [] { return makeCone(); }, 12 * 3 * 2, 12 * 2},
                      PrimitiveCase{"plane", makePlane, 4, 2},
                      PrimitiveCase{"quad", makeQuad, 4, 2}),
    [](const auto& info) { return info.param.name; });

TEST_P(PrimitiveTest, HasItsCountsAndFlatOutwardNormalsThatAgreeWithTheWinding) {
  const MeshData mesh = GetParam().make();
  // The 12 by 8 sphere, for example, has 24 pole triangles and 72 quads: 24 * 3 + 72 * 4 = 360
  // vertices and 24 + 72 * 2 = 168 triangles.
  EXPECT_EQ(mesh.vertices.size(), GetParam().vertices);
  EXPECT_EQ(mesh.triangleCount(), GetParam().triangles);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[t]];
    const MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    // Points to the side from which a, b, c run counter-clockwise. A triangle without area would
    // give NaN here, and NaN fails both comparisons that use it.
    const glm::vec3 wound = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
    for (const MeshVertex* v : {&a, &b, &c}) {
      EXPECT_NEAR(glm::length(v->normal), 1.0f, 1e-4f);
      // Flat: every corner of a face carries the face's own normal, and it faces the way the winding does.
      EXPECT_GT(glm::dot(v->normal, wound), 0.999f) << "triangle " << t / 3;
    }
    // All primitives are convex around the origin (or flat through it), so fronts face outwards.
    const glm::vec3 centre = (a.position + b.position + c.position) / 3.0f;
    EXPECT_GE(glm::dot(wound, centre), -1e-5f) << "triangle " << t / 3;
  }
}

TEST(MeshPrimitives, FitTheirDocumentedSizes) {
  auto extent = [](const MeshData& mesh) {
    // The bounds start inside out, so the first vertex replaces both.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : mesh.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    return hi - lo;
  };
  EXPECT_EQ(extent(makeBox()), glm::vec3(1.0f));
  EXPECT_NEAR(extent(makeSphere()).y, 1.0f, 1e-5f);
  EXPECT_NEAR(extent(makeCapsule()).y, 2.0f, 1e-5f);
  EXPECT_NEAR(extent(makeCylinder()).y, 2.0f, 1e-5f);
  EXPECT_NEAR(extent(makeCone()).y, 1.0f, 1e-5f);
  EXPECT_EQ(extent(makePlane()), glm::vec3(10.0f, 0.0f, 10.0f));
}

TEST(MeshLibrary, CompositeMergesPartsMovedTintedAndStillFrontFacing) {
  MeshLibrary library;
  const glm::mat4 up = glm::translate(glm::mat4(1.0f), {0, 2, 0});
  // The negative x scale mirrors the box, which reverses the winding of its triangles; it then
  // spans x from 2.5 to 3.5.
  const glm::mat4 mirrored = glm::scale(glm::translate(glm::mat4(1.0f), {3, 0, 0}), {-1, 1, 1});
  const MeshPart parts[] = {{library.box(), up, {1, 0, 0, 1}}, {library.box(), mirrored, {0, 0, 1, 1}}};
  const MeshId id = library.addComposite(parts);
  ASSERT_TRUE(library.contains(id));
  const MeshData& mesh = library.mesh(id);
  ASSERT_EQ(mesh.vertices.size(), 48u);
  // Parts keep their order and a box has 24 vertices, so vertex 0 opens the red part and vertex 24
  // the blue one.
  EXPECT_EQ(mesh.vertices[0].color, packRgba8({1, 0, 0, 1}));
  EXPECT_EQ(mesh.vertices[24].color, packRgba8({0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y - makeBox().vertices[0].position.y, 2.0f);
  // The radius is measured from the origin, not from the middle of the mesh: the mirrored box's
  // far corner is sqrt(12.75), about 3.57 away, while the raised box reaches only sqrt(6.75),
  // about 2.60.
  EXPECT_NEAR(library.boundingRadius(id), glm::length(glm::vec3(3.5f, 0.5f, 0.5f)), 1e-4f);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                    c = mesh.vertices[mesh.indices[t + 2]].position;
    // Fails for the mirrored part unless merging swaps its index order, as its cross products
    // would then point against its normals. Only the sign matters, so nothing is normalised.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), mesh.vertices[mesh.indices[t]].normal), 0.0f) << "triangle " << t / 3;
  }
}

}  // namespace
}  // namespace engine
