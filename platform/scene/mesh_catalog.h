#pragma once
// MeshCatalog: meshes by the names data files use ("box", "sphere", "capsule", "cylinder",
// "cone", "plane", "quad", and composites the game registers, such as "stickman_head").
#include <map>
#include <span>
#include <string>

#include "platform/render/mesh_library.h"

namespace engine {

class MeshCatalog {
 public:
  explicit MeshCatalog(MeshLibrary& library);

  MeshLibrary& library() { return library_; }
  // The mesh of that name, or none (an unknown name draws nothing).
  MeshId find(const std::string& name) const;
  MeshId addComposite(const std::string& name, std::span<const MeshPart> parts);

 private:
  MeshLibrary& library_;
  std::map<std::string, MeshId, std::less<>> byName_;
};

}  // namespace engine
