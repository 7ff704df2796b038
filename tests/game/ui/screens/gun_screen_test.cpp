// The gun collection scene as the player meets it: the stored start gun selected and turning,
// taps on tiles of guns below and above the player's level, and the free unlock. (The way back
// to the game scene is played through the real binary: tests/app/gun_scene_window_test.cpp.)
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/player/gun_skin.h"
#include "game/state/stored_keys.h"
#include "game/ui/screens/display_model.h"
#include "game/ui/screens/gun_display_manager.h"
#include "game/ui/screens/gun_item_view.h"
#include "game/ui/screens/gun_screen.h"
#include "game/ui/screens/gun_pictures.h"
#include "platform/core/game_object.h"
#include "platform/render/null_renderer.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/ui_image.h"
#include "tests/game/ui/screens/gun_scene_world.h"

namespace {

using gametest::GunSceneWorld;

// Readers for what the scene shows, addressed by tile index. Indices count from 0 and gun ids from
// 1, so tile 3 is gun 4. Each reader collects the tiles again, because a tap can rebuild them and
// a kept pointer would then be stale. All of them need openGunScene() to have run.
class GunScene : public GunSceneWorld {
 protected:
  glm::vec4 frame(int tile) { return tiles()[std::size_t(tile)]->imgOutline->color(); }
  glm::vec4 selectedColour() { return tiles()[0]->colorSelected; }
  glm::vec4 normalColour() { return tiles()[0]->colorNormal; }
  // The indices of the tiles framed as selected.
  std::vector<int> framed() {
    // Returns every framed tile and not just the first, so comparing with a one-element list also
    // proves that no other tile is still framed.
    std::vector<int> out;
    for (int i = 0; i < int(tiles().size()); ++i)
      if (frame(i) == selectedColour()) out.push_back(i);
    return out;
  }
  bool locked(int tile) { return tiles()[std::size_t(tile)]->goLocked->activeSelf(); }
  bool unavailable(int tile) {
    game::GunItemView& t = *tiles()[std::size_t(tile)];
    // Both the marker and the dimming must be on; a tile with only one of them counts as
    // available.
    return t.goUnavailable->activeSelf() && t.imgDim->gameObject().activeSelf();
  }
  bool unlockOffered() { return column("Unlock").activeSelf(); }
  // What the player sees of the selection: the model, the labels and the unlock button.
  std::string selection() {
    // Puts model, name, damage and button into one string, such as "Shotgun | Shotgun | +16 DAMAGE
    // | unlock", so a single comparison catches any part that lags behind the others.
    return shownModel() + " | " + text("Name") + " | " + text("Damage") + (unlockOffered() ? " | unlock" : "");
  }
};

TEST_F(GunScene, OpensOnTheStoredStartGunTurningWithTheLabelsOfTheScene) {
  // The id is stored before the scene opens, since the opening selection is made from it: id 2
  // frames tile 1.
  prefs->setInt(game::stored::kStartGunId.key, 2);
  openGunScene();
  EXPECT_EQ(tiles().size(), 14u) << "one tile per gun of the catalogue";
  EXPECT_EQ(framed(), std::vector<int>{1});
  EXPECT_EQ(frame(0), normalColour());
  EXPECT_EQ(selection(), "Revolver | Pistol | +5 DAMAGE") << "the labels keep their scene text until a tap";
  game::GunSkin* skin = game::DisplayModelSkin(*game::GunDisplayManager::Instance()->guns[1]);
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->SpinRoutine()) << "the shown model spins";
  EXPECT_EQ(screen().SelectedGunId(), 2);
}

// Locked and unavailable are separate marks. At level 4, tile 3 is locked but within reach, while
// tile 5 is both. Tile 4 needs exactly level 4, which shows that the minimum itself is enough.
TEST_F(GunScene, TilesShowWhatIsOwnedAndWhatIsWithinReach) {
  game->SetLevel(4);  // guns 4 and 5 (minimum levels 2 and 4) are within reach, 6 is not
  openGunScene();
  EXPECT_FALSE(locked(0));
  EXPECT_FALSE(locked(2)) << "the three starter guns are owned";
  EXPECT_TRUE(locked(3));
  EXPECT_FALSE(unavailable(3));
  EXPECT_FALSE(unavailable(4));
  EXPECT_TRUE(unavailable(5));
  EXPECT_TRUE(locked(5));
}

TEST_F(GunScene, TappingAGunAboveThePlayersLevelChangesNothing) {
  openGunScene();
  tapTile(3);  // the shotgun needs level 2
  EXPECT_EQ(framed(), std::vector<int>{0});
  EXPECT_EQ(selection(), "Pistol | Pistol | +5 DAMAGE");
  EXPECT_EQ(screen().SelectedGunId(), 1);
}

// Level 2 is exactly the shotgun's minimum. The first tap only selects the gun and offers the
// unlock; the tile stays locked until the button is tapped. Unlocking keeps the selection and
// takes the button away.
TEST_F(GunScene, ALockedGunWithinReachCanBeUnlockedForFree) {
  game->SetLevel(2);
  const int coins = game->Coin();
  openGunScene();
  tapTile(3);
  EXPECT_EQ(framed(), std::vector<int>{3});
  EXPECT_EQ(selection(), "Shotgun | Shotgun | +16 DAMAGE | unlock");
  EXPECT_TRUE(locked(3));

  tap(column("Unlock"));
  EXPECT_TRUE(game->IsGunUnlocked(3));
  EXPECT_FALSE(locked(3));
  EXPECT_FALSE(unlockOffered());
  EXPECT_EQ(framed(), std::vector<int>{3});
  EXPECT_EQ(game->Coin(), coins) << "the unlock has no price";
}

TEST_F(GunScene, AnOwnedGunShowsItsDamageAndNoUnlock) {
  game->SetLevel(2);
  openGunScene();
  // The locked gun is tapped first so that the unlock button is showing. The tap on an owned gun
  // then has to remove it, which the missing " | unlock" in the string proves.
  tapTile(3);
  tapTile(0);
  EXPECT_EQ(selection(), "Pistol | Pistol | +5 DAMAGE");
  tapTile(2);
  EXPECT_EQ(selection(), "Uzi | Uzi | +12 DAMAGE");
  EXPECT_EQ(framed(), std::vector<int>{2});
}

// The catalogue has 14 guns, so id 99 matches none. The screen falls back to the first gun and
// logs a warning instead of opening with nothing selected.
TEST_F(GunScene, AStartGunTheCatalogueDoesNotKnowShowsTheFirstGun) {
  prefs->setInt(game::stored::kStartGunId.key, 99);
  openGunScene();
  EXPECT_EQ(framed(), std::vector<int>{0});
  EXPECT_EQ(shownModel(), "Pistol");
  EXPECT_FALSE(unlockOffered());
  const std::vector<std::string> warnings = logLines("warning");
  ASSERT_FALSE(warnings.empty());
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix.
  EXPECT_EQ(warnings.back().rfind("[GunScreen] ", 0), 0u) << warnings.back();
}

TEST_F(GunScene, WithoutARendererTheTilesShowTheirOwnColour) {
  openGunScene();
  for (game::GunItemView* tile : tiles()) EXPECT_FALSE(tile->imgItem->gameObject().activeSelf());
}

TEST_F(GunScene, WithARendererEachTileGetsItsGunsPictureOneAFrame) {
  // Renderer and mesh catalogue are provided before the scene opens, so they are there for its
  // first frame.
  engine::NullRenderer renderer;
  engine::MeshCatalog meshes(renderer.meshes());
  world.provide<engine::Renderer>(&renderer);
  world.provide<engine::MeshCatalog>(&meshes);
  openGunScene();
  // A tile counts only when its picture object is active and also holds a texture.
  const auto pictured = [&] {
    int n = 0;
    for (game::GunItemView* tile : tiles())
      n += tile->imgItem->gameObject().activeSelf() && !tile->imgItem->texture().isNone() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(pictured(), 1) << "the first frame makes one picture";
  // One picture was made in the first frame, and 13 more frames at one each complete the 14 tiles.
  step(13);
  EXPECT_EQ(pictured(), 14);
  game::GunPictures& pictures = *world.FindObjectOfType<game::GunPictures>();
  // The picture is asked for by gun id and the tile by index, so tile 4 pairs with id 5.
  EXPECT_EQ(tiles()[4]->imgItem->texture(), pictures.PictureOf(5)) << "in catalogue order";
  tapTile(1);
  EXPECT_EQ(pictured(), 14) << "rebuilt tiles keep their pictures";
  world.provide<engine::Renderer>(nullptr);  // this renderer goes before the world does
}

}  // namespace
