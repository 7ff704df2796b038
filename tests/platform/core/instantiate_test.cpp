/*
 * Tests Instantiate on trees built in code and on a prototype loaded from data. References that
 * point into the copied tree must lead to the matching object in the copy, and references that
 * leave it must keep their target. The journal shows which lifecycle calls the copying caused.
 */
#include <gtest/gtest.h>

#include "platform/core/asset_library.h"
#include "tests/platform/core/fixture_components.h"

using namespace engine;
using coretest::Recorder;

namespace {

class Instantiating : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::registerTestTypes();
    // The journal is shared by the whole process, and the tests compare it exactly, so entries of
    // earlier tests must go.
    coretest::journal().clear();
  }
  World world{CORE_TEST_ASSETS, 1};
};

TEST_F(Instantiating, ReferencesInsideTheTreeFollowTheCopyAndOutsideOnesStay) {
  GameObject* outside = world.CreateObject("outside");
  GameObject* root = world.CreateObject("root");
  GameObject* inner = world.CreateObject("inner", &root->transform());
  auto* r = root->AddComponent<Recorder>();
  // One reference into the tree and one out of it: the copy must redirect target and leave peer as
  // it is.
  r->target = inner;
  r->peer = outside->AddComponent<Recorder>();
  r->speed = 9;
  inner->transform().setLocalPosition({1, 2, 3});

  GameObject* parent = world.CreateObject("parent");
  parent->transform().setPosition({0, 0, 100});
  GameObject* copy = world.Instantiate(*root, &parent->transform());
  auto* rc = copy->GetComponent<Recorder>();
  ASSERT_NE(rc, nullptr);
  EXPECT_EQ(rc->speed, 9);
  EXPECT_EQ(rc->target.get(), &copy->transform().child(0)->gameObject());
  EXPECT_NE(rc->target.get(), inner);
  EXPECT_EQ(rc->peer.get(), outside->GetComponent<Recorder>());
  // The child keeps its local (1, 2, 3) and the new parent stands at z = 100, which gives z = 103.
  EXPECT_EQ(copy->transform().child(0)->position(), glm::vec3(1, 2, 103)) << "local values kept under the new parent";
}

TEST_F(Instantiating, TemplatesAreInertUntilCopied) {
  GameObject& prototype = world.assets().prototype("templates/pair.json");
  EXPECT_TRUE(coretest::journal().empty()) << "a template never gets lifecycle calls";
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr) << "nor is it found by lookups";
  GameObject* copy = world.Instantiate(prototype);
  EXPECT_EQ(coretest::journal(), (std::vector<std::string>{"Pair.Awake", "Pair.OnEnable"}))
      << "the inactive child waits for its activation";
  auto* rc = copy->GetComponent<Recorder>();
  EXPECT_EQ(rc->target.get(), &copy->transform().child(0)->gameObject());
}

TEST_F(Instantiating, TwentyObjectTreeCopiesEveryObjectAndComponent) {
  GameObject* root = world.CreateObject("root");
  Transform* at = &root->transform();
  for (int i = 0; i < 19; ++i) {
    GameObject* o = world.CreateObject("n" + std::to_string(i), at);
    o->AddComponent<Recorder>()->speed = i;
    // Objects 0, 3, 6 and so on become the parent of those after them, so the tree is a deep chain
    // with siblings: n1, n2 and n3 hang below n0, and n4 below n3.
    if (i % 3 == 0) at = &o->transform();
  }
  const std::size_t before = world.objectCount();
  GameObject* copy = world.Instantiate(*root);
  // Nineteen objects from the loop and the root.
  EXPECT_EQ(world.objectCount(), before + 20);
  std::vector<Recorder*> originals, copies;
  root->GetComponentsInChildren(originals);
  copy->GetComponentsInChildren(copies);
  ASSERT_EQ(originals.size(), copies.size());
  // Each original has its own speed, so equal values index by index also show that the copy keeps
  // the hierarchy order.
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i]->speed, originals[i]->speed);
}

}  // namespace
