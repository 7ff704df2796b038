// One run's outcomes on GameManager: treasure, cleared and failed runs, money, the camera rig.
#include <gtest/gtest.h>

#include "game/state/camera_rig/game_camera.h"
#include "game/state/run.h"
#include "game/state/run_parts.h"
#include "platform/camera/virtual_camera.h"
#include "platform/prefs/pref_store.h"
#include "tests/game/state/game_state_fixture.h"

using game::GameManager;

namespace gamestate_test {
namespace {

class Flow : public GameStateTest {
 protected:
  void SetUp() override {
    GameStateTest::SetUp();
    gm = &makeGameManager();
  }
  // Steps whole frames of 1/60 s. Adding 0.5 rounds to the nearest frame, since a float product
  // just under a whole number would otherwise lose one: 2.9 s gives 174 frames and 0.2 s gives 12.
  void run(float seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) world.step(1 / 60.f);
  }
  // The popups asked for so far: the scene holds no popup manager, so each shows as its error line.
  std::vector<std::string> popupsAsked() {
    std::vector<std::string> ids;
    const std::string prefix = "[PopupController] Popup with id ";
    // A search limited to position 0 tests whether the line starts with the prefix. The id is what
    // follows, up to the next space.
    for (const std::string& line : events("error"))
      if (line.rfind(prefix, 0) == 0) ids.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
    return ids;
  }
  GameManager* gm = nullptr;
};

// The levels sit on both sides of each boundary: 9 and 10, 24 and 25, 49 and 50. Level 100000
// shows that the last range has no upper end.
TEST(TreasureRange, FollowsTheStoredLevel) {
  struct Case {
    int level, low, high;
  };
  for (const Case& c : {Case{0, 1000, 2500}, Case{9, 1000, 2500}, Case{10, 2500, 5000}, Case{24, 2500, 5000},
                        Case{25, 5000, 10000}, Case{49, 5000, 10000}, Case{50, 10000, 15000}, Case{100000, 10000, 15000}}) {
    EXPECT_EQ(GameManager::TreasureRange(c.level), std::make_pair(c.low, c.high)) << c.level;
  }
}

TEST_F(Flow, TreasurePaysTwelveTimesIncomeAndRaisesItsAmount) {
  std::vector<int> amounts;
  gm->OnTreasureOpened.add([&](int amount) { amounts.push_back(amount); });
  // Level 30 falls in the range from 5000 to 10000, which the amount below must respect; its upper
  // end is excluded.
  gm->SetLevel(30);
  gm->CollectTreasure();
  EXPECT_EQ(gm->IncomeMultiplier(), 120);
  EXPECT_EQ(gm->EarnedCoin(), 900) << "Income 75 x 120 / 10";
  EXPECT_EQ(gm->GetQuestProgress(9), 1);
  ASSERT_EQ(amounts.size(), 1u);
  EXPECT_GE(amounts[0], 5000);
  EXPECT_LT(amounts[0], 10000);
}

TEST_F(Flow, ClearingStepFiveAsksForTheTreasurePickAfterThreeSeconds) {
  struct Case {
    int step;
    const char* popup;
  };
  for (const Case& c : {Case{1, "level_cleared"}, Case{4, "level_cleared"}, Case{5, "pick_treasure"}}) {
    // Empties the event log, because the cases share one world and the popup of the case before
    // would otherwise still be listed.
    world.events().take();
    gm->SetLevelStep(c.step);
    gm->LevelCleared();
    // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s delay.
    run(2.9f);
    EXPECT_TRUE(popupsAsked().empty()) << "not before 3 s";
    run(0.2f);
    EXPECT_EQ(popupsAsked(), std::vector<std::string>{c.popup}) << "step " << c.step;
    EXPECT_TRUE(gm->IsEndPopupDue());
  }
  // Each cleared level adds one to quest 7, and the three cases ran on the same store.
  EXPECT_EQ(gm->GetQuestProgress(7), 3);
}

// The popup follows the step held after clearing. A normal level at step 5 wraps to 1 and so leads
// to the treasure pick; a bonus level leaves the step at 1, which leads to the same popup. The
// resistance of 5 is the untouched default.
TEST_F(Flow, ABonusLevelIsClearedWithoutLevellingUp) {
  gm->SetLevelMode(1);
  gm->LevelCleared();
  EXPECT_EQ(gm->LevelMode(), 0);
  EXPECT_EQ(gm->Level(), 0);
  EXPECT_EQ(gm->LevelStep(), 1);
  EXPECT_EQ(gm->BreakableResistance(), 5);
  run(3.1f);
  EXPECT_EQ(popupsAsked(), std::vector<std::string>{"pick_treasure"}) << "the stored step is already 1";
}

TEST_F(Flow, AFailedRunChangesNoStoredValueAndAsksForItsPopupAfterOneAndAHalfSeconds) {
  makeSoundManager();
  gm->SetStickmanLevel(4);
  gm->UpdateStickmanNumb(9);
  // Taken after the level is set and just before the failure, so the comparison covers each stored
  // key and would catch any write by LevelFailed.
  const auto before = store->all();
  gm->LevelFailed();
  // The count of 9 gathered in the run falls back to the stickman level, 4.
  EXPECT_EQ(gm->StickmanNumb(), 4);
  EXPECT_EQ(store->all(), before);
  run(1.4f);
  EXPECT_TRUE(popupsAsked().empty());
  run(0.2f);
  EXPECT_EQ(popupsAsked(), std::vector<std::string>{"level_failed"});
}

TEST_F(Flow, MoneyOnTheRoadIsStoredAndCountedUpOnTheCurrencyBar) {
  auto* bar = world.CreateObject("CurrencyBar")->AddComponent<CurrencyBar>();
  gm->SetCoin(100);
  gm->CollectMoney(2);
  EXPECT_EQ(gm->Coin(), 102);
  // One call that counts from 100 to 102 with a single item.
  EXPECT_EQ(bar->counted, (std::vector<std::vector<int>>{{100, 102, 1}}));
  EXPECT_TRUE(bar->shown.empty()) << "the bar counts up itself; the text is not set directly";
}

// The squad as the flow sees it, counting what it is asked.
class SquadStandIn : public engine::Component, public game::RunSquad {
 public:
  void StartRun() override { ++starts; }
  void Rush() override { ++rushes; }
  void IncreaseStickman() override {}
  void DecreaseStickman() override {}
  int starts = 0;
  int rushes = 0;
};

// Out-of-range steps are clamped, not wrapped: 0 and -3 read as 1, and 9 reads as 5, where a
// remainder would give 4. Only the reading is corrected, so SetLevelStep and LevelStep still hand
// back the raw number.
TEST_F(Flow, AStoredLevelStepOutsideTheCycleIsReadIntoRangeByTheFlowAndTheRunAlike) {
  auto* squad = world.CreateObject("Squad")->AddComponent<SquadStandIn>();
  struct Case {
    int stored, inRange;
    bool rushes;  // steps 1, 2 and 4 rush into the bonus lanes
  };
  for (const Case& c : {Case{0, 1, true}, Case{-3, 1, true}, Case{9, 5, false}, Case{2, 2, true}, Case{3, 3, false}}) {
    gm->SetLevelStep(c.stored);
    squad->rushes = 0;
    gm->PlayerReachFinish();
    EXPECT_EQ(squad->rushes, c.rushes ? 1 : 0) << "stored step " << c.stored;
    EXPECT_EQ(game::run::LevelStep(), c.inRange) << "stored step " << c.stored;
    EXPECT_EQ(gm->LevelStep(), c.stored) << "the store keeps what it holds";
  }
}

TEST_F(Flow, StartingTheRunStartsTheSquadFoundInTheScene) {
  auto* squad = world.CreateObject("Squad")->AddComponent<SquadStandIn>();
  gm->StartGame();
  EXPECT_EQ(squad->starts, 1);
}

TEST_F(Flow, TheCameraRigIsFoundAgainAfterItIsGone) {
  auto makeRig = [&] {
    engine::GameObject* rig = world.CreateObject("Rig");
    engine::GameObject* cam = world.CreateObject("RunCamera", &rig->transform());
    // Starts switched off, so finding it active later proves that the swap reached this rig.
    cam->SetActive(false);
    auto* virtualCamera = cam->AddComponent<engine::VirtualCamera>();
    rig->AddComponent<game::GameCamera>()->vCameras = {virtualCamera};
    return rig;
  };
  engine::GameObject* first = makeRig();
  gm->SwapGameCamera("RunCamera");
  EXPECT_TRUE(first->transform().child(0)->gameObject().activeSelf());
  // The manager has already used the first rig. The second swap must look for a rig again instead
  // of relying on the destroyed one.
  world.Destroy(first);
  engine::GameObject* second = makeRig();
  gm->SwapGameCamera("RunCamera");
  EXPECT_TRUE(second->transform().child(0)->gameObject().activeSelf());
}

}  // namespace
}  // namespace gamestate_test
