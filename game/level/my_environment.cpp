/*
 * Recolours a scenery object on request; the renderers are looked up afresh on each call, so
 * meshes added since the last one are painted too.
 */
#include "game/level/my_environment.h"

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

void MyEnvironment::Reflect(engine::TypeBuilder<MyEnvironment>& t) { t.method("ChangeMaterial", &MyEnvironment::ChangeMaterial); }

void MyEnvironment::ChangeMaterial(glm::vec4 material) {
  std::vector<engine::MeshRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) renderer->setColor(material);
}

}  // namespace game
