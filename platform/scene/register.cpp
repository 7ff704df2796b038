/*
 * Passes each of the four scene component types to registerType; a new component type needs its
 * own line here.
 */
#include "platform/scene/register.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/scene/label3d.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/scene_camera.h"
#include "platform/scene/scene_look.h"

namespace engine {

void registerSceneTypes() {
  registerType<MeshRenderer>();
  registerType<Label3D>();
  registerType<SceneCamera>();
  registerType<SceneLook>();
}

}  // namespace engine
