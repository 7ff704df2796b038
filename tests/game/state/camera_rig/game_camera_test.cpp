/*
 * Checks how a GameCamera rig chooses which of its virtual cameras is active, and what the shipped
 * rig template shows in each view. Most tests build a rig from a list of names, call SwapCamera
 * and compare the active flags in the order of vCameras. Choosing the treasure view also points
 * the camera at index 3 at the object tagged Treasure, if both exist. The template test works one
 * level higher: it steps the world so that the CameraBrain follows the active camera, then reads
 * the brain's position and direction.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/camera_rig/game_camera.h"
#include "game/state/camera_rig/register.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/world.h"
#include "platform/scene/register.h"

using namespace engine;
using game::GameCamera;

namespace {

class CameraRig : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before each test, so registering the same types again in one process has to work. The
    // template test needs the types registered to build its components from the asset.
    registerSceneTypes();
    registerCameraTypes();
    game::registerGameCameraTypes();
  }

  // A rig whose vCameras are new camera objects of these names, in order.
  GameCamera* makeRig(const std::vector<std::string>& names) {
    GameObject* root = world.CreateObject("Rig");
    auto* rig = root->AddComponent<GameCamera>();
    for (const std::string& name : names)
      rig->vCameras.push_back(world.CreateObject(name, &root->transform())->AddComponent<VirtualCamera>());
    return rig;
  }

  // One flag per camera in rig order, read from the object's own active state, so that expected
  // values can be written as a plain list.
  static std::vector<bool> activeFlags(const GameCamera& rig) {
    std::vector<bool> flags;
    for (const auto& camera : rig.vCameras) flags.push_back(camera->gameObject().activeSelf());
    return flags;
  }

  World world{SQUADGUN_ASSET_DIR, 1};
};

// The order matters: TreasureCamera stands at index 3, the place that the treasure view retargets.
const std::vector<std::string> kRunViews{"StartCamera", "RunCamera", "BonusCamera", "TreasureCamera", "VictoryCamera"};

// The flags in active are the expected result, one for each entry of cameras and in the same
// order.
struct SwapCase {
  const char* name;
  std::vector<std::string> cameras;
  std::string shown;
  std::vector<bool> active;
};

class Swapping : public CameraRig, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(Swapping, ActivatesExactlyTheCamerasOfThatName) {
  GameCamera* rig = makeRig(GetParam().cameras);
  rig->SwapCamera(GetParam().shown);
  EXPECT_EQ(activeFlags(*rig), GetParam().active);
}

// Names are compared whole and with case. Two cameras that share the name both come on, and a name
// that matches none leaves the rig with no active camera.
INSTANTIATE_TEST_SUITE_P(
    Table, Swapping,
    ::testing::Values(SwapCase{"OneMatch", kRunViews, "RunCamera", {false, true, false, false, false}},
                      SwapCase{"NoMatchDeactivatesAll", kRunViews, "NoSuchCamera", {false, false, false, false, false}},
                      SwapCase{"CaseMatters", kRunViews, "runcamera", {false, false, false, false, false}},
                      SwapCase{"SameNameBothActivated", {"StartCamera", "RunCamera", "RunCamera"}, "RunCamera", {false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRig, TheFirstFrameShowsTheStartCamera) {
  GameCamera* rig = makeRig(kRunViews);
  // No SwapCamera call is made: the rig picks the start view by itself during its first frame.
  world.step(1 / 60.f);
  EXPECT_EQ(activeFlags(*rig), (std::vector<bool>{true, false, false, false, false}));
}

// The name decides which camera is activated, the index which one is retargeted. Here
// TreasureCamera at 1 comes on while RunCamera at 3 gets the chest. The chest is found by its tag,
// and the untagged decoy is passed over.
TEST_F(CameraRig, TreasureRetargetsTheCameraAtIndexThreeWhereverTheTreasureCameraIs) {
  GameCamera* rig = makeRig({"StartCamera", "TreasureCamera", "BonusCamera", "RunCamera"});
  world.CreateObject("Decoy");
  GameObject* chest = world.CreateObject("Chest");
  chest->setTag("Treasure");
  rig->SwapCamera("TreasureCamera");
  EXPECT_EQ(activeFlags(*rig), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(rig->vCameras[3]->follow.get(), &chest->transform());
  EXPECT_EQ(rig->vCameras[3]->lookAt.get(), &chest->transform());
  EXPECT_FALSE(rig->vCameras[1]->follow) << "only index 3 is retargeted";
}

TEST_F(CameraRig, TreasureWithoutAChestOrAFourthCameraChangesOnlyTheActivation) {
  GameCamera* rig = makeRig(kRunViews);
  GameObject* player = world.CreateObject("Player");
  // Gives the camera a target beforehand, so that a swap without a chest would show if it cleared
  // or replaced it.
  rig->vCameras[3]->follow = &player->transform();
  rig->SwapCamera("TreasureCamera");
  EXPECT_EQ(rig->vCameras[3]->follow.get(), &player->transform());
  // The second half turns the case round: a chest exists, but with two cameras there is no index 3
  // to retarget.
  GameCamera* shortRig = makeRig({"StartCamera", "TreasureCamera"});
  world.CreateObject("Chest")->setTag("Treasure");
  shortRig->SwapCamera("TreasureCamera");
  EXPECT_EQ(activeFlags(*shortRig), (std::vector<bool>{false, true}));
}

// The rig template: five views around a squad at the origin running along +Z.
TEST_F(CameraRig, TheTemplateFramesTheSquadFromEachView) {
  GameObject* player = world.CreateObject("Player");
  GameObject* chest = world.CreateObject("Chest");
  chest->setTag("Treasure");
  // At z 120 the chest is far from the other views, so a camera within 10 units of it must have
  // moved there.
  chest->transform().setPosition({0, 0, 120});
  GameObject* rigObject = world.Instantiate(world.assets().prototype("templates/camera_rig.json"));
  auto* rig = rigObject->GetComponent<GameCamera>();
  auto* brain = rigObject->GetComponentInChildren<CameraBrain>();
  ASSERT_TRUE(rig && brain);
  ASSERT_EQ(rig->vCameras.size(), 5u);
  EXPECT_EQ(rig->vCameras[3]->gameObject().name(), "TreasureCamera");

  // Swaps the view and runs 120 frames, two seconds, so that the brain has finished its move
  // before its position is returned. The check inside is an EXPECT because a fatal ASSERT cannot
  // be used in a function that returns a value.
  auto settle = [&](const std::string& view) {
    rig->SwapCamera(view);
    for (int i = 0; i < 120; ++i) world.step(1 / 60.f);
    EXPECT_EQ(brain->LiveCamera(), view);
    return brain->transform().position();
  };
  world.step(1 / 60.f);
  EXPECT_EQ(brain->LiveCamera(), "StartCamera");
  const glm::vec3 start = brain->transform().position();
  EXPECT_LT(start.z, 0.0f) << "the start view stands behind the squad";
  EXPECT_GT(brain->transform().forward().z, 0.5f) << "and looks down the road ahead";
  const glm::vec3 run = settle("RunCamera");
  EXPECT_LT(run.z, 0.0f);
  EXPECT_GT(run.y, 2.0f);
  EXPECT_GT(brain->transform().forward().z, 0.5f) << "the run view looks down the road";
  const glm::vec3 bonus = settle("BonusCamera");
  EXPECT_GT(bonus.y, run.y);
  EXPECT_LT(bonus.z, run.z);
  // The call to settle moves the brain, so the direction read on the next line belongs to the
  // victory view. Keep the two together and in this order.
  EXPECT_GT(settle("VictoryCamera").z, 0.0f);
  EXPECT_LT(brain->transform().forward().z, 0.0f) << "the victory view looks back at the squad";
  EXPECT_LT(glm::distance(settle("TreasureCamera"), chest->transform().position()), 10.0f);
  EXPECT_EQ(player->transform().position(), glm::vec3(0.0f));
}

}  // namespace
