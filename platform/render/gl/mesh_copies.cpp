/*
 * Keeps a GL vertex buffer for each library mesh, filled with enough repeats for several instances
 * per draw. sync adds a single copy of each new mesh, and must have seen a mesh before reserve or
 * mesh is asked for it. reserve refills the buffer when a draw needs more copies.
 */
#include "platform/render/gl/mesh_copies.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/render/gl/vertex_layout.h"

namespace engine::gl {

MeshCopies::~MeshCopies() {
  for (const Mesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
  }
}

void MeshCopies::sync(const MeshLibrary& library) {
  while (meshes_.size() < library.count()) {
    // The number of meshes held plus one is the next id to fetch, which relies on the library only
    // growing.
    const MeshData& data = library.mesh(MeshId{std::uint32_t(meshes_.size() + 1)});
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    // The vertex array records the buffer bound now. Later uploads replace that buffer's storage
    // under the same name, so this is described once.
    describeVertices(sizeof(MeshVertex), {{3, Component::Float, offsetof(MeshVertex, position)},
                                           {3, Component::Float, offsetof(MeshVertex, normal)},
                                           {2, Component::Float, offsetof(MeshVertex, uv)},
                                           {4, Component::UnitByte, offsetof(MeshVertex, color)}});
    glBindVertexArray(0);
    upload(mesh, data, 1);
    meshes_.push_back(mesh);
  }
}

std::uint32_t MeshCopies::reserve(MeshId id, std::uint32_t instances, const MeshLibrary& library) {
  Mesh& mesh = meshes_[id.value - 1];
  // A mesh of 36 corners may have 65536 / 36 = 1820 copies; one of 100000 divides to 0 and is
  // raised to 1. An empty mesh divides by 1 instead of 0.
  const std::uint32_t most = std::max(1u, kMaxCorners / std::max(1u, std::uint32_t(mesh.corners)));
  const std::uint32_t wanted = std::min(instances, most);
  // With 10 copies held, asking for 12 uploads 20, so slowly rising counts do not upload every
  // frame.
  if (wanted > mesh.copies) upload(mesh, library.mesh(id), std::min(most, std::max(wanted, mesh.copies * 2)));
  return std::min(instances, mesh.copies);
}

void MeshCopies::upload(Mesh& mesh, const MeshData& data, std::uint32_t copies) {
  // Made afresh (and let go) each time: copies grow seldom, and a steady frame never grows them.
  const std::size_t perCopy = data.indices.size();
  std::vector<MeshVertex> corners(perCopy * copies);
  // Indices are resolved into plain corners here, since the draw uses no index buffer; the first
  // copy then serves as the source for the rest.
  for (std::size_t i = 0; i < perCopy; ++i) corners[i] = data.vertices[data.indices[i]];
  for (std::uint32_t copy = 1; copy < copies; ++copy)
    std::copy_n(corners.begin(), perCopy, corners.begin() + std::ptrdiff_t(copy * perCopy));
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(MeshVertex)), corners.data(), GL_STATIC_DRAW);
  mesh.corners = std::int32_t(perCopy);
  mesh.copies = copies;
}

}  // namespace engine::gl
