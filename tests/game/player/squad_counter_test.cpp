// The count over the squad's gun and the "+N" of each gain, on the squad template.
#include "game/player/squad_counter.h"
#include "platform/core/asset_library.h"
#include "platform/scene/label3d.h"
#include "tests/game/player/squad_fixture.h"

namespace player_test {
namespace {

class SquadCounterTest : public SquadTest {
 protected:
  void SetUp() override {
    SquadTest::SetUp();
    engine::GameObject* object = world.Instantiate(world.assets().prototype("templates/player/squad.json"));
    squad = object->GetComponent<game::PlayerController>();
    counter = object->GetComponent<game::SquadCounter>();
    ASSERT_TRUE(squad && counter && counter->countLabel && counter->popLabel);
    step();
  }
  std::string count() const { return counter->countLabel->text(); }
  std::string pop() const { return counter->popLabel->text(); }
  void grow(int n) {
    for (int i = 0; i < n; ++i) squad->IncreaseStickman();
  }

  game::SquadCounter* counter = nullptr;
};

TEST_F(SquadCounterTest, ShowsTheCountOnlyWhileTheRunGoes) {
  EXPECT_EQ(count(), "") << "before the run";
  squad->StartRun();
  step();
  EXPECT_EQ(count(), "1");
  grow(2);
  step();
  EXPECT_EQ(count(), "3");
  squad->DecreaseStickman();
  step();
  EXPECT_EQ(count(), "2");
  EXPECT_EQ(pop(), "+2") << "a loss shows no pop of its own";
  squad->GameRun = false;
  step();
  EXPECT_EQ(count(), "") << "after the run";
}

TEST_F(SquadCounterTest, AGainPopsOnceRisesFadesAndGoes) {
  squad->StartRun();
  step();
  EXPECT_EQ(pop(), "") << "the starting squad is no gain";
  grow(4);  // a gate's +4 in one frame
  step();
  EXPECT_EQ(pop(), "+4");
  const float startY = counter->popLabel->offset.y;
  grow(1);  // more at once adds up
  step();
  EXPECT_EQ(pop(), "+5");
  stepSeconds(counter->popSeconds * 0.6f);
  EXPECT_GT(counter->popLabel->offset.y, startY) << "it rises";
  EXPECT_LT(counter->popLabel->color.a, 1.0f) << "and fades";
  stepSeconds(counter->popSeconds);
  EXPECT_EQ(pop(), "") << "then goes";
  grow(2);  // a later pickup pops anew
  step();
  EXPECT_EQ(pop(), "+2");
}

// The count and the shadow go with the gun model, which leans back towards the road's middle.
TEST_F(SquadCounterTest, StandsOverTheGunModelAtTheRoadsEdge) {
  squad->StartRun();
  squad->gunLean = 0.5f;
  squad->transform().setPosition({4.0f, 0.0f, 0.0f});
  step();
  EXPECT_FLOAT_EQ(counter->countLabel->transform().position().x, 2.0f);
  EXPECT_FLOAT_EQ(counter->popLabel->transform().position().x, 2.0f);
  ASSERT_TRUE(squad->shadow.get()) << "the squad template names its shadow";
  EXPECT_FLOAT_EQ(squad->shadow->position().x, 2.0f) << "the shadow lies under the model";
}

}  // namespace
}  // namespace player_test
