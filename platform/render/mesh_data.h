#pragma once
// Geometry on the CPU side: flat-shaded triangles, each face with its own vertices so that its
// normal is the face's normal (the bright low-poly look).
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/render_types.h"

namespace engine {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  std::uint32_t color = 0xffffffffu;  // RGBA8, multiplied by the instance colour
};

// Triangles as counter-clockwise index triples seen from the front.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::size_t triangleCount() const { return indices.size() / 3; }
  // Radius of the sphere around the local origin that holds every vertex.
  float boundingRadius() const;
};

// Appends one planar convex polygon (counter-clockwise from the front) with its face normal.
void addFace(MeshData& mesh, std::span<const glm::vec3> corners, std::span<const glm::vec2> uvs);

// Appends `part` moved by `transform`, its vertex colours multiplied by `color`.
void appendTransformed(MeshData& mesh, const MeshData& part, const glm::mat4& transform, const Color& color);

}  // namespace engine
