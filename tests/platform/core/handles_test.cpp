/*
 * Checks that a Ref reads as none once its target is gone, whether it was destroyed directly,
 * along with its parent or by a scene load. The handles are taken while the targets live, and the
 * destruction happens outside a frame step, so it shows at once.
 */
#include <gtest/gtest.h>

#include "tests/platform/core/fixture_components.h"

using namespace engine;
using coretest::Recorder;

namespace {

class Handles : public ::testing::Test {
 protected:
  void SetUp() override { coretest::registerTestTypes(); }
  World world{CORE_TEST_ASSETS, 1};
};

TEST_F(Handles, ReadAsNoneOnceTheTargetIsDestroyed) {
  GameObject* a = world.CreateObject("a");
  GameObject* child = world.CreateObject("child", &a->transform());
  Ref<GameObject> objectRef(a);
  Ref<Recorder> componentRef(child->AddComponent<Recorder>());
  Ref<Transform> transformRef(&child->transform());
  world.Destroy(a);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef) << "children go with their parent";
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(componentRef.get(), nullptr);
}

TEST_F(Handles, AReusedSlotDoesNotReviveAnOldHandle) {
  Ref<GameObject> old(world.CreateObject("old"));
  world.Destroy(old.get());
  // Several creations give the world the chance to reuse the freed slot; the old handle must not
  // resolve to the newcomer.
  for (int i = 0; i < 4; ++i) world.CreateObject("new");
  EXPECT_FALSE(old);
}

TEST_F(Handles, SceneLoadDestroysSceneObjectsButKeepsPersistentOnes) {
  world.LoadSceneNow(0);
  Ref<GameObject> sceneObject(world.Find("Road/Gate"));
  ASSERT_TRUE(sceneObject);
  GameObject* keeper = world.CreateObject("Keeper");
  // Has to come before the second load, which clears what is not marked persistent.
  world.DontDestroyOnLoad(*keeper);
  Ref<GameObject> keptRef(keeper);
  world.LoadSceneNow(1);
  EXPECT_FALSE(sceneObject);
  EXPECT_TRUE(keptRef);
  EXPECT_NE(world.Find("Other"), nullptr);
  EXPECT_EQ(world.persistentRoots().front(), keeper) << "persistent objects come first in hierarchy order";
}

}  // namespace
