#pragma once
// GunScreen: the gun collection, the one screen of the gun scene. A tile for every gun of the
// catalogue, in catalogue order; the selected gun turns in 3D above them with its name and damage.
// Tapping an available gun (one at or below the player's level) selects it; a selected gun that
// is not owned offers the unlock button, which unlocks it at no cost. Back, by button or by the
// device back key, loads the game scene. Each visit starts from the stored start gun; the selection
// is never stored.
#include <any>
#include <memory>

#include "framework/screens/screen_layout.h"
#include "game/state/gun_data.h"
#include "platform/core/asset.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Quorvane {
class ObjectPool;
}

namespace game {

class GunItemView;
class GunPictures;

class GunScreen : public Quorvane::ScreenLayout {
 public:
  static constexpr const char* TypeName = "GunScreen";
  static void Reflect(engine::TypeBuilder<GunScreen>& t);

  GunScreen();
  ~GunScreen() override;

  // The tile pool, the buttons' handlers and the start gun.
  void Initialize() override;
  void Show(bool back, bool immediate) override;
  void Hide(bool back, bool immediate) override;
  void OnBackPressed() override;

  void OnBackButtonClicked();
  void OnUnlockButtonClicked();
  // Rebuilds the tiles: one per gun, the selected one framed.
  void UpdateUI();

  int SelectedGunId() const { return selectedGunId; }

  engine::Asset<GunData> gunData;
  engine::Ref<engine::RectTransform> itemContainer;
  engine::Ref<GunItemView> itemTemplate;
  engine::Ref<engine::Text> textNameGun;
  engine::Ref<engine::Text> textDamage;
  engine::Ref<engine::GameObject> goUnlock;
  // The scene's buttons whose clicks reach OnBackButtonClicked and OnUnlockButtonClicked.
  engine::Ref<engine::Button> buttonBack;
  engine::Ref<engine::Button> buttonUnlock;
  // Where the tiles' pictures come from (one by one); none: the tiles show their own colour.
  engine::Ref<GunPictures> gunPictures;

 private:
  void OnItemClicked(int index, const std::any& data);
  // A picture made after the tiles were laid out reaches the tile of its gun.
  void ShowPictureOf(int gunId);
  void ShowGun(int gunId);
  void ReturnAllTiles();
  bool InCatalogue(int gunId) const;

  std::unique_ptr<Quorvane::ObjectPool> itemPool;
  int selectedGunId = 0;
};

}  // namespace game
