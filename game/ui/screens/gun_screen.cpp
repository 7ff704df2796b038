/*
 * Runs the gun collection around one piece of state, selectedGunId. UpdateUI rebuilds the tiles
 * from the catalogue through a pool and frames the selected one, while ShowGun changes the
 * selection, the 3D model and the unlock button. A tile click comes back through OnItemClicked
 * with a pointer to its catalogue entry, and both halves are then refreshed. Pictures that finish
 * later are passed to the tiles already laid out. Initialize must run before the first Show,
 * because it creates the pool and picks the starting gun.
 */
#include "game/ui/screens/gun_screen.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "framework/pool/object_pool.h"
#include "framework/scene_loader/scene_loader.h"
#include "framework/screens/screen_layout_reflect.h"
#include "game/state/game_manager.h"
#include "game/ui/screens/gun_display_manager.h"
#include "game/ui/screens/gun_item_view.h"
#include "game/ui/screens/gun_pictures.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

namespace {
constexpr int kInitialTiles = 1;
}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// ObjectPool, and the unique_ptr needs the complete type to delete it.
GunScreen::GunScreen() = default;
GunScreen::~GunScreen() = default;

void GunScreen::Reflect(engine::TypeBuilder<GunScreen>& t) {
  reflectScreen(t);
  t.field("gunData", &GunScreen::gunData)
      .field("itemContainer", &GunScreen::itemContainer)
      .field("itemTemplate", &GunScreen::itemTemplate)
      .field("textNameGun", &GunScreen::textNameGun)
      .field("textDamage", &GunScreen::textDamage)
      .field("goUnlock", &GunScreen::goUnlock)
      .field("buttonBack", &GunScreen::buttonBack)
      .field("buttonUnlock", &GunScreen::buttonUnlock)
      .field("gunPictures", &GunScreen::gunPictures)
      .state("selectedGunId", &GunScreen::selectedGunId)
      .method("OnBackButtonClicked", &GunScreen::OnBackButtonClicked)
      .method("OnUnlockButtonClicked", &GunScreen::OnUnlockButtonClicked)
      .method("UpdateUI", &GunScreen::UpdateUI);
}

void GunScreen::Initialize() {
  ScreenLayout::Initialize();
  if (itemTemplate) {
    engine::Transform& container = Quorvane::ObjectPool::CreatePoolContainer(transform(), "item_pool_container");
    itemPool = std::make_unique<Quorvane::ObjectPool>(itemTemplate->gameObject(), kInitialTiles, container,
                                                      Quorvane::ObjectPool::PoolBehaviour::SceneObject);
  } else {
    spdlog::error("[GunScreen] {} has no itemTemplate: the gun list stays empty.", gameObject().name());
  }
  // Each handler holds this reference and tests it before the call, so a click or picture arriving
  // once the reference is empty does nothing.
  engine::Ref<GunScreen> self(this);
  if (buttonBack)
    buttonBack->onClick.add([self] {
      if (self) self->OnBackButtonClicked();
    });
  if (buttonUnlock)
    buttonUnlock->onClick.add([self] {
      if (self) self->OnUnlockButtonClicked();
    });
  if (gunPictures)
    gunPictures->OnPictureReady.add([self](int gunId) {
      if (self) self->ShowPictureOf(gunId);
    });

  const GameManager* game = GameManager::Instance();
  // Without a GameManager the id is 0, which then goes through the same catalogue check as a
  // stored one.
  selectedGunId = game ? game->StartGunId() : 0;
  // A stored start gun the catalogue does not know would frame no tile and offer to unlock a gun
  // that does not exist: the catalogue's first gun stands in.
  if (gunData && !gunData->GunInfos().empty() && !InCatalogue(selectedGunId)) {
    spdlog::warn("[GunScreen] The stored start gun {} is not in the gun catalogue; showing gun {} instead.",
                 selectedGunId, gunData->GunInfos().front().Id());
    selectedGunId = gunData->GunInfos().front().Id();
  }
}

// Needs gunData to be set; the caller in Initialize tests it first.
bool GunScreen::InCatalogue(int gunId) const {
  for (const GunInfo& info : gunData->GunInfos())
    if (info.Id() == gunId) return true;
  return false;
}

void GunScreen::Show(bool back, bool immediate) {
  ScreenLayout::Show(back, immediate);
  // The selection is already set by Initialize or an earlier click, so the tiles can be framed
  // before ShowGun brings up the model.
  UpdateUI();
  ShowGun(selectedGunId);
}

void GunScreen::Hide(bool back, bool immediate) {
  ScreenLayout::Hide(back, immediate);
  ReturnAllTiles();
}

void GunScreen::OnBackPressed() {
  ScreenLayout::OnBackPressed();
  OnBackButtonClicked();
}

void GunScreen::OnBackButtonClicked() {
  if (Quorvane::SceneLoader* loader = Quorvane::SceneLoader::Instance()) loader->LoadScene(GameManager::GAME_SCENE_ID);
}

void GunScreen::OnUnlockButtonClicked() {
  // The unlock call takes an index from 0, so selected gun 4 is unlocked as index 3.
  if (GameManager* game = GameManager::Instance()) game->UnlockGun(selectedGunId - 1);
  // Setup reads the unlock state afresh for each tile, so this rebuild is what takes the lock off.
  // It does not touch goUnlock, which is therefore hidden separately.
  UpdateUI();
  if (goUnlock) goUnlock->SetActive(false);
}

void GunScreen::UpdateUI() {
  // Tiles go back before the checks, so a missing catalogue or container leaves an empty list
  // rather than old tiles. It also lets the loop below reuse the copies.
  ReturnAllTiles();
  if (!itemPool || !gunData || !itemContainer) return;
  for (const GunInfo& info : gunData->GunInfos()) {
    bool instantiated = false;
    engine::GameObject* tileObject = itemPool->GetObject(&itemContainer->transform(), instantiated);
    auto* tile = tileObject->GetComponent<GunItemView>();
    // Initialize is for copies the pool has just created; Setup runs for reused ones too, since
    // they still show their previous gun.
    if (instantiated) tile->Initialize(info);
    tile->Setup(info);
    tile->SetSelected(info.Id() == selectedGunId);
    tile->ShowPicture(gunPictures ? gunPictures->PictureOf(info.Id()) : engine::TextureId{});
    // The stored type is const GunInfo*, and the any_casts in this file must name exactly that
    // type or they find nothing. The pointer refers to the catalogue's own entry, so it holds only
    // while that list stays in place.
    tile->Data = &info;
    tile->OnListItemClicked = [self = engine::Ref<GunScreen>(this)](int index, const std::any& data) {
      if (self) self->OnItemClicked(index, data);
    };
  }
}

void GunScreen::ReturnAllTiles() {
  if (!itemPool) return;
  // Removed reaches only the tiles in use, so a copy already lying in the pool is not told twice.
  // It has to come before the return below, after which the two kinds can no longer be told apart.
  for (const auto& copy : itemPool->poolObjects())
    if (copy && !copy->isInPool())
      if (auto* tile = copy->gameObject().GetComponent<GunItemView>()) tile->Removed();
  itemPool->ReturnAllObjectsToPool();
}

void GunScreen::ShowPictureOf(int gunId) {
  if (!itemPool || !gunPictures) return;
  // Pooled copies are skipped because their Data may still name an earlier gun. They miss nothing,
  // as UpdateUI asks for the picture when it lays them out.
  for (const auto& copy : itemPool->poolObjects()) {
    if (!copy || copy->isInPool()) continue;
    auto* tile = copy->gameObject().GetComponent<GunItemView>();
    const GunInfo* const* info = std::any_cast<const GunInfo*>(&tile->Data);
    if (info && *info && (*info)->Id() == gunId) tile->ShowPicture(gunPictures->PictureOf(gunId));
  }
}

void GunScreen::OnItemClicked(int index, const std::any& data) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so foreign or
  // empty data ends in the return below.
  const GunInfo* const* info = std::any_cast<const GunInfo*>(&data);
  const GameManager* game = GameManager::Instance();
  if (!info || !*info || !game) return;
  // Guns above the player's level cannot be chosen; owned or not, the others can.
  if (game->Level() < (*info)->MinLevel()) return;
  if (textNameGun) textNameGun->setText((*info)->Name());
  if (textDamage) textDamage->setText(fmt::format("+{0} DAMAGE", (*info)->Damage()));
  // ShowGun comes first because UpdateUI compares each tile with the selectedGunId it sets; the
  // other way round, the frame would stay on the previous gun.
  ShowGun((*info)->Id());
  UpdateUI();
}

void GunScreen::ShowGun(int gunId) {
  if (GunDisplayManager::Exists()) GunDisplayManager::Instance()->ShowGun(gunId);
  // The unlock button follows ownership alone; the level was already checked in OnItemClicked.
  if (const GameManager* game = GameManager::Instance(); game && goUnlock)
    goUnlock->SetActive(!game->IsGunUnlocked(gunId - 1));
  selectedGunId = gunId;
}

}  // namespace game
