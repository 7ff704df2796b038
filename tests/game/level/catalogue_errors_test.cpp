// Broken level data stops loading with one message naming the file and the entry.
#include <gtest/gtest.h>

#include "game/level/bonus_road_data.h"
#include "game/level/environment_catalog.h"
#include "game/level/piece_catalog.h"
#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

struct BrokenCase {
  const char* file;
  const char* entry;
  const char* problem;
};

class CatalogueErrorsTest : public LevelTest {
 protected:
  template <class T>
  void expectRejected(const BrokenCase& c) {
    const std::string path = std::string("data/broken/") + c.file + ".json";
    try {
      world.assets().data<T>(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const engine::DataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find(c.entry), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
};

TEST_F(CatalogueErrorsTest, BrokenPieceCatalogues) {
  const BrokenCase cases[] = {
      {"pieces_empty_start", "/data/startPlatforms", "empty list"},
      {"pieces_missing_boss", "/data/bossPlatforms", "missing required entry"},
      {"pieces_unknown_template", "/data/levelPlatforms/1", "unknown template \"templates/no_such_piece.json\""},
      {"pieces_preset_without_length", "/data/presetPlatforms/0", "finishZPos"},
      {"pieces_end_without_finish", "/data/endPlatforms/1", "finish line"},
  };
  for (const BrokenCase& c : cases) expectRejected<game::PieceCatalog>(c);
}

TEST_F(CatalogueErrorsTest, BrokenPieceFileNamesItselfAndTheEntry) {
  try {
    world.assets().data<game::PieceCatalog>("data/broken/pieces_broken_piece.json");
    ADD_FAILURE() << "loaded";
  } catch (const engine::DataError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("templates/broken_piece.json"), std::string::npos) << message;
    EXPECT_NE(message.find("/object/children/0/components/0/fields/colour"), std::string::npos) << message;
  }
}

TEST_F(CatalogueErrorsTest, BrokenEnvironmentCatalogues) {
  const BrokenCase cases[] = {
      {"environments_three", "/data/environmentInfos", "at least 4"},
      {"environments_missing_fog", "/data/environmentInfos/1/fogColor", "missing required entry"},
      {"environments_unknown_type", "/data/environmentInfos/2/environmentType", "unknown environment type 9"},
  };
  for (const BrokenCase& c : cases) expectRejected<game::EnvironmentCatalog>(c);
}

TEST_F(CatalogueErrorsTest, BrokenSectionCatalogues) {
  const BrokenCase cases[] = {
      {"bonus_short_road", "/data/bonusRoadInfos", "at least 20"},
      {"bonus_no_lanes", "/data/bonusLaneInfos", "empty list"},
      {"bonus_missing_multiplier", "/data/bonusRoadInfos/4/multiplier", "missing required entry"},
      {"bonus_five_colours", "/data/laneColors", "at least 6"},
  };
  for (const BrokenCase& c : cases) expectRejected<game::BonusRoadData>(c);
}

}  // namespace
}  // namespace level_test
