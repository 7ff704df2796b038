/*
 * Switches the gun models so that the one matching the requested id is on and the rest are off.
 */
#include "game/ui/screens/gun_display_manager.h"

#include "game/ui/screens/display_model.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void GunDisplayManager::Reflect(engine::TypeBuilder<GunDisplayManager>& t) {
  t.field("guns", &GunDisplayManager::guns).method("ShowGun", &GunDisplayManager::ShowGun);
}

void GunDisplayManager::ShowGun(int gunId) {
  for (std::size_t i = 0; i < guns.size(); ++i) {
    engine::GameObject* model = guns[i].get();
    if (!model) continue;
    // Ids start at 1: id 1 picks guns[0], and id 0 matches nothing.
    if (int(i) + 1 == gunId) ShowDisplayModel(*model);
    else model->SetActive(false);
  }
}

}  // namespace game
