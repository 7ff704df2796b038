// The environment: sky, fog and scenery by the stored environment index.
#include <gtest/gtest.h>

#include "game/level/environment_manager.h"
#include "platform/core/asset_library.h"
#include "platform/core/game_object.h"
#include "platform/scene/mesh_renderer.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

// Instantiates the level root with a chosen environment index in the store and checks the scene
// one frame later. Results are read in two places: the shared render settings `look` for sky and
// fog, and the children of the level root for which scenery is active and how it is painted. The
// expected colours belong to the test assets, where the red of the fog tells the environments
// apart.
class EnvironmentTest : public LevelTest {
 protected:
  // The index is stored before the root exists and `customize` is set before the first frame, so
  // both are in place when that frame runs.
  engine::GameObject& levelRoot(int environmentIndex, bool customize = true) {
    store("_env_index", environmentIndex);
    engine::GameObject* root = world.Instantiate(world.assets().prototype("templates/level_root.json"));
    root->GetComponent<game::EnvironmentManager>()->customize = customize;
    step();
    return *root;
  }
  static bool shown(engine::GameObject& root, const char* name) { return root.transform().find(name)->gameObject().activeSelf(); }
  static glm::vec4 paint(engine::GameObject& root, const char* path) {
    return root.transform().find(path)->gameObject().GetComponent<engine::MeshRenderer>()->color();
  }
};

TEST_F(EnvironmentTest, MountainShowsTheMountainOnlyAndPaintsIt) {
  engine::GameObject& root = levelRoot(0);
  EXPECT_TRUE(shown(root, "Mountain"));
  EXPECT_FALSE(shown(root, "Ocean"));
  EXPECT_FALSE(shown(root, "Island"));
  EXPECT_EQ(paint(root, "Mountain/Peak"), glm::vec4(0.0f, 0.3f, 0.4f, 1.0f));
  EXPECT_FLOAT_EQ(look.fog.color.r, 0.0f);
}

TEST_F(EnvironmentTest, OceanShowsOceanAndIslandAndPaintsTheOcean) {
  engine::GameObject& root = levelRoot(1);
  EXPECT_FALSE(shown(root, "Mountain"));
  EXPECT_TRUE(shown(root, "Ocean"));
  EXPECT_TRUE(shown(root, "Island"));
  EXPECT_FLOAT_EQ(paint(root, "Ocean/Water").r, 0.2f);
  EXPECT_FLOAT_EQ(look.sky.top.r, 0.1f);
  EXPECT_FLOAT_EQ(look.fog.color.r, 0.1f);
}

TEST_F(EnvironmentTest, CityChangesSkyAndFogButNoScenery) {
  engine::GameObject& root = levelRoot(2);
  EXPECT_TRUE(shown(root, "Mountain"));
  EXPECT_TRUE(shown(root, "Ocean"));
  EXPECT_TRUE(shown(root, "Island"));
  // White is the peak's colour when nothing paints it; environment 0 would have given (0, 0.3,
  // 0.4).
  EXPECT_EQ(paint(root, "Mountain/Peak"), glm::vec4(1.0f));
  EXPECT_FLOAT_EQ(look.sky.horizon.g, 0.2f);
  EXPECT_FLOAT_EQ(look.fog.color.r, 0.2f);
}

TEST_F(EnvironmentTest, WithoutCustomizeTheSceneKeepsItsLook) {
  // This must be a copy: the world works on `look` itself, so a reference would compare the
  // settings with themselves.
  const engine::RenderSettings before = look;
  engine::GameObject& root = levelRoot(1, false);
  EXPECT_EQ(look.sky.top, before.sky.top);
  EXPECT_EQ(look.fog.color, before.fog.color);
  EXPECT_TRUE(shown(root, "Mountain"));
}

TEST_F(EnvironmentTest, OutOfRangeIndexUsesTheLastEnvironmentAndWarns) {
  levelRoot(7);
  EXPECT_FLOAT_EQ(look.fog.color.r, 0.3f);
  bool warned = false;
  // Other warnings may be logged as well, so one that names the index is enough.
  for (const std::string& w : warnings()) warned |= w.find("environment index 7") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(EnvironmentTest, FiveClearedLevelsMoveBothLookAndRoadToEntryOne) {
  // Goes through LevelUp instead of storing an index, which also covers the step from progress to
  // index. Five clears from a fresh store must give index 1, whose fog red is 0.1.
  for (int i = 0; i < 5; ++i) gameManager->LevelUp();
  levelRoot(gameManager->EnvironmentIndex());
  EXPECT_FLOAT_EQ(look.fog.color.r, 0.1f);
}

}  // namespace
}  // namespace level_test
