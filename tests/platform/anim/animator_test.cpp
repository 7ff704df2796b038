/*
 * Plays figure templates in a stepped world and checks the Animator by comparing snapshots of how
 * their parts are placed. The parameterized tests take each template through its listed states;
 * the rest cover unknown names, cross-fades, late reads, a removed animator and poses shared
 * between figures. Many of them run a second figure as a twin with the same history, so that its
 * snapshot tells what the first should look like. A difference of exactly zero is demanded where
 * two poses must be the same, and a small tolerance where they are only computed alike.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "tests/platform/anim/figure_world.h"

using namespace engine;
using animtest::FigureWorld;
using animtest::RigSnapshot;

namespace {

// Matches any part of the detail and passes over events that are not warnings. Both tests that use
// it call installLogging first.
bool warned(World& world, const std::string& text) {
  for (const EngineEvent& e : world.events().peek())
    if (e.kind == "warning" && e.detail.find(text) != std::string::npos) return true;
  return false;
}

// One template and what is expected of it: parts is the number the animator must find, and states
// are compared pair by pair. humanoid adds the lying-down check, which needs a part named Body.
struct FigureCase {
  const char* templateFile;
  std::size_t parts;
  std::vector<std::string> states;
  std::string oneShot;  // the state that ends and holds
  bool humanoid;
};

class Figures : public FigureWorld, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(Figures, EveryStatePosesTheRigItsOwnWay) {
  const FigureCase& c = GetParam();
  std::vector<RigSnapshot> poses;
  for (const std::string& state : c.states) {
    // A new figure for each state, so no pose carries traces of the state played before it.
    GameObject* figure = spawn(c.templateFile);
    ASSERT_EQ(figure->GetComponent<Animator>()->partCount(), c.parts) << "parts found by name";
    play(*figure, state, 0.4f);
    EXPECT_EQ(figure->GetComponent<Animator>()->CurrentState(), state);
    poses.push_back(snapshot(*figure));
  }
  // Each pair is compared once: four states make six comparisons. poses and states share their
  // indices, which the message relies on.
  for (std::size_t a = 0; a < poses.size(); ++a)
    for (std::size_t b = a + 1; b < poses.size(); ++b)
      EXPECT_GT(poses[a].differenceTo(poses[b]), 0.05f) << c.states[a] << " vs " << c.states[b];
}

TEST_P(Figures, TheOneShotStateHoldsItsLastPose) {
  const FigureCase& c = GetParam();
  GameObject* figure = spawn(c.templateFile);
  // Two seconds have to outlast the one-shot; the further second must then change nothing beyond
  // rounding.
  play(*figure, c.oneShot, 2.0f);
  const RigSnapshot ended = snapshot(*figure);
  run(1.0f);
  EXPECT_LT(snapshot(*figure).differenceTo(ended), 1e-5f);
  if (c.humanoid) {
    const Transform* body = figure->transform().find("Body");
    // The body's up axis has to be within about 12 degrees of horizontal, since the sine of that
    // angle is about 0.2.
    EXPECT_LT(std::abs(body->up().y), 0.2f) << "lying down";
    EXPECT_LT(body->position().y, 0.5f * body->localPosition().y + 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, Figures,
    ::testing::Values(FigureCase{"templates/stickman.json", 6, {"idle", "run", "die", "dance"}, "die", true},
                      FigureCase{"templates/giant.json", 6, {"idle", "run", "die"}, "die", true},
                      FigureCase{"templates/boss.json", 6, {"idle", "attack", "victory", "death"}, "death", true},
                      FigureCase{"templates/chest.json", 3, {"Closed", "Open"}, "Open", false}),
    [](const auto& info) {
      // Cuts the 10 characters of "templates/" and the 5 of ".json": "templates/giant.json" has
      // 20, so 5 are kept, "giant". Test names may not contain slashes or dots.
      std::string name = info.param.templateFile;
      return name.substr(10, name.size() - 15);
    });

TEST_F(FigureWorld, LoopingStatesKeepMoving) {
  GameObject* figure = spawn("templates/stickman.json");
  play(*figure, "run", 0.3f);
  const RigSnapshot early = snapshot(*figure);
  run(0.15f);
  EXPECT_GT(snapshot(*figure).differenceTo(early), 0.1f);
}

TEST_F(FigureWorld, AnUnknownStateIsLoggedAndChangesNothing) {
  installLogging(false);
  GameObject* figure = spawn("templates/stickman.json");
  auto* animator = figure->GetComponent<Animator>();
  play(*figure, "run", 0.5f);
  // Taken half a second into the run. Had the unknown name restarted the state, its time after one
  // more frame would be far below this.
  const float before = animator->stateTime();
  animator->Play("fly");
  EXPECT_TRUE(warned(world, "[Animator] Unknown state \"fly\""));
  EXPECT_EQ(animator->CurrentState(), "run");
  run(kFrame);
  EXPECT_GT(animator->stateTime(), before) << "the running state goes on, not restarted";
}

TEST_F(FigureWorld, AnUnknownFigureIsLoggedAndPosesNothing) {
  installLogging(false);
  GameObject* figure = spawn("templates/stickman.json");
  // The figure's own animator is switched off, so only the one with the unknown figure name could
  // still move the parts.
  figure->GetComponent<Animator>()->setEnabled(false);
  GameObject* other = world.CreateObject("Dragon");
  // Inactive while the animator is added, so that its figure name is set before it becomes active.
  other->SetActive(false);
  figure->transform().setParent(&other->transform());
  auto* animator = other->AddComponent<Animator>();
  animator->figure = "dragon";
  other->SetActive(true);
  animator->Play("run");
  const RigSnapshot still = snapshot(*figure);
  run(0.3f);
  EXPECT_TRUE(warned(world, "[Animator] Unknown figure \"dragon\""));
  EXPECT_EQ(animator->CurrentState(), "");
  EXPECT_EQ(snapshot(*figure).differenceTo(still), 0.0f);
}

TEST_F(FigureWorld, CrossFadeLeavesTheCurrentPoseSmoothly) {
  GameObject* faded = spawn("templates/stickman.json");
  // Both figures run for the same time first, so one snapshot of the running pose serves as the
  // starting point for both.
  GameObject* cut = spawn("templates/stickman.json");
  play(*faded, "run", 0.3f);
  play(*cut, "run", 0.3f);
  const RigSnapshot running = snapshot(*faded);
  faded->GetComponent<Animator>()->CrossFade("dance", 0.5f);
  cut->GetComponent<Animator>()->Play("dance");
  // A single frame separates the two: the fade has barely left the running pose (below 0.25),
  // while the cut is already far from it (above 1.0).
  run(kFrame);
  EXPECT_EQ(faded->GetComponent<Animator>()->CurrentState(), "dance");
  EXPECT_LT(snapshot(*faded).differenceTo(running), 0.25f);
  EXPECT_GT(snapshot(*cut).differenceTo(running), 1.0f) << "a plain Play jumps";
  // Longer than the 0.5 s fade. Both have then been in the new state equally long, so they must
  // agree.
  run(0.6f);
  EXPECT_LT(snapshot(*faded).differenceTo(snapshot(*cut)), 1e-4f) << "after the fade only the new state shows";
}

// The parts are written when read, not every frame: a figure left unread for a while, through a
// cross-fade and a state asked for after its last frame, shows exactly what its twin read every
// frame shows.
TEST_F(FigureWorld, AFigureReadLateShowsThePoseOfItsLastFrame) {
  GameObject* watched = spawn("templates/stickman.json");
  GameObject* unread = spawn("templates/stickman.json");
  RigSnapshot last;
  for (int frame = 0; frame < 40; ++frame) {
    // Both get the cross-fade before the same step, so they differ only in being read or not.
    if (frame == 5)
      for (GameObject* figure : {watched, unread}) figure->GetComponent<Animator>()->CrossFade("run", 0.2f);
    world.step(kFrame);
    last = snapshot(*watched);
  }
  for (GameObject* figure : {watched, unread}) figure->GetComponent<Animator>()->Play("dance");
  // The first read of this figure. It must give the pose of the last step, although another state
  // has been asked for since.
  EXPECT_EQ(snapshot(*unread).differenceTo(last), 0.0f);
  EXPECT_EQ(snapshot(*watched).differenceTo(last), 0.0f) << "a state asked for shows from the next frame on";
}

TEST_F(FigureWorld, PartsKeepTheLastPoseWhenTheirAnimatorGoes) {
  GameObject* kept = spawn("templates/stickman.json");
  GameObject* orphaned = spawn("templates/stickman.json");
  for (GameObject* figure : {kept, orphaned}) figure->GetComponent<Animator>()->Play("run");
  run(0.3f);
  // Taken from the twin on purpose: the orphaned figure is not read before its animator goes, so
  // its parts must receive the pose of the last frame at that point or they would stay behind.
  const RigSnapshot lastPose = snapshot(*kept);
  world.Destroy(orphaned->GetComponent<Animator>());  // at once, between frames
  run(0.2f);
  EXPECT_EQ(snapshot(*orphaned).differenceTo(lastPose), 0.0f);
}

// Figures in step take the same placements only when they also stand alike at rest.
TEST_F(FigureWorld, AFigureInStepWithAnotherRestKeepsItsOwnPlacements) {
  GameObject* plain = spawn("templates/stickman.json");
  GameObject* holder = world.CreateObject("Holder");
  // Inactive, so that the head can be moved before the animator takes the parts' rest placements.
  holder->SetActive(false);
  GameObject* longNecked = world.Instantiate(world.assets().prototype("templates/stickman.json"), &holder->transform());
  Transform* head = longNecked->transform().find("Body/Head");
  head->setLocalPosition(head->localPosition() + glm::vec3(0.0f, 0.1f, 0.0f));
  holder->SetActive(true);  // bound now, with the head standing higher
  run(0.3f);
  // Both figures idle in step, so the heads must stay 0.1 apart; taking over the other figure's
  // placements would make this zero.
  const glm::vec3 apart = head->localPosition() - plain->transform().find("Body/Head")->localPosition();
  EXPECT_NEAR(glm::distance(apart, glm::vec3(0.0f, 0.1f, 0.0f)), 0.0f, 1e-6f);
}

TEST_F(FigureWorld, TheChestLidSwingsPastOpenAndSettles) {
  GameObject* chest = spawn("templates/chest.json");
  const Transform* lid = chest->transform().find("Lid");
  chest->GetComponent<Animator>()->Play("Open");
  float widest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    world.step(kFrame);
    // Sampled every frame, because the overshoot is brief and gone by the end. With the lid
    // settling at 110 degrees, some frame must have gone past 112.
    widest = std::max(widest, glm::degrees(glm::angle(lid->localRotation())));
  }
  const float settled = glm::degrees(glm::angle(lid->localRotation()));
  EXPECT_NEAR(settled, 110.0f, 0.5f);
  EXPECT_GT(widest, settled + 2.0f) << "a small bounce past the open angle";
  EXPECT_GT(lid->forward().y, 0.8f) << "the lid points up";
}

}  // namespace

// Figures made in the same frame play in step, so their poses are made once and shared: a figure
// of another kind, or in another state, at the same moment must still get its own pose.
TEST_F(FigureWorld, FiguresInStepEachPoseAsTheyWouldAlone) {
  struct Member {
    const char* templateFile;
    const char* state;
  };
  // The mix holds each way to confuse two poses: the same template in different states, different
  // templates in the same state, and one pair alike in both (the first and the last).
  const std::vector<Member> squad{{"templates/stickman.json", "idle"}, {"templates/giant.json", "idle"},
                                  {"templates/stickman.json", "run"},  {"templates/boss.json", "idle"},
                                  {"templates/giant.json", "run"},     {"templates/stickman.json", "idle"}};
  std::vector<RigSnapshot> alone;
  // One figure at a time, destroyed before the next is spawned, so these reference poses cannot
  // come from sharing.
  for (const Member& m : squad) {
    GameObject* figure = spawn(m.templateFile);
    play(*figure, m.state, 0.35f);
    alone.push_back(snapshot(*figure));
    world.Destroy(figure);
    run(kFrame);
  }
  std::vector<GameObject*> together;
  for (const Member& m : squad) together.push_back(spawn(m.templateFile));
  // All states are asked for before the first step, so the figures are in step, and they run for
  // the same 0.35 s as the references. The match must be exact: sharing may not alter a pose at
  // all.
  for (std::size_t i = 0; i < squad.size(); ++i) together[i]->GetComponent<Animator>()->Play(squad[i].state);
  run(0.35f);
  for (std::size_t i = 0; i < squad.size(); ++i)
    EXPECT_EQ(snapshot(*together[i]).differenceTo(alone[i]), 0.0f) << squad[i].templateFile << " " << squad[i].state;
}
