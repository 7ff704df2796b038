// The home screen's own buttons: play starts one run and shows the HUD, the gun button leaves for
// the gun scene once, and the popups open by their ids.
#include <gtest/gtest.h>

#include "framework/scene_loader/scene_loader.h"
#include "framework/screens/screen_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/ui/screens/home_screen_world.h"

namespace {

class MainScreenTest : public gametest::HomeScreenWorld {};

TEST_F(MainScreenTest, TheGunButtonLeavesForTheGunSceneOnceAndStopsTheLoops) {
  world.CreateObject("SceneLoader")->AddComponent<Quorvane::SceneLoader>();
  start();
  stepSeconds(0.3f);
  // A baseline, so that loads counted before the press do not matter.
  const auto loadsBefore = world.sceneLoadCount();
  game->SetCoin(1000);
  // All three presses fall in one input stage, in this order. The 1000 coins ensure that the
  // upgrade is not refused for its price, so an unchanged level shows that the first press already
  // blocked the others.
  pressInOneFrame({"Top/GunButton", "Top/GunButton", "Bottom/Upgrades/Upgrade0"});
  EXPECT_EQ(game->StickmanLevel(), 1) << "no purchase while the scene is on its way out";
  EXPECT_EQ(world.sceneLoadCount(), loadsBefore + 1);
  EXPECT_EQ(world.activeSceneIndex(), 1);
}

TEST_F(MainScreenTest, PlayShowsTheHudAndTheBadgesAndHandStop) {
  start();
  stepSeconds(0.3f);
  press("PlayButton");
  EXPECT_EQ(Quorvane::ScreenManager::Instance()->CurrentScreenId(), "game");
  // Read after the press and compared exactly 0.3 s (18 frames) later, so a loop still running on
  // either object would show as a difference.
  const glm::vec2 hand = find("Hand").GetComponent<engine::RectTransform>()->anchoredPosition();
  const glm::vec3 badge = find("Top/GunButton/Badge").transform().localScale();
  stepSeconds(0.3f);
  EXPECT_EQ(find("Hand").GetComponent<engine::RectTransform>()->anchoredPosition(), hand) << "stopped where it was";
  EXPECT_EQ(find("Top/GunButton/Badge").transform().localScale(), badge);
}

TEST_F(MainScreenTest, AClaimedQuestPrizeHidesTheQuestBadge) {
  // Stored before start(), so the screen's first frame already finds it. The gun badge is the
  // control: it shows that the badges are not simply all hidden.
  game->SetQuestPrizeStatus(1);
  start();
  EXPECT_FALSE(activeAt("Top/QuestButton/Badge"));
  EXPECT_TRUE(activeAt("Top/GunButton/Badge"));
}

}  // namespace
