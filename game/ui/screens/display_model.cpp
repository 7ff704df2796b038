/*
 * Looks for the skin among direct children only, in their order, and activates the model before
 * spinning; a model without a skin is just activated.
 */
#include "game/ui/screens/display_model.h"

#include "game/player/gun_skin.h"
#include "platform/core/game_object.h"

namespace game {

GunSkin* DisplayModelSkin(const engine::GameObject& model) {
  for (const engine::Transform* child : model.transform().children())
    if (auto* skin = child->gameObject().GetComponent<GunSkin>()) return skin;
  return nullptr;
}

void ShowDisplayModel(engine::GameObject& model) {
  model.SetActive(true);
  if (GunSkin* skin = DisplayModelSkin(model)) skin->Spin(true);
}

}  // namespace game
