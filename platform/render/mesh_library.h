#pragma once
// Every mesh the game draws, by id. The primitives are registered at construction; the game adds
// composite meshes (stickman parts, guns, gates) built from primitives with per-part transforms and
// colours. Meshes are never removed, so an id stays valid for the library's life, and a renderer
// uploads whatever was added since it last looked.
#include <span>
#include <vector>

#include "platform/render/mesh_data.h"

namespace engine {

struct MeshPart {
  MeshId mesh;
  glm::mat4 transform{1.0f};
  Color color{1.0f};
};

class MeshLibrary {
 public:
  MeshLibrary();

  MeshId box() const { return box_; }
  MeshId sphere() const { return sphere_; }
  MeshId capsule() const { return capsule_; }
  MeshId cylinder() const { return cylinder_; }
  MeshId cone() const { return cone_; }
  MeshId plane() const { return plane_; }
  MeshId quad() const { return quad_; }

  MeshId add(MeshData mesh);
  // One mesh made of several, each moved by its transform and tinted by its colour.
  MeshId addComposite(std::span<const MeshPart> parts);

  bool contains(MeshId id) const { return id.value >= 1 && id.value <= meshes_.size(); }
  const MeshData& mesh(MeshId id) const;
  float boundingRadius(MeshId id) const;
  // Ids run from 1 to count().
  std::size_t count() const { return meshes_.size(); }

 private:
  std::vector<MeshData> meshes_;
  std::vector<float> radii_;
  MeshId box_, sphere_, capsule_, cylinder_, cone_, plane_, quad_;
};

}  // namespace engine
