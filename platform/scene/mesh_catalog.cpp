/*
 * Maps names to mesh ids over a library held by reference, which must outlive the catalog.
 */
#include "platform/scene/mesh_catalog.h"

namespace engine {

MeshCatalog::MeshCatalog(MeshLibrary& library) : library_(library) {
  byName_ = {{"box", library.box()},           {"sphere", library.sphere()}, {"capsule", library.capsule()},
             {"cylinder", library.cylinder()}, {"cone", library.cone()},     {"plane", library.plane()},
             {"quad", library.quad()}};
}

MeshId MeshCatalog::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? MeshId{} : it->second;
}

MeshId MeshCatalog::addComposite(const std::string& name, std::span<const MeshPart> parts) {
  MeshId id = library_.addComposite(parts);
  // A name already present, even a built-in one such as "box", now leads to the new mesh.
  byName_[name] = id;
  return id;
}

}  // namespace engine
