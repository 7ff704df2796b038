// A giant or boss shot down in front of the running squad leaves the road before the squad gets
// there: no visible part of it is ever where the squad is, and it is gone soon after.
#include <cmath>
#include <string>
#include <vector>

#include "game/obstacles/boss_enemy.h"
#include "game/obstacles/giant_escaping.h"
#include "platform/core/transform.h"
#include "platform/scene/mesh_renderer.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

struct FallCase {
  const char* name;
  float ahead;  // metres between the squad and the body when it dies
};

class FallenBodyTest : public ObstacleTest, public ::testing::WithParamInterface<FallCase> {
 protected:
  // Kills the spawned giant or boss the way bullets do.
  void shootDown(engine::GameObject& object) {
    if (auto* boss = object.GetComponent<game::BossEnemy>()) boss->DecreaseStamina(boss->stamina);
    if (auto* giant = object.GetComponent<game::GiantEscaping>()) giant->DecreaseStamina(giant->stamina);
  }

  // A visible part of the body standing above the road within the squad's own space.
  bool drawnInsideSquad(engine::GameObject& object) const {
    std::vector<engine::MeshRenderer*> parts;
    object.GetComponentsInChildren(parts);
    const glm::vec3 at = squad->transform().position();
    for (const engine::MeshRenderer* part : parts) {
      if (!part->isActiveAndEnabled()) continue;
      const glm::vec3 p = part->transform().position();
      if (p.y > 0.3f && std::abs(p.z - at.z) < 1.0f && std::abs(p.x - at.x) < 1.5f) return true;
    }
    return false;
  }
};

TEST_P(FallenBodyTest, LeavesThePathBeforeTheSquadRunsIntoIt) {
  squad->transform().setPosition(glm::vec3(0.0f));
  engine::GameObject& body = spawn(GetParam().name, {0.0f, 0.0f, GetParam().ahead});
  step();
  shootDown(body);
  bool everInside = false;
  for (int frame = 0; frame < 180; ++frame) {
    step();
    everInside = everInside || drawnInsideSquad(body);
  }
  EXPECT_GT(squad->transform().position().z, GetParam().ahead + 10.0f) << "the squad ran on past the place";
  EXPECT_FALSE(everInside);
  std::vector<engine::MeshRenderer*> shown;
  body.GetComponentsInChildren(shown);
  int visible = 0;
  for (const engine::MeshRenderer* part : shown)
    if (part->isActiveAndEnabled() && part->transform().position().y > 0.3f) ++visible;
  EXPECT_EQ(visible, 0) << "nothing of the body is left standing on the road";
}

INSTANTIATE_TEST_SUITE_P(Bodies, FallenBodyTest,
                         ::testing::Values(FallCase{"boss", 7.0f}, FallCase{"boss", 16.0f}, FallCase{"giant", 6.0f},
                                           FallCase{"giant", 18.0f}),
                         [](const auto& info) {
                           return std::string(info.param.name) + "At" + std::to_string(int(info.param.ahead)) + "m";
                         });

}  // namespace
}  // namespace obstacles_test
