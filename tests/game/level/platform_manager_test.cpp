// The level generator: presets, generated roads, end-piece choice, placement and road colours.
#include <gtest/gtest.h>

#include "game/level/final_platform.h"
#include "game/level/platform_manager.h"
#include "game/level/road.h"
#include "platform/core/asset_library.h"
#include "platform/core/game_object.h"
#include "platform/scene/mesh_renderer.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

// Builds levels from the test assets and checks the road that the PlatformManager lays: which
// pieces, in what order and at which z. road() turns the manager's children into Piece values,
// which hold copies and so stay valid once the level is destroyed. roadOfLevel replaces the
// standing level with one for another stored number, which lets a single test go through several
// levels.
struct Piece {
  std::string name;
  float z;
};

// The pieces and the final platform laid under the manager, in order, with their world z.
std::vector<Piece> road(const game::PlatformManager& manager) {
  std::vector<Piece> out;
  for (const engine::Transform* child : manager.transform().children()) {
    const engine::GameObject& o = child->gameObject();
    // Other objects under the manager are left out, so they don't shift the indexes the tests use.
    if (o.GetComponent<game::Road>() || o.GetComponent<game::FinalPlatform>()) out.push_back({o.name(), child->position().z});
  }
  return out;
}

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

class PlatformManagerTest : public LevelTest {
 protected:
  // A fresh road for stored level `level`, replacing the one built before.
  std::vector<Piece> roadOfLevel(int level) {
    // buildLevel finds the manager by its type, so with the old level still standing it could
    // return the old manager.
    removeLevel();
    store("_level", level);
    return road(buildLevel());
  }
};

TEST_F(PlatformManagerTest, PresetLevelsBuildTheirPresetAndTheFinalPlatformFollows) {
  // The final platform moves 100 further with each preset, so its place has to follow from the
  // preset that was laid and can't be a constant.
  const struct { int level; const char* preset; float finalZ; } cases[] = {
      {0, "preset_0", 295.0f}, {1, "preset_1", 395.0f}, {2, "preset_2", 495.0f}};
  for (const auto& c : cases) {
    const std::vector<Piece> pieces = roadOfLevel(c.level);
    ASSERT_EQ(pieces.size(), 2u) << "level " << c.level;
    EXPECT_EQ(pieces[0].name, c.preset);
    EXPECT_FLOAT_EQ(pieces[0].z, 0.0f);
    EXPECT_EQ(pieces[1].name, "FinalPlatform");
    EXPECT_FLOAT_EQ(pieces[1].z, c.finalZ);
  }
}

TEST_F(PlatformManagerTest, GeneratedLevelLaysNinePiecesSixtyApartThenTheFinalPlatform) {
  const std::vector<Piece> pieces = roadOfLevel(4);
  ASSERT_EQ(pieces.size(), 10u);
  EXPECT_TRUE(startsWith(pieces[0].name, "start_"));
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(startsWith(pieces[i].name, "middle_")) << pieces[i].name;
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(pieces[i].z, 60.0f * float(i));
  EXPECT_EQ(pieces[9].name, "FinalPlatform");
  // The nine pieces start at 0, 60 and so on up to 480; the final platform stands 55 beyond the
  // start of the last one.
  EXPECT_FLOAT_EQ(pieces[9].z, 535.0f);
}

TEST_F(PlatformManagerTest, EndPieceIsTheBossOnEveryThirdGeneratedLevel) {
  // The two largest int values are there to catch an overflow in the choice: 2147483646 divides by
  // 3 and 2147483647 does not.
  const struct { int level; const char* endPrefix; } cases[] = {{3, "boss_"}, {4, "end_"}, {5, "end_"}, {6, "boss_"}, {2147483646, "boss_"}, {2147483647, "end_"}};
  for (const auto& c : cases) {
    const std::vector<Piece> pieces = roadOfLevel(c.level);
    ASSERT_EQ(pieces.size(), 10u);
    EXPECT_TRUE(startsWith(pieces[8].name, c.endPrefix)) << "level " << c.level << ": " << pieces[8].name;
  }
}

TEST_F(PlatformManagerTest, TestLevelBuildsItsLevelWithoutTouchingTheStore) {
  store("_level", 1);
  engine::GameObject* root = world.Instantiate(world.assets().prototype("templates/level_root.json"));
  auto* manager = root->GetComponent<game::PlatformManager>();
  // Both fields must be set before the first step, the frame in which the road is generated. Level
  // 7 gives ten pieces with an ordinary end, while the stored level 1 would give a preset and the
  // final platform only.
  manager->testLevel = true;
  manager->levelToTest = 7;
  step();
  const std::vector<Piece> pieces = road(*manager);
  ASSERT_EQ(pieces.size(), 10u);
  EXPECT_TRUE(startsWith(pieces[8].name, "end_"));
  EXPECT_EQ(prefs->getInt("_level", -1), 1);
}

TEST_F(PlatformManagerTest, NegativeStoredLevelIsReadAsLevelZeroWithAWarning) {
  const std::vector<Piece> pieces = roadOfLevel(-3);
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces[0].name, "preset_0");
  ASSERT_FALSE(warnings().empty());
  // The warning has to come first in the log and name the value as stored, -3, not the 0 used in
  // its place.
  EXPECT_NE(warnings().front().find("level -3"), std::string::npos);
}

TEST_F(PlatformManagerTest, RoadColoursFollowTheStoredEnvironmentIndex) {
  game::PlatformManager& manager = buildLevel();
  for (int index = 0; index < 4; ++index) {
    // The level is not rebuilt between the values, so the road colours have to follow the store on
    // each call instead of staying as they were at the build.
    store("_env_index", index);
    EXPECT_FLOAT_EQ(manager.GetCurrentRoadInfo().laneRight.r, 0.1f * float(index)) << "index " << index;
  }
  // An index past the end falls back to the last entry, 3, just as the sky and fog do.
  store("_env_index", 7);
  EXPECT_FLOAT_EQ(manager.GetCurrentRoadInfo().laneRight.r, 0.3f);
}

TEST_F(PlatformManagerTest, RoadPiecesPaintTheirLanesWithTheRoadColours) {
  store("_level", 4);
  store("_env_index", 2);
  buildLevel();
  step();
  std::vector<game::Road*> roads;
  world.FindObjectsOfType(roads);
  // Nine and not ten: the final platform carries no Road component.
  ASSERT_EQ(roads.size(), 9u);
  for (const game::Road* road : roads) {
    EXPECT_FLOAT_EQ(road->laneLeft->color().g, 0.2f);
    EXPECT_FLOAT_EQ(road->laneRight->color().r, 0.2f);
    EXPECT_FLOAT_EQ(road->roadSide[0]->color().r, 0.2f);
  }
}

TEST_F(PlatformManagerTest, DistancesToTheFinishAndTheTreasure) {
  store("_level", 0);
  game::PlatformManager& manager = buildLevel();
  step();
  // Preset 0 puts the final platform at z 295; the finish distance comes out 5 less.
  EXPECT_FLOAT_EQ(manager.GetFinishDistance(), 290.0f);
  EXPECT_GT(manager.GetTreasureDistance(), 5.0f);
}

}  // namespace
}  // namespace level_test
