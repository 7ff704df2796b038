// Between two runs, on the real game scene in a headless runtime: the end of a run and what the
// simulator's menu player does on the home screen.
#include <gtest/gtest.h>

#include "app/squadgun/game_runtime.h"
#include "app/squadgun/simulate/menu_bot.h"
#include "game/state/game_manager.h"
#include "game/ui/popups/level_failed.h"
#include "platform/clock/local_clock.h"
#include "platform/core/world.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

class BetweenRuns : public testing::Test {
 protected:
  BetweenRuns() : runtime_(options()) {
    runtime_.localClock().set({2026, 6, 1, 12, 0, 0});
    frames(2);
  }
  static squadgun::Options options() {
    squadgun::Options o;
    o.headless = true;
    o.memoryPrefs = true;
    o.seed = 3;
    o.assetDir = SQUADGUN_ASSET_DIR;
    return o;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime_.frame(kDt);
  }
  engine::World& world() { return runtime_.world(); }
  game::GameManager& gm() { return *game::GameManager::Instance(); }
  bool popupShown(const std::string& id) {
    for (const auto& e : world().events().peek())
      if (e.kind == "popup_shown" && e.detail == id) return true;
    return false;
  }

  squadgun::GameRuntime runtime_;
};

// Today's three quests are done before the first visit: the bot opens the quests, takes the three
// rewards and the day's prize they make ready, and only then plays.
TEST_F(BetweenRuns, TheMenuBotClaimsTheDailyQuestsOnItsFirstVisitBeforePlaying) {
  const int ids[] = {1, 6, 7};
  gm().SetQuestIds("1,6,7");
  gm().SetQuestTimetamp("20260601");
  for (int id : ids) gm().IncreaseQuestProgress(id, 1000);

  squadgun::MenuBot bot;
  bool played = false;
  for (int frame = 0; frame < 60 * 60 && !played; ++frame) {
    played = bot.act(world(), runtime_.input()) == squadgun::MenuBot::Press::Play;
    frames(1);
  }
  ASSERT_TRUE(played) << "the bot plays after the quests";
  EXPECT_TRUE(popupShown("daily_quest"));
  for (int id : ids) EXPECT_TRUE(gm().IsQuestRewardClaimed(id)) << "quest " << id;
  EXPECT_TRUE(gm().IsQuestPrizeClaimed());
}

// A failed run's popup is due until its retry reloads the scene; the new scene's level has not
// ended yet.
TEST_F(BetweenRuns, ARetryLeavesNoEndPopupDueInTheNewScene) {
  gm().StartGame();
  frames(2);
  gm().LevelFailed();
  frames(100);
  ASSERT_TRUE(popupShown("level_failed"));
  EXPECT_TRUE(gm().IsEndPopupDue());

  auto* failed = world().FindObjectOfType<game::LevelFailed>();
  ASSERT_NE(failed, nullptr);
  const std::uint64_t loads = world().sceneLoadCount();
  failed->OnRetryButtonClicked();
  for (int i = 0; i < 600 && world().sceneLoadCount() == loads; ++i) frames(1);
  ASSERT_GT(world().sceneLoadCount(), loads) << "the retry reloads the scene";
  EXPECT_FALSE(gm().IsEndPopupDue());
}

}  // namespace
