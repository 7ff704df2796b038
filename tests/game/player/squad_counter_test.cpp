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

struct LeanCase {
  const char* name;
  int extraStickmen;  // 0: the lone stickman shows; 2: the first gun
  float shownX;       // where the count and the shadow stand, the squad at x = 4
};

class ShownFigure : public SquadCounterTest, public ::testing::WithParamInterface<LeanCase> {};

// The count and the shadow go with the figure on show: the gun model, which leans back towards the
// road's middle, or the lone stickman at the squad's own place.
TEST_P(ShownFigure, TheCountAndTheShadowStandWithTheFigureAtTheRoadsEdge) {
  const LeanCase c = GetParam();
  squad->StartRun();
  grow(c.extraStickmen);
  squad->gunLean = 0.5f;
  squad->transform().setPosition({4.0f, 0.0f, 0.0f});
  step();
  ASSERT_EQ(squad->mainPlayer->activeSelf(), c.extraStickmen == 0) << "the lone stickman shows without a gun";
  EXPECT_FLOAT_EQ(counter->countLabel->transform().position().x, c.shownX);
  EXPECT_FLOAT_EQ(counter->popLabel->transform().position().x, c.shownX);
  ASSERT_TRUE(squad->shadow.get()) << "the squad template names its shadow";
  EXPECT_FLOAT_EQ(squad->shadow->position().x, c.shownX) << "the shadow lies under the figure";
}

INSTANTIATE_TEST_SUITE_P(Figures, ShownFigure, ::testing::Values(LeanCase{"GunModel", 2, 2.0f}, LeanCase{"LoneStickman", 0, 4.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace player_test
