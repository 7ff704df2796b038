/*
 * Tests when the world calls Awake, OnEnable, Start, Update, OnDisable and OnDestroy, and when
 * destruction takes effect. Recorder writes its calls to the shared journal and counts its
 * updates, and world.step() runs one frame, so a test steps the world and compares both. Small
 * components defined here switch, wake or destroy others from inside their own Update or Awake,
 * which exposes the order within a single pass.
 */
#include <gtest/gtest.h>

#include "tests/platform/core/fixture_components.h"

using namespace engine;
using coretest::journal;
using coretest::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::registerTestTypes();
    // Tests compare the whole journal, which outlives each world, so it has to start empty.
    journal().clear();
  }
  World world{CORE_TEST_ASSETS, 1};
};

TEST_F(Lifecycle, CallsFollowTheDocumentedOrder) {
  GameObject* a = world.CreateObject("a");
  auto* r = a->AddComponent<Recorder>();
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  world.step(1 / 60.f);
  EXPECT_EQ(journal().back(), "a.Start");
  EXPECT_EQ(r->updates, 1) << "Start runs before the first Update of the same frame";
  a->SetActive(false);
  world.Destroy(a);
  // Deactivation already gave OnDisable, so destroying the inactive object adds OnDestroy alone.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"}));
}

// One row of the activation table: the flags set on parent and child before the component is
// added, whether the parent is activated afterwards, and the whole journal that must result.
struct ActivationCase {
  const char* name;
  bool parentActive;
  bool childActive;
  bool activateParentLater;
  std::vector<std::string> expected;
};

class ActivationRules : public Lifecycle, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationRules, CreationWaitsForTheFirstActivation) {
  const ActivationCase& c = GetParam();
  GameObject* parent = world.CreateObject("p");
  GameObject* child = world.CreateObject("c", &parent->transform());
  parent->SetActive(c.parentActive);
  child->SetActive(c.childActive);
  // Added after the flags are set, so Awake and OnEnable come at once only if both objects are
  // active; otherwise they wait for the parent's later activation, if the child itself is active.
  child->AddComponent<Recorder>();
  if (c.activateParentLater) parent->SetActive(true);
  EXPECT_EQ(journal(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ActivationRules,
    ::testing::Values(ActivationCase{"both active", true, true, false, {"c.Awake", "c.OnEnable"}},
                      ActivationCase{"parent inactive", false, true, false, {}},
                      ActivationCase{"parent activated later", false, true, true, {"c.Awake", "c.OnEnable"}},
                      ActivationCase{"child inactive, parent activated", false, false, true, {}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in a test name, so "both active"
      // becomes "both_active". The cast is needed because isalnum is undefined for negative char
      // values.
      for (auto& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(Lifecycle, InactiveObjectsGetNoCalls) {
  GameObject* a = world.CreateObject("a");
  auto* r = a->AddComponent<Recorder>();
  world.step(0.016f);
  a->SetActive(false);
  world.step(0.016f);
  world.step(0.016f);
  EXPECT_EQ(r->updates, 1);
  a->SetActive(true);
  world.step(0.016f);
  // One update before the deactivation and one after the return; the two steps between add none.
  EXPECT_EQ(r->updates, 2);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "a.Awake"), 1);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "a.Start"), 1);
  // Reactivation repeats OnEnable, while Awake and Start happen once in a component's life.
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "a.OnEnable"), 2);
}

TEST_F(Lifecycle, DisablingAComponentStopsItsUpdatesAndCallsOnDisable) {
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  world.step(0.016f);
  r->setEnabled(false);
  world.step(0.016f);
  EXPECT_EQ(r->updates, 1);
  EXPECT_EQ(journal().back(), "a.OnDisable");
}

// A component switched during the update pass by another's Update: one later in creation order
// that was switched on runs in that same pass and one switched off does not; one earlier in order
// waits for the next frame. Every component runs at most once a frame.
class Switcher : public Component {
 public:
  void Update() override {
    ++updates;
    for (Recorder* r : turnOn) r->setEnabled(true);
    for (Recorder* r : turnOff) r->setEnabled(false);
    // Emptied after use, so a request acts in one pass and later frames leave the recorders alone.
    turnOn.clear();
    turnOff.clear();
  }
  std::vector<Recorder*> turnOn, turnOff;
  int updates = 0;
};

TEST_F(Lifecycle, UpdatesSwitchedDuringTheUpdatePassFollowCreationOrder) {
  Recorder* earlier = world.CreateObject("earlier")->AddComponent<Recorder>();
  auto* switcher = world.CreateObject("switcher")->AddComponent<Switcher>();
  Recorder* laterOn = world.CreateObject("laterOn")->AddComponent<Recorder>();
  Recorder* laterOff = world.CreateObject("laterOff")->AddComponent<Recorder>();
  world.step(0.016f);  // everything starts and updates once
  earlier->setEnabled(false);
  laterOn->setEnabled(false);

  // The lists are filled between frames, so the switching happens in the middle of the next pass,
  // at the switcher's own turn.
  switcher->turnOn = {earlier, laterOn};
  switcher->turnOff = {laterOff};
  world.step(0.016f);
  EXPECT_EQ(earlier->updates, 1) << "switched on after its turn in this pass";
  EXPECT_EQ(laterOn->updates, 2) << "switched on before its turn in this pass";
  EXPECT_EQ(laterOff->updates, 1) << "switched off before its turn";
  EXPECT_EQ(switcher->updates, 2);

  world.step(0.016f);
  EXPECT_EQ(earlier->updates, 2);
  EXPECT_EQ(laterOn->updates, 3);
  EXPECT_EQ(laterOff->updates, 1);
}

// An idle component pauses its own updates and is resumed by another: resumed before its turn in
// the pass it runs in that pass, after its turn the next frame; switching it off and on again does
// not resume it, since only it knows whether it has work.
class Idler : public Component {
 public:
  void Update() override {
    ++updates;
    // Work starts at 1, so the first update brings it to 0 and pauses; give(1) buys exactly one
    // more update.
    if (--work <= 0) pauseUpdates();
  }
  void give(int frames) {
    work = frames;
    resumeUpdates();
  }
  int work = 1, updates = 0;
};

class Waker : public Component {
 public:
  void Update() override {
    for (Idler* idler : wake) idler->give(1);
    wake.clear();
  }
  std::vector<Idler*> wake;
};

TEST_F(Lifecycle, PausedUpdatesResumeInCreationOrder) {
  Idler* earlier = world.CreateObject("earlier")->AddComponent<Idler>();
  auto* waker = world.CreateObject("waker")->AddComponent<Waker>();
  Idler* later = world.CreateObject("later")->AddComponent<Idler>();
  world.step(0.016f);  // both run once and pause
  world.step(0.016f);
  EXPECT_EQ(earlier->updates, 1);
  EXPECT_EQ(later->updates, 1);

  // The waker stands between the two idlers in creation order, so one wake reaches one idler after
  // its turn and the other before it.
  waker->wake = {earlier, later};
  world.step(0.016f);
  EXPECT_EQ(earlier->updates, 1) << "resumed after its turn in this pass";
  EXPECT_EQ(later->updates, 2) << "resumed before its turn in this pass";
  world.step(0.016f);
  EXPECT_EQ(earlier->updates, 2);
  EXPECT_EQ(later->updates, 2) << "paused again";

  later->setEnabled(false);
  later->setEnabled(true);
  world.step(0.016f);
  EXPECT_EQ(later->updates, 2) << "still paused after being switched off and on";
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Recorder>();
  Ref<GameObject> ref(a);
  struct Killer : Component {
    Ref<GameObject> victim;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      // On later frames the handle reads as none, so the destroy is asked for once.
      if (!victim) return;
      world().Destroy(victim.get());
      // Records whether the victim still resolves right after Destroy, while the update pass is
      // running.
      sawAliveAfterDestroy = bool(victim);
    }
  };
  auto* killer = world.CreateObject("k")->AddComponent<Killer>();
  killer->victim = a;
  world.step(0.016f);
  EXPECT_TRUE(killer->sawAliveAfterDestroy);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DelayedDestroyCountsDownInEngineTime) {
  Ref<GameObject> a(world.CreateObject("a"));
  world.Destroy(a.get(), 0.5f);
  // 29 steps make about 0.483 s, short of the 0.5 s delay. The two further steps reach about 0.517
  // s, which leaves room for rounding in the summed float steps.
  for (int i = 0; i < 29; ++i) world.step(1 / 60.f);
  EXPECT_TRUE(a);
  world.step(1 / 60.f);
  world.step(1 / 60.f);
  EXPECT_FALSE(a);
}

}  // namespace

namespace {

struct SelfDestroyer : engine::Component {
  bool afterDestroy = false;
  void Awake() override {
    world().Destroy(&gameObject());
    afterDestroy = true;  // this object must still be alive here
  }
};

// No frame is running here, so no end of frame exists to wait for: the destroy must hold off while
// Awake is on the stack and take effect by the time AddComponent is back.
TEST(LifecycleOutsideAFrame, ADestroyAskedForInAwakeWaitsForTheCallToReturn) {
  engine::World world(CORE_TEST_ASSETS, 1);
  engine::GameObject* o = world.CreateObject("dup");
  engine::Ref<engine::GameObject> ref(o);
  // The pointer may refer to a destroyed component from here on, so only the handle is read.
  auto* d = o->AddComponent<SelfDestroyer>();
  (void)d;
  EXPECT_FALSE(ref) << "destroyed once Awake returned";
}

}  // namespace
