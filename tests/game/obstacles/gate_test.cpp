// Arithmetic gates: the number drawn by level, and only the first side touched acts, once.
#include <string>

#include "game/obstacles/gate_child.h"
#include "game/obstacles/gate_number.h"
#include "game/obstacles/gate_operation.h"
#include "platform/core/transform.h"
#include "platform/scene/label3d.h"
#include "platform/scene/mesh_renderer.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

struct LevelRange {
  int level;
  int min;
  int max;
};

class GateNumberTest : public ::testing::TestWithParam<LevelRange> {};

TEST_P(GateNumberTest, RangeFollowsTheStoredLevel) {
  const game::GateNumberRange range = game::GateNumberRangeForLevel(GetParam().level);
  EXPECT_EQ(range.min, GetParam().min);
  EXPECT_EQ(range.max, GetParam().max);
}

INSTANTIATE_TEST_SUITE_P(Levels, GateNumberTest,
                         ::testing::Values(LevelRange{0, 1, 4}, LevelRange{9, 1, 4}, LevelRange{10, 5, 19},
                                           LevelRange{11, 2, 9}, LevelRange{29, 2, 9}, LevelRange{30, 5, 19},
                                           LevelRange{31, 3, 14}, LevelRange{49, 3, 14}, LevelRange{50, 5, 19},
                                           LevelRange{400, 5, 19}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

class GateTest : public ObstacleTest {
 protected:
  engine::GameObject& side(engine::GameObject& gate, const char* name) {
    return gate.transform().find(name)->gameObject();
  }
};

TEST_F(GateTest, SidesDrawWithinTheLevelsRangeAndShowSignAndColour) {
  game->SetLevel(10);
  engine::GameObject& gate = spawn("gate");
  step();
  auto& plus = part<game::GateChild>(side(gate, "Left"));
  auto& minus = part<game::GateChild>(side(gate, "Right"));
  for (game::GateChild* child : {&plus, &minus}) {
    EXPECT_GE(child->number, 5);
    EXPECT_LE(child->number, 19);
  }
  EXPECT_EQ(plus.textNumber->text(), "+" + std::to_string(plus.number));
  EXPECT_EQ(minus.textNumber->text(), "-" + std::to_string(minus.number));
  const auto& gateOp = part<game::GateOperation>(gate);
  EXPECT_EQ(plus.meshRenderer->color(), gateOp.GetMaterial(1));
  EXPECT_EQ(minus.meshRenderer->color(), gateOp.GetMaterial(2));
}

TEST_F(GateTest, OnlyTheFirstSideTouchedActsAndOnlyOnce) {
  engine::GameObject& gate = spawn("gate");
  step();
  auto& plus = part<game::GateChild>(side(gate, "Left"));
  plus.number = 4;
  touch(side(gate, "Left"));
  touch(side(gate, "Right"));
  touch(side(gate, "Left"));
  EXPECT_EQ(squad->StickmanNumb(), 5);
  EXPECT_FALSE(part<game::GateOperation>(gate).IsActive());
  EXPECT_EQ(plus.meshRenderer->color(), part<game::GateOperation>(gate).GetMaterial(0));
}

TEST_F(GateTest, SubtractionMakesEveryCallEvenPastTheSquadsSize) {
  growSquadTo(3);
  engine::GameObject& gate = spawn("gate");
  step();
  part<game::GateChild>(side(gate, "Right")).number = 7;
  touch(side(gate, "Right"));
  EXPECT_EQ(squad->StickmanNumb(), 0);
  EXPECT_FALSE(squad->GameRun);
}

TEST_F(GateTest, TheSquadRunningThroughTheGateTriggersIt) {
  engine::GameObject& gate = spawn("gate", glm::vec3(0, 0, 5));
  step();
  part<game::GateChild>(side(gate, "Left")).number = 2;
  squad->transform().setPosition(glm::vec3(-3, 1, 5));
  step(2);
  EXPECT_EQ(squad->StickmanNumb(), 3);
}

}  // namespace
}  // namespace obstacles_test
