/*
 * Builds triangle lists by appending to a MeshData, either one flat polygon at a time or a whole
 * transformed mesh. Both ways offset new indices by the vertex count found on entry, so what is
 * already in the mesh stays untouched. Colours travel as packed RGBA8 and are unpacked only to be
 * multiplied.
 */
#include "platform/render/mesh_data.h"

#include <algorithm>
#include <cassert>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

// Newell's method: robust for any planar polygon, whatever its first corners.
glm::vec3 polygonNormal(std::span<const glm::vec3> corners) {
  glm::vec3 n{0.0f};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const glm::vec3& a = corners[i];
    const glm::vec3& b = corners[(i + 1) % corners.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  // The summed vector is twice the polygon's area long; a polygon without area gets +Y instead of
  // a division by zero.
  const float length = glm::length(n);
  return length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec4 unpackRgba8(std::uint32_t c) {
  return glm::vec4(float(c & 0xff), float((c >> 8) & 0xff), float((c >> 16) & 0xff), float(c >> 24)) / 255.0f;
}

}  // namespace

std::uint32_t packRgba8(const Color& color) {
  // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128. Red lands in the lowest byte,
  // matching unpackRgba8.
  auto channel = [](float v) { return std::uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 | channel(color.a) << 24;
}

float MeshData::boundingRadius() const {
  float radius = 0.0f;
  for (const MeshVertex& v : vertices) radius = std::max(radius, glm::length(v.position));
  return radius;
}

void addFace(MeshData& mesh, std::span<const glm::vec3> corners, std::span<const glm::vec2> uvs) {
  assert(corners.size() >= 3 && corners.size() == uvs.size() && "a face needs 3+ corners, one uv each");
  const glm::vec3 normal = polygonNormal(corners);
  const auto first = std::uint32_t(mesh.vertices.size());
  for (std::size_t i = 0; i < corners.size(); ++i) mesh.vertices.push_back({corners[i], normal, uvs[i]});
  // A fan around the first corner, which is why the polygon must be convex: four corners give
  // (0,1,2) and (0,2,3).
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
  }
}

void appendTransformed(MeshData& mesh, const MeshData& part, const glm::mat4& transform, const Color& color) {
  // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. It
  // needs an invertible transform, so a part cannot be flattened to zero thickness.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  // `part` must be a different object from `mesh`, as the loop below grows one while walking the
  // other.
  const auto first = std::uint32_t(mesh.vertices.size());
  for (const MeshVertex& v : part.vertices) {
    MeshVertex out = v;
    out.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    out.normal = glm::normalize(normalMatrix * v.normal);
    out.color = packRgba8(unpackRgba8(v.color) * color);
    mesh.vertices.push_back(out);
  }
  for (std::size_t i = 0; i < part.indices.size(); i += 3) {
    const std::uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
    // A mirroring transform turns the winding around; swap two corners to keep fronts in front.
    if (mirrored) mesh.indices.insert(mesh.indices.end(), {first + a, first + c, first + b});
    else mesh.indices.insert(mesh.indices.end(), {first + a, first + b, first + c});
  }
}

}  // namespace engine
