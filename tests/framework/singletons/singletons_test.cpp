/*
 * Checks how two kinds of single-instance component fill, keep and lose their slot as scenes load,
 * objects are destroyed and lookups come before creation. TestKeeper outlives a scene reload,
 * while TestLocal goes with its scene; ExistsProbe samples TestLocal's slot from its own Awake.
 * Tests act on a world of their own and read the outcome through the static Instance and Exists
 * calls and the world's warning events. The slot has to be empty when a test begins, since one
 * test expects null straight away.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/singletons/mono_singleton.h"
#include "framework/singletons/singleton_component.h"
#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"

namespace {

// A manager kept for the whole application, with an in-memory value.
class TestKeeper : public Quorvane::MonoSingleton<TestKeeper> {
 public:
  static constexpr const char* TypeName = "TestKeeper";
  static void Reflect(engine::TypeBuilder<TestKeeper>& t) { t.state("value", &TestKeeper::value); }
  int value = 0;
};

// A manager that belongs to one scene.
class TestLocal : public Quorvane::SingletonComponent<TestLocal> {
 public:
  static constexpr const char* TypeName = "TestLocal";
  static void Reflect(engine::TypeBuilder<TestLocal>& t) {}
};

// Created before TestLocal in its scene: notes whether a TestLocal was registered at that moment.
class ExistsProbe : public engine::Component {
 public:
  static constexpr const char* TypeName = "ExistsProbe";
  static void Reflect(engine::TypeBuilder<ExistsProbe>& t) {}
  void Awake() override { localExisted = TestLocal::Exists(); }
  // Starts as true, so a false reading can only come from an Awake that ran and found the slot
  // empty.
  bool localExisted = true;
};

// Returns the details of the warning events in the order they were raised, or an empty list when
// there were none.
std::vector<std::string> warningsOf(engine::World& world) {
  std::vector<std::string> lines;
  for (const auto& e : world.events().peek())
    if (e.kind == "warning") lines.push_back(e.detail);
  return lines;
}

class Singletons : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::installLogging(false);
    engine::registerType<TestKeeper>();
    engine::registerType<TestLocal>();
    engine::registerType<ExistsProbe>();
  }
  engine::World world{SINGLETON_TEST_ASSETS, 1};
};

TEST_F(Singletons, ReloadKeepsTheFirstPersistentInstanceAndDestroysTheCopy) {
  world.LoadSceneNow(0);
  TestKeeper* first = TestKeeper::Instance();
  ASSERT_NE(first, nullptr);
  // Marks the first instance: a copy made by the reload would hold the initial 0.
  first->value = 42;
  world.step(1 / 60.f);

  world.LoadScene(0);
  // LoadScene is followed by a step, unlike LoadSceneNow, so the reload and the removal of the
  // duplicate are over before the keepers are counted.
  world.step(1 / 60.f);

  std::vector<TestKeeper*> keepers;
  world.FindObjectsOfType(keepers, true);
  ASSERT_EQ(keepers.size(), 1u);
  EXPECT_EQ(keepers[0], first);
  EXPECT_EQ(TestKeeper::Instance(), first);
  EXPECT_EQ(first->value, 42);
  EXPECT_EQ(first->gameObject().home(), engine::ObjectHome::Persistent);
  EXPECT_TRUE(warningsOf(world).empty()) << "a duplicate is destroyed silently";
}

TEST_F(Singletons, MonoExistsLooksUpAnUnregisteredObjectAndFillsTheSlot) {
  engine::GameObject* holder = world.CreateObject("Holder");
  holder->SetActive(false);
  TestKeeper* keeper = holder->AddComponent<TestKeeper>();  // no creation call while inactive
  EXPECT_FALSE(TestKeeper::Exists()) << "inactive objects are not found";
  {
    engine::World::LifecycleHold hold(world);
    holder->SetActive(true);  // active, but its creation step has not run
  }
  EXPECT_TRUE(TestKeeper::Exists());
  EXPECT_EQ(TestKeeper::Instance(), keeper);
  // The persistent home comes with the creation step, which has not run here; filling the slot by
  // lookup leaves the object in its scene.
  EXPECT_EQ(holder->home(), engine::ObjectHome::Scene) << "a lookup does not make the object persistent";
}

TEST_F(Singletons, ComponentInstanceFindsItsObjectBeforeItsCreationStep) {
  engine::GameObject* holder = world.CreateObject("Holder");
  TestLocal* local = nullptr;
  {
    // The hold puts off the creation step that would register the component. Ending the block does
    // not run that step, as the Exists check just after it shows.
    engine::World::LifecycleHold hold(world);
    local = holder->AddComponent<TestLocal>();
  }
  EXPECT_FALSE(TestLocal::Exists()) << "Exists makes no lookup";
  // Unlike Exists, Instance searches the world and stores what it finds, which is why Exists turns
  // true on the next line.
  EXPECT_EQ(TestLocal::Instance(), local);
  EXPECT_TRUE(TestLocal::Exists());
  EXPECT_TRUE(warningsOf(world).empty());
}

TEST_F(Singletons, ComponentSlotEmptiesWithItsSceneAndRefillsFromTheNext) {
  world.LoadSceneNow(1);
  TestLocal* first = TestLocal::Instance();
  ASSERT_NE(first, nullptr);

  world.LoadSceneNow(1);
  // The probe wakes before the new TestLocal, so it sees the gap between the two scenes. A slot
  // still holding the old instance would read as true.
  EXPECT_FALSE(world.FindObjectOfType<ExistsProbe>()->localExisted) << "empty until the next scene's object is created";
  EXPECT_TRUE(TestLocal::Exists());
  EXPECT_NE(TestLocal::Instance(), first) << "the next scene's object registered itself";
  EXPECT_EQ(TestLocal::Instance()->gameObject().home(), engine::ObjectHome::Scene);
}

TEST_F(Singletons, ComponentExistsIsFalseOnceItsObjectIsGone) {
  world.LoadSceneNow(1);
  ASSERT_TRUE(TestLocal::Exists());
  // No step follows, so Exists must turn false as soon as Destroy is called.
  world.Destroy(&TestLocal::Instance()->gameObject());
  EXPECT_FALSE(TestLocal::Exists());
}

TEST_F(Singletons, ComponentInstanceWithNoObjectWarnsAndReturnsNone) {
  EXPECT_EQ(TestLocal::Instance(), nullptr);
  EXPECT_EQ(warningsOf(world),
            std::vector<std::string>{"[SingletonComponent] Returning null instance for component of type TestLocal."});
}

TEST_F(Singletons, SecondComponentIsReportedAndLeftUnregistered) {
  world.LoadSceneNow(2);
  EXPECT_EQ(TestLocal::Instance()->gameObject().name(), "First");
  // This differs from the persistent kind, whose duplicate is destroyed without a warning: here
  // the first one keeps the slot and the second lives on beside it.
  EXPECT_NE(world.Find("Second"), nullptr) << "the second object is not destroyed";
  EXPECT_EQ(warningsOf(world), std::vector<std::string>{"[SingletonComponent] Instance already set for type TestLocal"});
}

}  // namespace
