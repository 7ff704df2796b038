#pragma once
// The library's meshes on the GL, each held as identical copies back to back, each copy its
// triangles' corners in index order (the meshes are flat-shaded, so their faces share few vertices
// anyway). One plain (non-instanced, non-indexed) draw of the first n copies shows n instances of
// the mesh; the vertex shader finds its instance as gl_VertexID / corners of a copy. A software GL
// runs its vertex stage, and allocates, once for every instance of an instanced draw, once per
// thousand indices of an indexed one, but only once per few thousand vertices of a plain one; on
// any GL the draw stays one call.
#include <cstdint>
#include <vector>

#include "platform/render/mesh_library.h"

namespace engine::gl {

class MeshCopies {
 public:
  // The corners one mesh's copies may hold in all: a large mesh gets fewer copies (at least one).
  static constexpr std::uint32_t kMaxCorners = 65536;

  struct Mesh {
    std::uint32_t vao = 0, vertexBuffer = 0;
    std::int32_t corners = 0;   // of one copy: three a triangle
    std::uint32_t copies = 0;   // uploaded
  };

  MeshCopies() = default;
  ~MeshCopies();
  MeshCopies(const MeshCopies&) = delete;
  MeshCopies& operator=(const MeshCopies&) = delete;

  // Uploads the meshes added to the library since the last call, one copy each.
  void sync(const MeshLibrary& library);
  // Grows the mesh's copies towards `instances` (doubling, up to the vertex bound) and answers how
  // many instances one draw of it can show now (at least one).
  std::uint32_t reserve(MeshId mesh, std::uint32_t instances, const MeshLibrary& library);
  const Mesh& mesh(MeshId mesh) const { return meshes_[mesh.value - 1]; }

 private:
  static void upload(Mesh& mesh, const MeshData& data, std::uint32_t copies);

  std::vector<Mesh> meshes_;  // by id - 1
};

}  // namespace engine::gl
