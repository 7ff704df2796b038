/*
 * Checks the values a run keeps on GameManager: what the first frame sets, how changes are
 * announced, how earnings are computed and what reflection exposes. The fixture creates a fresh
 * manager for each of its tests, and world.step() is what triggers the first-frame work and the
 * debug keys. The tween capacity test builds its own world instead, since it looks at the moment
 * of creation.
 */
#include <string>
#include <vector>

#include "framework/sound/sound_manager.h"
#include "game/state/register.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "platform/tween/tween_engine.h"
#include "tests/game/state/game_state_fixture.h"

namespace gamestate_test {
namespace {

using game::GameManager;

class RunValues : public GameStateTest {
 protected:
  // The base set-up has to come first, since the manager is created in the world it prepares.
  void SetUp() override {
    GameStateTest::SetUp();
    gm = &makeGameManager();
  }
  GameManager* gm = nullptr;
};

TEST(GameManagerCreation, SizesTheTweenEngineForTheGame) {
  engine::World world(SQUADGUN_ASSET_DIR, 1);
  engine::TweenEngine tweens;
  // The engine is provided before the component is added, because adding it is what raises the
  // capacities; no frame is stepped here.
  world.provide<engine::TweenEngine>(&tweens);
  game::registerGameStateTypes();
  world.CreateObject("GameManager")->AddComponent<GameManager>();
  EXPECT_GE(tweens.stats().tweenCapacity, 5000);
  EXPECT_GE(tweens.stats().sequenceCapacity, 5000);
  EXPECT_TRUE(tweens.safeMode());
}

TEST_F(RunValues, FirstFrameOwnsTheStarterGunsAndShowsTheStoredSquadSize) {
  store->setInt("_stickman_level", 4);
  // A value other than 0 beforehand proves that the first frame resets the mode.
  gm->SetLevelMode(2);
  world.step(1 / 60.f);
  EXPECT_EQ(gm->LevelMode(), 0);
  EXPECT_EQ(gm->StickmanNumb(), 4);
  for (int gun = 0; gun < 3; ++gun) EXPECT_TRUE(gm->IsGunUnlocked(gun)) << gun;
  EXPECT_FALSE(gm->IsGunUnlocked(3));
}

TEST_F(RunValues, SquadSizeChangesReachEveryListenerUntilItLeaves) {
  std::vector<int> heard;
  auto token = gm->OnStickmanNumbChange.add([&](int numb) { heard.push_back(numb); });
  gm->UpdateStickmanNumb(7);
  // After removal the change to 8 still updates the value, but heard keeps just the 7.
  gm->OnStickmanNumbChange.remove(token);
  gm->UpdateStickmanNumb(8);
  EXPECT_EQ(gm->StickmanNumb(), 8);
  EXPECT_EQ(heard, std::vector<int>{7});
  gm->OnPlayerReachFinish.invoke();  // an empty list does nothing
}

TEST_F(RunValues, EarnedCoinIsMultiplierTimesIncomeInTenthsTruncated) {
  // The income here is 75 tenths: 25 * 75 / 10 = 187.5, cut to 187, while 120 * 75 / 10 gives
  // exactly 900.
  gm->SetEarnedCoin(25);
  EXPECT_EQ(gm->IncomeMultiplier(), 25);
  EXPECT_EQ(gm->EarnedCoin(), 187);
  gm->SetEarnedCoin(120);
  EXPECT_EQ(gm->EarnedCoin(), 900);
}

TEST_F(RunValues, RunValuesAreReflectedAndOnlyLevelModeIsWritable) {
  const engine::TypeInfo& type = engine::typeInfoOf<GameManager>();
  for (const char* name : {"StickmanNumb", "IncomeMultiplier", "earnedCoin"}) {
    ASSERT_NE(type.findField(name), nullptr) << name;
    EXPECT_FALSE(type.findField(name)->writable) << name;
  }
  type.findField("LevelMode")->set(gm, 3, world.valueContext(), "");
  EXPECT_EQ(gm->LevelMode(), 3);
  const engine::MethodInfo* skin = type.findMethod("GetUnlockedSkin");
  ASSERT_NE(skin, nullptr);
  // The bool comes back as result and the skin number as an out value, so the call passes no
  // arguments.
  const engine::MethodResult result = skin->invoke(gm, engine::Json::array(), world.valueContext());
  EXPECT_EQ(result.result, true);
  EXPECT_EQ(result.out, std::vector<engine::Json>{0});
}

TEST_F(RunValues, VibrateGivesOneHapticOnlyWhileVibrationIsOn) {
  makeSoundManager();
  gm->Vibrate();
  EXPECT_EQ(events("haptic").size(), 1u);
  Quorvane::SoundManager::Instance()->SwitchVibrateSetting(false);
  gm->Vibrate();
  // The event list is not emptied by reading, so a count still at 1 means that the second call
  // added nothing.
  EXPECT_EQ(events("haptic").size(), 1u);
}

TEST_F(RunValues, DebugKeysSetTheBalanceAndRaiseOnlyTheLevel) {
  engine::Input input;
  input.attach(world);
  // Both keys go down before the step, so one frame handles them together.
  input.injectKey("U");
  input.injectKey("N");
  world.step(1 / 60.f);
  EXPECT_EQ(gm->Coin(), 5000);
  EXPECT_EQ(gm->Level(), 1);
  EXPECT_EQ(gm->LevelStep(), 1);
  world.step(1 / 60.f);
  EXPECT_EQ(gm->Level(), 1) << "a key acts in the frame it goes down only";
}

}  // namespace
}  // namespace gamestate_test
