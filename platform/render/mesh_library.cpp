/*
 * Stores meshes and their bounding radii in two parallel vectors that grow together, and hands out
 * ids that are positions plus one.
 */
#include "platform/render/mesh_library.h"

#include <cassert>

#include "platform/render/mesh_primitives.h"

namespace engine {

// The vectors are declared before the ids, so they exist when these add() calls run.
MeshLibrary::MeshLibrary()
    : box_(add(makeBox())),
      sphere_(add(makeSphere())),
      capsule_(add(makeCapsule())),
      cylinder_(add(makeCylinder())),
      cone_(add(makeCone())),
      plane_(add(makePlane())),
      quad_(add(makeQuad())) {}

MeshId MeshLibrary::add(MeshData mesh) {
  // Measured before the mesh is moved away.
  radii_.push_back(mesh.boundingRadius());
  meshes_.push_back(std::move(mesh));
  return MeshId{std::uint32_t(meshes_.size())};
}

MeshId MeshLibrary::addComposite(std::span<const MeshPart> parts) {
  MeshData merged;
  // Parts must already be registered; earlier composites qualify too.
  for (const MeshPart& part : parts) appendTransformed(merged, mesh(part.mesh), part.transform, part.color);
  return add(std::move(merged));
}

const MeshData& MeshLibrary::mesh(MeshId id) const {
  assert(contains(id) && "MeshId does not belong to this library");
  return meshes_[id.value - 1];
}

float MeshLibrary::boundingRadius(MeshId id) const {
  assert(contains(id) && "MeshId does not belong to this library");
  return radii_[id.value - 1];
}

}  // namespace engine
