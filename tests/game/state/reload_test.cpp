/*
 * Loads the game scene twice in one world to show that the manager from the first load outlives
 * the second. The run values are set between the loads, so whatever a fresh manager or a repeated
 * first frame would overwrite shows up in the final checks.
 */
#include <vector>

#include "framework/sound/sound_manager.h"
#include "tests/game/state/game_state_fixture.h"

namespace gamestate_test {
namespace {

using game::GameManager;

class Reload : public GameStateTest {
 protected:
  Reload() : GameStateTest(GAME_STATE_TEST_ASSETS) {}
};

TEST_F(Reload, KeepsExactlyOnePersistentGameManagerWithItsRunValues) {
  world.LoadSceneNow(GameManager::GAME_SCENE_ID);
  world.step(1 / 60.f);
  GameManager* first = GameManager::Instance();
  Quorvane::SoundManager* sound = Quorvane::SoundManager::Instance();
  ASSERT_NE(first, nullptr);
  first->SetEarnedCoin(25);
  // Set after the first frame has run, because that frame puts the mode back to 0; a repeat after
  // the reload would therefore be visible as 0.
  first->SetLevelMode(2);
  first->UpdateStickmanNumb(9);

  world.LoadScene(GameManager::GAME_SCENE_ID);
  world.step(1 / 60.f);

  std::vector<GameManager*> managers;
  world.FindObjectsOfType(managers, true);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0], first);
  EXPECT_EQ(first->EarnedCoin(), 187);
  EXPECT_EQ(first->LevelMode(), 2) << "the first-frame steps do not run again";
  EXPECT_EQ(first->StickmanNumb(), 9);
  std::vector<Quorvane::SoundManager*> sounds;
  world.FindObjectsOfType(sounds, true);
  EXPECT_EQ(sounds, std::vector<Quorvane::SoundManager*>{sound});
}

}  // namespace
}  // namespace gamestate_test
