// Finding the squad the flow drives: the same answer as a walk of the hierarchy, whether or not
// its owner enrolled itself.
#include <gtest/gtest.h>

#include "game/state/run_parts.h"
#include "platform/core/world.h"

namespace {

// Is both the component and the squad interface, so one object is what gets enrolled, what the
// lookup returns and what the tests compare by pointer.
class FakeSquad : public engine::Component, public game::RunSquad {
 public:
  static constexpr const char* TypeName = "FakeSquad";
  void Awake() override {
    if (enrols) game::EnrolRunSquad(*this, *this);
  }
  void StartRun() override {}
  void Rush() override {}
  void IncreaseStickman() override {}
  void DecreaseStickman() override {}
  // Read once, in Awake, so a change after waking has no effect.
  bool enrols = true;
};

class FindingTheSquad : public ::testing::Test {
 protected:
  FakeSquad* squad(const char* name, bool enrols = true) {
    engine::GameObject* o = world.CreateObject(name);
    // The hold is taken before AddComponent so that enrols can be set before Awake reads it. The
    // squad stays asleep until a test calls awaken().
    engine::World::LifecycleHold hold(world);
    auto* s = o->AddComponent<FakeSquad>();
    s->enrols = enrols;
    return s;
  }
  void awaken(FakeSquad* s) { world.activateTree(s->gameObject()); }
  game::RunSquad* found() { return game::FindRunSquad(world); }

  engine::World world{SQUADGUN_ASSET_DIR, 1};
};

TEST_F(FindingTheSquad, IsTheOneInPlayAndNoneOnceItLeaves) {
  FakeSquad* a = squad("a");
  awaken(a);
  EXPECT_EQ(found(), a);
  a->gameObject().SetActive(false);
  EXPECT_EQ(found(), nullptr) << "hidden";
  a->gameObject().SetActive(true);
  // Destroy must hide the squad from the lookup at once; the step after it covers the time when
  // the object is really gone.
  world.Destroy(&a->gameObject());
  EXPECT_EQ(found(), nullptr) << "being destroyed";
  world.step(1 / 60.f);
  EXPECT_EQ(found(), nullptr) << "gone";
}

TEST_F(FindingTheSquad, OfSeveralInPlayIsTheFirstInHierarchyOrder) {
  FakeSquad* first = squad("first");
  FakeSquad* second = squad("second");
  FakeSquad* third = squad("third");
  // Waking order differs from creation order: taking the first enrolled would give second, and
  // taking the last would give third.
  for (FakeSquad* s : {second, first, third}) awaken(s);  // enrolled neither first nor last
  EXPECT_EQ(found(), first);
  first->gameObject().SetActive(false);
  third->gameObject().SetActive(false);
  EXPECT_EQ(found(), second);
}

TEST_F(FindingTheSquad, FindsOneThatIsNotAwakeOrNeverEnrolled) {
  FakeSquad* waiting = squad("waiting");
  EXPECT_EQ(found(), waiting) << "active, under a load that has not woken it yet";
  FakeSquad* plain = squad("plain", false);
  // With the other squad on its way out, only one that never enrolled is left, so the answer has
  // to come from the hierarchy.
  world.Destroy(&waiting->gameObject());
  awaken(plain);
  EXPECT_EQ(found(), plain);
}

}  // namespace
