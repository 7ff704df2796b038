/*
 * Puts one gun's record and the stored progress onto a recycled tile. Setup covers the lock, the
 * dimming and the level marker, while the frame colour and the picture arrive through their own
 * calls, so whoever lays out a tile makes all three.
 */
#include "game/ui/screens/gun_item_view.h"

#include "framework/lists/clickable_list_item_reflect.h"
#include "game/state/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/ui_image.h"

namespace game {

void GunItemView::Reflect(engine::TypeBuilder<GunItemView>& t) {
  reflectClickable(t);
  t.field("imgItem", &GunItemView::imgItem)
      .field("imgDim", &GunItemView::imgDim)
      .field("imgOutline", &GunItemView::imgOutline)
      .field("goLocked", &GunItemView::goLocked)
      .field("goUnavailable", &GunItemView::goUnavailable)
      .field("colorNormal", &GunItemView::colorNormal)
      .field("colorSelected", &GunItemView::colorSelected)
      .method("SetSelected", &GunItemView::SetSelected);
}

void GunItemView::Setup(const GunInfo& info) {
  const GameManager* game = GameManager::Instance();
  if (!game) return;
  const bool unavailable = game->Level() < info.MinLevel();
  // Gun ids count from 1 but the unlock query counts from 0, so gun 3 is looked up as index 2.
  if (goLocked) goLocked->SetActive(!game->IsGunUnlocked(info.Id() - 1));
  if (goUnavailable) goUnavailable->SetActive(unavailable);
  if (imgDim) imgDim->gameObject().SetActive(unavailable);
}

void GunItemView::SetSelected(bool selected) {
  if (imgOutline) imgOutline->setColor(selected ? colorSelected : colorNormal);
}

void GunItemView::ShowPicture(engine::TextureId picture) {
  if (!imgItem) return;
  imgItem->setTexture(picture);
  // A recycled tile may still carry another gun's picture, so a none texture also switches the
  // image object off.
  imgItem->gameObject().SetActive(!picture.isNone());
}

}  // namespace game
