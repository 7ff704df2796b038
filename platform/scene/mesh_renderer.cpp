/*
 * Resolves the mesh by name at each draw and adds one instance to the frame.
 */
#include "platform/scene/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/render/render_frame.h"
#include "platform/scene/mesh_catalog.h"

namespace engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.field("mesh", &MeshRenderer::mesh)
      .field("color", &MeshRenderer::color_)
      .field("offset", &MeshRenderer::offset)
      .field("meshScale", &MeshRenderer::meshScale)
      .field("transparent", &MeshRenderer::transparent);
}

void MeshRenderer::draw(RenderFrame& frame, const DrawContext& ctx) const {
  const MeshId id = ctx.meshes.find(mesh);
  if (id.isNone() || color_.a <= 0.0f) return;
  glm::mat4 model = transform().localToWorld();
  // Offset is applied before scale, so meshScale does not stretch it: offset 1 with meshScale 2
  // still moves the mesh by 1.
  if (offset != glm::vec3(0.0f)) model = glm::translate(model, offset);
  if (meshScale != glm::vec3(1.0f)) model = glm::scale(model, meshScale);
  // An alpha below 1 sets the flag by itself, so a fade needs no change to `transparent`.
  frame.addMesh({id, model, color_, {}, transparent || color_.a < 1.0f});
}

}  // namespace engine
