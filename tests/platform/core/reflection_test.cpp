/*
 * Tests the reflected view of Recorder: its methods are invoked with JSON arguments, and its
 * fields are read and written as JSON through the TypeInfo of a live component. The world's value
 * context goes along with each call that converts JSON into engine values.
 */
#include <gtest/gtest.h>

#include "platform/core/data_error.h"
#include "tests/platform/core/fixture_components.h"

using namespace engine;
using coretest::Recorder;

namespace {

class Reflection : public ::testing::Test {
 protected:
  void SetUp() override { coretest::registerTestTypes(); }
  World world{CORE_TEST_ASSETS, 1};
};

TEST_F(Reflection, MethodsTakeConvertedArgumentsAndReturnOutParameters) {
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  const TypeInfo& t = r->type();
  EXPECT_EQ(t.findMethod("Add")->invoke(r, Json::array({2, 3}), world.valueContext()).result, 5);
  MethodResult split = t.findMethod("Split")->invoke(r, Json::array({7}), world.valueContext());
  EXPECT_EQ(split.result, true);
  // Split(7) gives half = 7 / 2 = 3 and rest = 7 - 3 = 4, listed in parameter order; its return
  // value is true because 7 > 0.
  EXPECT_EQ(split.out, (std::vector<Json>{3, 4}));
  // Too few arguments and an argument of the wrong type both throw.
  EXPECT_THROW(t.findMethod("Add")->invoke(r, Json::array({1}), world.valueContext()), ArgumentError);
  EXPECT_THROW(t.findMethod("Add")->invoke(r, Json::array({1, "x"}), world.valueContext()), ArgumentError);
}

TEST_F(Reflection, FieldsReadAndWriteAndStateIsReadOnly) {
  GameObject* other = world.CreateObject("other");
  auto* r = world.CreateObject("a")->AddComponent<Recorder>();
  r->target = other;
  const TypeInfo& t = r->type();
  // The form read differs from the form written: a read gives the object's name and active flag,
  // while set takes a "ref" by name.
  EXPECT_EQ(t.findField("target")->get(r), (Json{{"object", "other"}, {"active", true}}));
  t.findField("speed")->set(r, 12, world.valueContext(), "");
  EXPECT_EQ(r->speed, 12);
  EXPECT_FALSE(t.findField("updates")->writable);
  t.findField("target")->set(r, Json{{"ref", "other"}}, world.valueContext(), "");
  EXPECT_EQ(r->target.get(), other);
  world.Destroy(other);
  EXPECT_TRUE(t.findField("target")->get(r).is_null()) << "a destroyed target shows as null";
}

}  // namespace
