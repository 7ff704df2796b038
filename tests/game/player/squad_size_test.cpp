// The squad size: the starting squad, one stickman per call, the gun stage it picks with and
// without ownership, and the run's end when the squad is spent.
#include "game/player/gun_skin.h"
#include "tests/game/player/squad_fixture.h"

namespace player_test {
namespace {

// The sizes leave room between stages, so tests can tell members joining a gun's drawing from a
// switch to the next gun.
class SquadSizeTest : public SquadTest {
 protected:
  // Three stages: gun 0 from 2 members (capacity 3), gun 1 from 5, gun 2 from 9.
  void SetUp() override {
    SquadTest::SetUp();
    makeSquad({{2, 3}, {5, 4}, {9, 5}});
  }
  void start(int storedStickman) {
    // The stored value has to be in place before this step, in which the squad starts and forms
    // itself from it.
    game->SetStickman(storedStickman);
    step();
  }
  bool shown(int gun) const { return stages[gun]->gameObject().activeSelf(); }
  bool mainPlayerShown() const { return squad->mainPlayer->activeSelf(); }
};

struct StartCase {
  int stored;
  int count;
  bool gunShown;
};

class StartingSquadTest : public SquadSizeTest, public ::testing::WithParamInterface<StartCase> {};

// A stored 1 gives the lone stickman, and the higher values give one member more than stored: 2
// gives 3 and 3 gives 4.
TEST_P(StartingSquadTest, FollowsTheStoredUpgrade) {
  const StartCase c = GetParam();
  start(c.stored);
  EXPECT_EQ(squad->StickmanNumb(), c.count);
  if (c.gunShown) {
    EXPECT_EQ(game->StickmanNumb(), c.count) << "the HUD hears every change";
  }
  EXPECT_EQ(shown(0), c.gunShown);
  EXPECT_EQ(mainPlayerShown(), !c.gunShown);
  EXPECT_TRUE(squad->shifting);
}

INSTANTIATE_TEST_SUITE_P(StoredStickman, StartingSquadTest,
                         ::testing::Values(StartCase{1, 1, false}, StartCase{2, 3, true}, StartCase{3, 4, true}),
                         [](const auto& info) { return "Stored" + std::to_string(info.param.stored); });

TEST_F(SquadSizeTest, EachCallChangesTheSizeByOneAndReportsIt) {
  start(1);
  std::vector<int> heard;
  // The listener is added after the start, so the list holds just the three changes made below.
  game->OnStickmanNumbChange.add([&](int n) { heard.push_back(n); });
  squad->IncreaseStickman();
  squad->IncreaseStickman();
  squad->DecreaseStickman();
  EXPECT_EQ(heard, (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(squad->StickmanNumb(), 2);
  EXPECT_TRUE(shown(0)) << "two members are drawn as the first gun";
  EXPECT_FALSE(mainPlayerShown());
}

TEST_F(SquadSizeTest, WithoutTheNextGunOwnedTheSquadGrowsOnTheSameDrawing) {
  start(1);
  // Done after the start because the first frame unlocks the starter guns and would undo an
  // earlier lock.
  prefs->setInt("_gun_1", 0);  // the starter guns were unlocked on the first frame
  for (int i = 0; i < 8; ++i) squad->IncreaseStickman();
  EXPECT_EQ(squad->StickmanNumb(), 9);
  // Nine members are enough for gun 2, yet the squad stays on gun 0: a locked stage is not skipped
  // to reach a later one.
  EXPECT_EQ(squad->currentGunIndex, 0);
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  EXPECT_EQ(stages[0]->stickman, 0) << "the drawing does not change while the next gun is locked";
}

TEST_F(SquadSizeTest, OwnedGunsSwitchUpAtTheirSizeAndDownBelowIt) {
  start(1);
  for (int i = 0; i < 3; ++i) squad->IncreaseStickman();
  EXPECT_EQ(squad->StickmanNumb(), 4);
  EXPECT_EQ(squad->currentGunIndex, 0);
  // The first gun counts the member that brings it up as well, since the second member replaces
  // the lone stickman. Four members therefore draw as 4 - 1 = 3.
  EXPECT_EQ(stages[0]->stickman, 3) << "members 2, 3 and 4 join the first gun's drawing";

  squad->IncreaseStickman();
  EXPECT_EQ(squad->currentGunIndex, 1) << "the fifth member switches to gun 1";
  EXPECT_FALSE(shown(0));
  EXPECT_TRUE(shown(1));

  squad->DecreaseStickman();
  EXPECT_EQ(squad->currentGunIndex, 0) << "back to 4 switches down";
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(1));
  // The counter still matches members 2 to 4, so switching down must not take one off it again.
  EXPECT_EQ(stages[0]->stickman, 3) << "a stage keeps its counter while it is switched off";
}

TEST_F(SquadSizeTest, ShrinkingNeverSwitchesBelowTheFirstGun) {
  stages[0]->requiredStickman = 4;  // bad data: above 2
  // A stored 3 gives four members, and the loss leaves three, below the four that gun 0 asks for.
  // Switching down from index 0 would lead to -1, so the index is held and the counter drops from
  // 3 to 2.
  start(3);
  ASSERT_EQ(squad->StickmanNumb(), 4);
  squad->DecreaseStickman();
  EXPECT_EQ(squad->currentGunIndex, 0);
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(stages[0]->stickman, 2) << "a drawn stickman leaves instead";
}

TEST_F(SquadSizeTest, GunsStopDrawingMoreStickmenOnceFull) {
  // Puts the next stage out of reach, so that the growth stays on gun 0 and fills it.
  stages[1]->requiredStickman = 50;
  start(1);
  for (int i = 0; i < 10; ++i) squad->IncreaseStickman();
  EXPECT_EQ(stages[0]->stickman, 3) << "capacity 3";
  EXPECT_TRUE(stages[0]->isFull);
  // The squad still has ten members after this loss, more than gun 0 can draw, but the counter
  // drops at once. It is stepped by one per change and not worked out again from the squad size.
  squad->DecreaseStickman();
  EXPECT_FALSE(stages[0]->isFull);
  EXPECT_EQ(stages[0]->stickman, 2);
}

// The stored squad forms its gun within the start's one call: the stages it passes through are
// shown and hidden again before any frame, so only the stage it ends on flies its parts and its
// joining copies in.
TEST_F(SquadSizeTest, TheStartFliesInOnlyTheStageItEndsOn) {
  std::vector<game::GunSkin*> skins;
  for (game::GunController* stage : stages) {
    // The stages are still hidden here, so the skins can be given their parts before they wake.
    engine::GameObject* model = world.CreateObject("Skin", &stage->transform());
    game::GunSkin* skin = model->AddComponent<game::GunSkin>();
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* part = world.CreateObject("P" + std::to_string(i), &model->transform());
      part->transform().setLocalPosition({float(i), 0.5f, 0.0f});
      skin->gunParts.emplace_back(part);
    }
    stage->skin = skin;
    skins.push_back(skin);
  }
  start(7);  // members 2 to 4 join gun 0's drawing, 5 switches to gun 1, 6 to 8 join gun 1's
  ASSERT_EQ(squad->currentGunIndex, 1);
  // Eight members minus the five that bring up gun 1 leaves three. Unlike on the first gun, the
  // member that causes the switch is not counted.
  ASSERT_EQ(stages[1]->stickman, 3);
  const auto atRest = [](const game::GunSkin& skin, int i) {
    return glm::length(skin.gunParts[i]->transform().localPosition() - glm::vec3(float(i), 0.5f, 0.0f)) < 1e-4f;
  };
  EXPECT_EQ(skins[0]->transform().childCount(), 2u) << "no joining copies on a stage passed through";
  EXPECT_TRUE(atRest(*skins[0], 0) && atRest(*skins[0], 1)) << "nor part flights";
  // Two parts plus one copy for each of members 6, 7 and 8 make five children.
  EXPECT_EQ(skins[1]->transform().childCount(), 5u) << "the shown stage's three joining copies";
  EXPECT_FALSE(atRest(*skins[1], 0) || atRest(*skins[1], 1)) << "its parts are flying in";
  stepSeconds(0.6f);
  EXPECT_EQ(skins[1]->transform().childCount(), 2u) << "the copies are gone after their jump";
  EXPECT_TRUE(atRest(*skins[1], 0) && atRest(*skins[1], 1));
}

TEST_F(SquadSizeTest, TheLastGunKeepsGrowingTheCount) {
  start(1);
  // The squad reaches 21, well past the 9 that gun 2 needs plus its capacity of 5, so a full
  // drawing does not limit the count.
  for (int i = 0; i < 20; ++i) squad->IncreaseStickman();
  EXPECT_EQ(squad->StickmanNumb(), 21);
  EXPECT_EQ(squad->currentGunIndex, 2);
}

TEST_F(SquadSizeTest, OneHitThatSpendsTheSquadEndsTheRunOnce) {
  start(2);
  squad->GameRun = true;
  // A stored 2 starts three members, so the third call brings the count to 0, as one hit taking
  // several members would.
  for (int i = 0; i < 3; ++i) squad->DecreaseStickman();
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(squad->StickmanNumb(), 0);
  EXPECT_TRUE(mainPlayerShown());
  EXPECT_EQ(squad->currentAnimState, "die");
  // The gun is hidden by a delayed call, so it is still pending right after the death.
  EXPECT_TRUE(squad->IsInvoking("DeactivateGun"));

  // Dead always ends on "die": a second end of the run would play it again.
  squad->ChangeAnimState("idle");
  for (int i = 0; i < 5; ++i) squad->DecreaseStickman();
  EXPECT_EQ(squad->currentAnimState, "idle");
  EXPECT_EQ(squad->StickmanNumb(), 0) << "decreases after the squad is spent count down to 0 at most";

  // This runs 58 frames, about 0.906 s, which takes the world past the 0.8 s delay.
  stepSeconds(0.9f);
  EXPECT_FALSE(shown(0)) << "the gun is hidden 0.8 s after the death";
}

TEST_F(SquadSizeTest, SpentPastTheFinishTheSquadWins) {
  start(1);
  squad->IncreaseStickman();
  squad->GameRun = true;
  squad->IsFinish = true;
  // One of two members is left, and past the finish this already ends the run, with the win dance
  // in place of the death.
  squad->DecreaseStickman();
  EXPECT_FALSE(squad->GameRun);
  EXPECT_EQ(squad->currentAnimState, "dance");
  const glm::vec3 facing = squad->mainPlayer->transform().forward();
  EXPECT_NEAR(facing.z, -1.0f, 1e-5f) << "turned to face back along the road";
}

TEST_F(SquadSizeTest, SpentBeforeTheRunStartsNothingEnds) {
  start(1);
  // The run is not on, so losing the lone member neither plays a death nor schedules the hiding of
  // a gun.
  squad->DecreaseStickman();
  EXPECT_EQ(squad->currentAnimState, "idle");
  EXPECT_FALSE(squad->IsInvoking("DeactivateGun"));
}

TEST_F(SquadSizeTest, AnimationStatesAreDroppedWhileTheSquadIsAGun) {
  start(2);
  // The main player is hidden while a gun is shown, so the request is dropped and not kept for
  // later. The dance after Win works because the figure is shown before the state changes.
  squad->ChangeAnimState("run");
  EXPECT_EQ(squad->currentAnimState, "idle");
  squad->GameRun = true;
  squad->Win();
  EXPECT_EQ(squad->currentAnimState, "dance") << "the main player is shown first, then dances";
}

TEST_F(SquadSizeTest, PercentQueriesUseTheGunInUse) {
  start(2);
  // The argument is a percentage and the result is not rounded: 30 percent of 3 is 0.9.
  EXPECT_FLOAT_EQ(squad->GetPercentStickman(30.0f), 0.9f);
}

}  // namespace
}  // namespace player_test
