// A bullet's hit shows on what it strikes: the meshes light up and the number pops, then both
// settle back exactly; a colour the target changed meanwhile (the giant greying as it dies) stays.
#include <string>
#include <vector>

#include "game/level/hit_flash.h"
#include "game/obstacles/giant_escaping.h"
#include "game/player/bullet_hits.h"
#include "platform/core/transform.h"
#include "platform/scene/mesh_renderer.h"
#include "tests/game/obstacles/obstacle_fixture.h"

namespace obstacles_test {
namespace {

class HitFlashTest : public ObstacleTest, public ::testing::WithParamInterface<const char*> {
 protected:
  static std::vector<glm::vec4> coloursOf(engine::GameObject& object) {
    std::vector<engine::MeshRenderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    std::vector<glm::vec4> colours;
    for (const engine::MeshRenderer* r : renderers) colours.push_back(r->color());
    return colours;
  }
};

TEST_P(HitFlashTest, MeshesLightUpAndTheNumberPopsThenBothSettleBack) {
  engine::GameObject& target = spawn(GetParam(), {0, 0, 30});
  step();
  game::HitFlash& flash = part<game::HitFlash>(target);
  const std::vector<glm::vec4> rest = coloursOf(target);
  const glm::vec3 labelRest = flash.label ? flash.label->localScale() : glm::vec3(1.0f);

  ASSERT_TRUE(game::DeliverHit(target, 1, 1));
  EXPECT_TRUE(flash.IsLit());
  const std::vector<glm::vec4> lit = coloursOf(target);
  ASSERT_EQ(lit.size(), rest.size());
  int brighter = 0;
  for (std::size_t i = 0; i < lit.size(); ++i) {
    const float before = rest[i].r + rest[i].g + rest[i].b;
    const float now = lit[i].r + lit[i].g + lit[i].b;
    EXPECT_GE(now, before) << "mesh " << i;
    if (now > before + 0.1f) ++brighter;
    EXPECT_EQ(lit[i].a, rest[i].a) << "mesh " << i;
  }
  EXPECT_GT(brighter, 0) << "the hit shows";
  if (flash.label) {
    EXPECT_GT(flash.label->localScale().x, labelRest.x);
  }

  stepSeconds(0.3f);
  EXPECT_FALSE(flash.IsLit());
  EXPECT_EQ(coloursOf(target), rest);
  if (flash.label) {
    EXPECT_EQ(flash.label->localScale(), labelRest);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, HitFlashTest, ::testing::Values("block", "barrel", "wall", "safe", "boss"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ObstacleTest, AGiantGreyingAsItDiesStaysGreyAfterTheFlash) {
  engine::GameObject& object = spawn("giant", {0, 0, 30});
  step();
  auto& giant = part<game::GiantEscaping>(object);
  giant.stamina = 1;
  ASSERT_TRUE(game::DeliverHit(object, 1, 1));  // the killing hit flashes it as it dies
  stepSeconds(0.3f);
  std::vector<engine::MeshRenderer*> skin;
  giant.giantSkin->GetComponentsInChildren(skin, true);
  ASSERT_FALSE(skin.empty());
  for (const engine::MeshRenderer* r : skin) EXPECT_EQ(r->color(), giant.dieMaterial);
}

}  // namespace
}  // namespace obstacles_test
