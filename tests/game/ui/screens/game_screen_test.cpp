// The HUD of a run from its own template, over a road whose finish gate stands at z 100 and whose
// treasure waits 30 further on: the caption, the two progress bars, the squad counter and the
// treasure payout that ends in a cleared level.
#include <string>

#include <gtest/gtest.h>

#include "game/level/platform_manager.h"
#include "game/player/player_controller.h"
#include "game/state/decimal_text.h"
#include "game/ui/screens/currency_bar.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/screens/progress_bar_level.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/game/ui/screens/hud_world.h"

namespace {

// The squad starts at z 0, so these two distances fix the bars' expected values: the run bar shows
// z / 100, the treasure bar (z - 100) / 30.
constexpr float kFinishZ = 100.0f;
constexpr float kTreasureZ = 130.0f;

// The common base of the HUD tests. SetUp() builds the road markers, the squad and the screen but
// leaves the HUD unshown, so a test picks its own moment for showHud(). After that squadAt() and
// reachFinish() drive the run, and the small readers look at the widgets through the screen's own
// references. A test that sets a level, mode or step does so before showHud().
class GameScreenTest : public hudtest::HudWorld {
 protected:
  void SetUp() override {
    HudWorld::SetUp();
    // Only its distances are asked for: it builds no road.
    world.CreateObject("Level")->AddComponent<game::PlatformManager>()->setEnabled(false);
    world.CreateObject("FinishGate")->setTag("Finish");
    world.FindWithTag("Finish")->transform().setPosition({0, 0, kFinishZ});
    world.CreateObject("Chest")->setTag("Treasure");
    world.FindWithTag("Treasure")->transform().setPosition({0, 0, kTreasureZ});
    engine::GameObject* squad = world.CreateObject("Player");
    // The controller gets its main player right after it is added, before the first frame runs.
    squad->AddComponent<game::PlayerController>()->mainPlayer = world.CreateObject("MainPlayer", &squad->transform());
    screen = spawnUi("templates/ui/screens/game_screen.json")->GetComponent<game::GameScreen>();
    // A fatal failure here makes GoogleTest skip the test body, so the tests use the screen
    // without checking it again.
    ASSERT_NE(screen, nullptr);
    step();  // first frame: the bars start hidden
    screen->Initialize();
  }

  // What the screen manager does when play is pressed.
  void showHud() {
    screen->Show(false, false);
    step();
  }
  // Moves the whole squad and runs one frame, so that the bars take in the new distance before a
  // test reads them.
  void squadAt(float z) {
    game::PlayerController::Instance()->transform().setPosition({0, 0, z});
    step();
  }
  // The squad is put on the gate before the event fires, so the run bar has had a frame to reach 1
  // when the bars change over. The 0.3 s afterwards let the fades and slides end, which is why the
  // tests can compare alphas and positions exactly.
  void reachFinish() {
    squadAt(kFinishZ);
    game->OnPlayerReachFinish.invoke();
    stepSeconds(0.3f);
  }
  float value(const game::ProgressBarLevel* bar) const { return bar->progressSlider->value(); }
  float alpha(const game::ProgressBarLevel* bar) const { return bar->canvasGroup->alpha(); }
  float counterX() const { return screen->stickmanCounter->anchoredPosition().x; }

  game::GameScreen* screen = nullptr;
};

TEST_F(GameScreenTest, BeforeTheRunBothBarsAreHiddenAndTheCounterIsPastTheEdge) {
  stepSeconds(0.3f);
  EXPECT_EQ(alpha(screen->levelProgress.get()), 0.0f);
  EXPECT_EQ(alpha(screen->treasureProgress.get()), 0.0f);
  EXPECT_EQ(counterX(), game::GameScreen::kCounterHiddenX);
}

// One run from start to chest: z 50 gives 50 / 100 = 0.5 on the run bar, z 115 gives (115 - 100) /
// 30 = 0.5 on the treasure bar, and z 150 would give 50 / 30, about 1.67, which the slider holds
// at 1. At the gate the run bar fades out and moves from y -140 to y -160 while the treasure bar
// fades in.
TEST_F(GameScreenTest, TheRunBarFillsUpToTheFinishThenTheTreasureBarTakesOver) {
  game->UpdateStickmanNumb(4);
  showHud();
  stepSeconds(0.3f);
  const game::ProgressBarLevel* run = screen->levelProgress.get();
  const game::ProgressBarLevel* final = screen->treasureProgress.get();
  EXPECT_EQ(alpha(run), 1.0f);
  EXPECT_EQ(run->rectTransform->anchoredPosition().y, -140.0f);
  EXPECT_EQ(value(run), 0.0f) << "at the start";
  EXPECT_EQ(screen->textStickmanNumb->text(), "4");
  EXPECT_EQ(counterX(), game::GameScreen::kCounterShownX);

  squadAt(kFinishZ / 2);
  EXPECT_FLOAT_EQ(value(run), 0.5f) << "midway";

  reachFinish();
  EXPECT_FLOAT_EQ(value(run), 1.0f) << "at the finish";
  EXPECT_EQ(value(final), 0.0f) << "at the finish";
  EXPECT_EQ(alpha(run), 0.0f);
  EXPECT_EQ(run->rectTransform->anchoredPosition().y, -160.0f);
  EXPECT_EQ(alpha(final), 1.0f);

  squadAt(kFinishZ + 15);
  EXPECT_FLOAT_EQ(value(final), 0.5f);
  EXPECT_FLOAT_EQ(value(run), 1.0f) << "a deactivated bar keeps its value";
  squadAt(kTreasureZ + 20);
  EXPECT_FLOAT_EQ(value(final), 1.0f) << "clamped by the slider";
}

// A second screen is shown before it has run a frame and without Initialize(). The first frame
// normally leaves the bars hidden, and here it must not undo the show that came before it.
TEST_F(GameScreenTest, AHudShownBeforeItsFirstFrameKeepsItsRunBar) {
  auto* early = spawnUi("templates/ui/screens/game_screen.json")->GetComponent<game::GameScreen>();
  early->Show(false, true);
  stepSeconds(0.3f);
  EXPECT_TRUE(early->levelProgress->isActive);
  EXPECT_EQ(alpha(early->levelProgress.get()), 1.0f);
}

// The change to 3 arrives while the screen is inactive and must leave the text at 12. The change
// to 7 then proves that the screen listens again once it is active.
TEST_F(GameScreenTest, TheSquadCounterFollowsTheSquadOnlyWhileTheScreenIsEnabled) {
  showHud();
  game->UpdateStickmanNumb(12);
  EXPECT_EQ(screen->textStickmanNumb->text(), "12");
  screen->gameObject().SetActive(false);
  game->UpdateStickmanNumb(3);
  EXPECT_EQ(screen->textStickmanNumb->text(), "12");
  screen->gameObject().SetActive(true);
  game->UpdateStickmanNumb(7);
  EXPECT_EQ(screen->textStickmanNumb->text(), "7");
}

// The level is counted from 0 and the caption from 1, so level 6 reads "LEVEL 7". A level mode of
// 1 replaces the number with "BONUS", whatever the level.
struct CaptionCase {
  const char* name;
  int level;
  int levelMode;
  const char* caption;
};

class Caption : public GameScreenTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(Caption, ShowsTheLevelToPlayOrBonus) {
  game->SetLevel(GetParam().level);
  game->SetLevelMode(GetParam().levelMode);
  showHud();
  EXPECT_EQ(screen->textLevel->text(), GetParam().caption);
}

// The last case is the largest 32-bit int: its caption is one higher, 2147483648, so the addition
// has to be done in a wider type.
INSTANTIATE_TEST_SUITE_P(Levels, Caption,
                         ::testing::Values(CaptionCase{"FirstLevel", 0, 0, "LEVEL 1"},
                                           CaptionCase{"SeventhLevel", 6, 0, "LEVEL 7"},
                                           CaptionCase{"BonusLevel", 6, 1, "LEVEL BONUS"},
                                           CaptionCase{"LastStoredLevel", 2147483647, 0, "LEVEL 2147483648"}),
                         [](const auto& info) { return std::string(info.param.name); });

class CounterAtTheFinish : public GameScreenTest, public ::testing::WithParamInterface<int> {};

TEST_P(CounterAtTheFinish, LeavesOnBonusRoadStepsAndStaysOnLaneSteps) {
  // This local hides the fixture's step() inside the body, so frames are run here only through
  // showHud() and reachFinish().
  const int step = GetParam();
  game->SetLevelStep(step);
  showHud();
  reachFinish();
  const bool bonusRoad = step == 3 || step == 5;
  EXPECT_EQ(counterX(), bonusRoad ? game::GameScreen::kCounterHiddenX : game::GameScreen::kCounterShownX);
}

INSTANTIATE_TEST_SUITE_P(Steps, CounterAtTheFinish, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

// Adds a currency bar to the HUD world. The bar is spawned and given a frame before the HUD is
// shown, so it is ready when the treasure opens. With a bar present, clearing the level waits for
// the coins to fly.
class TreasurePayout : public GameScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    bar = spawnUi("templates/ui/currency_bar.json")->GetComponent<game::CurrencyBar>();
    step();
    showHud();
  }
  // The level starts at 0 in these tests, so 1 means that it was cleared exactly once.
  bool cleared() const { return game->Level() == 1; }
  game::CurrencyBar* bar = nullptr;
};

// Each moment is bracketed by a check on either side. The payment falls between 1.45 s and 1.55 s
// after the treasure opens, and the clear between 3.5 s and 3.6 s. The coins are stored in full at
// the payment, ahead of the flight. An amount of 0 keeps the same timing, so an empty treasure
// still ends the level.
TEST_P(TreasurePayout, WaitsThenCountsTenCoinsIntoTheBarThenClearsTheLevel) {
  const int amount = GetParam();
  const int before = game->Coin();
  game->OnTreasureOpened.invoke(amount);
  stepSeconds(1.45f);
  EXPECT_EQ(game->Coin(), before) << "not paid yet";
  stepSeconds(0.1f);
  EXPECT_EQ(game->Coin(), before + amount) << "stored at once";
  stepSeconds(2.05f - 0.1f);
  EXPECT_FALSE(cleared()) << "the coins are still flying";
  stepSeconds(0.1f);
  EXPECT_TRUE(cleared());
  EXPECT_EQ(bar->textNumber->text(), game::DecimalText(float(before + amount), 2));
}

INSTANTIATE_TEST_SUITE_P(Amounts, TreasurePayout, ::testing::Values(0, 1500),
                         [](const auto& info) { return "Coins" + std::to_string(info.param); });

// With no bar there is no flight to wait for: the payment and the clear both happen by 1.55 s. The
// total of 1055 is the 55 coins held at the start plus the 1000 paid.
TEST_F(GameScreenTest, WithoutACurrencyBarTheTreasureClearsTheLevelWhenPaid) {
  showHud();
  game->OnTreasureOpened.invoke(1000);
  stepSeconds(1.55f);
  EXPECT_EQ(game->Level(), 1);
  EXPECT_EQ(game->Coin(), 1055);
}

}  // namespace
