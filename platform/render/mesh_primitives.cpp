#include "platform/render/mesh_primitives.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {

// A point of a solid of revolution's outline: distance from the Y axis and height.
struct ProfilePoint {
  float radius;
  float y;
};

// Sweeps an outline given from top to bottom around the Y axis, one flat face per step; steps that
// touch the axis become triangles.
MeshData lathe(const std::vector<ProfilePoint>& profile, int segments) {
  assert(profile.size() >= 2 && segments >= 3 && "a lathe needs an outline and at least 3 segments");
  MeshData mesh;
  auto around = [&](const ProfilePoint& p, int j) {
    const float phi = 2.0f * std::numbers::pi_v<float> * float(j) / float(segments);
    return glm::vec3(p.radius * std::sin(phi), p.y, p.radius * std::cos(phi));
  };
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const ProfilePoint& top = profile[i];
    const ProfilePoint& bottom = profile[i + 1];
    const float vTop = float(i) / float(profile.size() - 1);
    const float vBottom = float(i + 1) / float(profile.size() - 1);
    for (int j = 0; j < segments; ++j) {
      const float u0 = float(j) / float(segments), u1 = float(j + 1) / float(segments);
      const std::array quad{around(top, j), around(bottom, j), around(bottom, j + 1), around(top, j + 1)};
      const std::array quadUv{glm::vec2(u0, vTop), glm::vec2(u0, vBottom), glm::vec2(u1, vBottom),
                              glm::vec2(u1, vTop)};
      if (top.radius > 0.0f && bottom.radius > 0.0f) {
        addFace(mesh, quad, quadUv);
      } else if (bottom.radius > 0.0f) {
        const std::array tri{quad[0], quad[1], quad[2]};
        const std::array triUv{quadUv[0], quadUv[1], quadUv[2]};
        addFace(mesh, tri, triUv);
      } else if (top.radius > 0.0f) {
        const std::array tri{quad[0], quad[1], quad[3]};
        const std::array triUv{quadUv[0], quadUv[1], quadUv[3]};
        addFace(mesh, tri, triUv);
      }
    }
  }
  return mesh;
}

// Adds a quarter circle of `rings` steps, from the pole down to the equator (or the reverse).
void addArc(std::vector<ProfilePoint>& profile, float radius, float centreY, int rings, bool top) {
  for (int i = 0; i <= rings; ++i) {
    const float t = float(i) / float(rings) * std::numbers::pi_v<float> / 2.0f;
    const float angle = top ? t : std::numbers::pi_v<float> / 2.0f + t;
    profile.push_back({radius * std::sin(angle), centreY + radius * std::cos(angle)});
  }
}

}  // namespace

MeshData makeBox() {
  MeshData mesh;
  const std::array uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
  // Each face: its normal axis and two in-plane axes chosen so that corners run counter-clockwise.
  struct Face { glm::vec3 n, u, v; };
  const std::array faces{
      Face{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, Face{{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      Face{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, Face{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      Face{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  Face{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Face& f : faces) {
    const glm::vec3 c = f.n * 0.5f;
    const std::array corners{c - 0.5f * f.u + 0.5f * f.v, c - 0.5f * f.u - 0.5f * f.v,
                             c + 0.5f * f.u - 0.5f * f.v, c + 0.5f * f.u + 0.5f * f.v};
    addFace(mesh, corners, uv);
  }
  return mesh;
}

MeshData makeSphere(int segments, int rings) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    const float theta = std::numbers::pi_v<float> * float(i) / float(rings);
    profile.push_back({i == 0 || i == rings ? 0.0f : 0.5f * std::sin(theta), 0.5f * std::cos(theta)});
  }
  return lathe(profile, segments);
}

MeshData makeCapsule(float radius, float height, int segments, int capRings) {
  assert(height >= 2.0f * radius && "a capsule is at least as tall as its two caps");
  const float half = height / 2.0f - radius;
  std::vector<ProfilePoint> profile;
  addArc(profile, radius, half, capRings, true);
  addArc(profile, radius, -half, capRings, false);
  profile.front().radius = 0.0f;
  profile.back().radius = 0.0f;
  return lathe(profile, segments);
}

MeshData makeCylinder(int segments) {
  return lathe({{0.0f, 1.0f}, {0.5f, 1.0f}, {0.5f, -1.0f}, {0.0f, -1.0f}}, segments);
}

MeshData makeCone(int segments) {
  return lathe({{0.0f, 0.5f}, {0.5f, -0.5f}, {0.0f, -0.5f}}, segments);
}

MeshData makePlane() {
  MeshData mesh;
  const std::array corners{glm::vec3(-5, 0, -5), glm::vec3(-5, 0, 5), glm::vec3(5, 0, 5), glm::vec3(5, 0, -5)};
  // The picture's top row lies on the far (-Z) edge.
  const std::array uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
  addFace(mesh, corners, uv);
  return mesh;
}

MeshData makeQuad() {
  MeshData mesh;
  const std::array corners{glm::vec3(-0.5f, 0.5f, 0), glm::vec3(-0.5f, -0.5f, 0), glm::vec3(0.5f, -0.5f, 0),
                           glm::vec3(0.5f, 0.5f, 0)};
  // v runs down the picture, as texture rows are stored top row first.
  const std::array uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
  addFace(mesh, corners, uv);
  return mesh;
}

}  // namespace engine
