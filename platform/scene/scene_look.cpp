/*
 * Overwrites parts of the shared RenderSettings on Awake and restores the saved copy on OnDestroy.
 */
#include "platform/scene/scene_look.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace engine {

void SceneLook::Reflect(TypeBuilder<SceneLook>& t) {
  t.field("skyTop", &SceneLook::skyTop)
      .field("skyHorizon", &SceneLook::skyHorizon)
      .field("skyBottom", &SceneLook::skyBottom)
      .field("fog", &SceneLook::fog)
      .field("lightDirection", &SceneLook::lightDirection)
      .field("lightIntensity", &SceneLook::lightIntensity)
      .field("ambient", &SceneLook::ambient);
}

void SceneLook::Awake() {
  RenderSettings* look = world().service<RenderSettings>();
  if (!look) return;
  // Saved before the first write; taken later, the copy would hold this component's own values.
  found_ = *look;
  look->sky = {skyTop, skyHorizon, skyBottom};
  look->fog.enabled = fog;
  look->light.direction = lightDirection;
  look->light.intensity = lightIntensity;
  look->light.ambient = ambient;
}

void SceneLook::OnDestroy() {
  // Restores the whole struct, so changes made by others in the meantime go too.
  if (RenderSettings* look = world().service<RenderSettings>()) *look = found_;
}

}  // namespace engine
