/*
 * Switches display models on and off by index and passes the shown one to the shared display
 * helpers. The public methods go through model(), which turns a bad index or an empty slot into
 * null, so they need no range checks of their own.
 */
#include "game/ui/screens/skin_viewer.h"

#include "game/player/gun_skin.h"
#include "game/ui/screens/display_model.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void SkinViewer::Reflect(engine::TypeBuilder<SkinViewer>& t) {
  t.field("skins", &SkinViewer::skins)
      .method("LookSkin", &SkinViewer::LookSkin)
      .method("UnlookSkin", &SkinViewer::UnlookSkin)
      .method("StopSkinSpinner", &SkinViewer::StopSkinSpinner);
}

engine::GameObject* SkinViewer::model(int index) const {
  if (index < 0 || index >= int(skins.size())) return nullptr;
  return skins[std::size_t(index)].get();
}

void SkinViewer::LookSkin(int index) {
  // Hiding does not depend on `index` being valid: LookSkin(-1) matches no slot and leaves the
  // whole row hidden.
  for (int i = 0; i < int(skins.size()); ++i) {
    engine::GameObject* other = model(i);
    if (other && i != index) other->SetActive(false);
  }
  if (engine::GameObject* looked = model(index)) ShowDisplayModel(*looked);
}

void SkinViewer::UnlookSkin(int index) {
  if (engine::GameObject* looked = model(index)) looked->SetActive(false);
}

void SkinViewer::StopSkinSpinner(int index) {
  engine::GameObject* looked = model(index);
  if (!looked) return;
  if (GunSkin* skin = DisplayModelSkin(*looked)) skin->Spin(false);
}

}  // namespace game
