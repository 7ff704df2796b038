#include "platform/render/gl/mesh_copies.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace engine::gl {

MeshCopies::~MeshCopies() {
  for (const Mesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
  }
}

void MeshCopies::sync(const MeshLibrary& library) {
  while (meshes_.size() < library.count()) {
    const MeshData& data = library.mesh(MeshId{std::uint32_t(meshes_.size() + 1)});
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    constexpr auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, uv));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(MeshVertex, color));
    glBindVertexArray(0);
    upload(mesh, data, 1);
    meshes_.push_back(mesh);
  }
}

std::uint32_t MeshCopies::reserve(MeshId id, std::uint32_t instances, const MeshLibrary& library) {
  Mesh& mesh = meshes_[id.value - 1];
  const std::uint32_t most = std::max(1u, kMaxVertices / std::max(1u, std::uint32_t(mesh.vertexCount)));
  const std::uint32_t wanted = std::min(instances, most);
  if (wanted > mesh.copies) upload(mesh, library.mesh(id), std::min(most, std::max(wanted, mesh.copies * 2)));
  return std::min(instances, mesh.copies);
}

void MeshCopies::upload(Mesh& mesh, const MeshData& data, std::uint32_t copies) {
  const auto vertexCount = std::uint32_t(data.vertices.size());
  // Made afresh (and let go) each time: copies grow seldom, and a steady frame never grows them.
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  vertices.reserve(data.vertices.size() * copies);
  indices.reserve(data.indices.size() * copies);
  for (std::uint32_t copy = 0; copy < copies; ++copy) {
    vertices.insert(vertices.end(), data.vertices.begin(), data.vertices.end());
    for (const std::uint32_t index : data.indices) indices.push_back(index + copy * vertexCount);
  }
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
  // The element buffer belongs to the vertex array: bind it there.
  glBindVertexArray(mesh.vao);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  mesh.vertexCount = std::int32_t(vertexCount);
  mesh.indexCount = std::int32_t(data.indices.size());
  mesh.copies = copies;
}

}  // namespace engine::gl
