// Calls by reflected type and method name: the first active component of the type is called;
// no such component, or a method its type does not reflect, skips the call.
#include <gtest/gtest.h>

#include "framework/events/call_by_type_name.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace {

class Counter : public engine::Component {
 public:
  static constexpr const char* TypeName = "EventsTestCounter";
  static void Reflect(engine::TypeBuilder<Counter>& t) { t.method("Add", &Counter::Add); }
  void Add(int n) { total += n; }
  int total = 0;
};

class CallByTypeName : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerType<Counter>();
    hidden = world.CreateObject("Hidden")->AddComponent<Counter>();
    hidden->gameObject().SetActive(false);
    shown = world.CreateObject("Shown")->AddComponent<Counter>();
  }
  engine::World world{".", 1};
  Counter* hidden = nullptr;
  Counter* shown = nullptr;
};

TEST_F(CallByTypeName, TheFirstActiveComponentOfTheTypeIsCalled) {
  EXPECT_TRUE(Quorvane::CallFirstOfTypeName(world, "EventsTestCounter", "Add", nlohmann::json::array({3})));
  EXPECT_EQ(shown->total, 3);
  EXPECT_EQ(hidden->total, 0);
}

TEST_F(CallByTypeName, OneBelowAHiddenOrDestroyedObjectIsPassedOverForTheNextInHierarchyOrder) {
  auto* underHidden = world.CreateObject("Child", &hidden->gameObject().transform())->AddComponent<Counter>();
  world.CreateObject("Child", &shown->gameObject().transform())->AddComponent<Counter>();
  auto* later = world.CreateObject("Later")->AddComponent<Counter>();
  // Outside a frame the object and its child are destroyed at once: neither may be read after.
  world.Destroy(&shown->gameObject());
  EXPECT_TRUE(Quorvane::CallFirstOfTypeName(world, "EventsTestCounter", "Add", nlohmann::json::array({3})));
  EXPECT_EQ(underHidden->total, 0);
  EXPECT_EQ(later->total, 3);
}

TEST_F(CallByTypeName, AnUnknownTypeIsSkipped) {
  EXPECT_FALSE(Quorvane::CallFirstOfTypeName(world, "NoSuchType", "Add", nlohmann::json::array({3})));
}

TEST_F(CallByTypeName, AMethodTheTypeDoesNotReflectIsSkippedNotAsserted) {
  EXPECT_FALSE(Quorvane::CallFirstOfTypeName(world, "EventsTestCounter", "Collect", nlohmann::json::array({1, 2, 3})));
  EXPECT_FALSE(Quorvane::CallFirstOfTypeName(world, "EventsTestCounter", "Add", nlohmann::json::array({1, 2})))
      << "the right name with the wrong number of arguments";
  EXPECT_EQ(shown->total, 0);
}

}  // namespace
