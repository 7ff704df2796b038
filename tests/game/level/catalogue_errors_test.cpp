// Broken level data stops loading with one message naming the file and the entry. A piece's own
// faults stop the building of that piece, when a level first takes it.
#include <gtest/gtest.h>

#include "game/level/bonus_road_data.h"
#include "game/level/environment_catalog.h"
#include "game/level/piece_catalog.h"
#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "tests/game/level/level_fixture.h"

namespace level_test {
namespace {

// Loads deliberately broken JSON through the asset library and checks that the DataError raised
// names the file, the entry and the problem. A BrokenCase holds three fragments that
// expectRejected looks for in the message one by one, so the rest of the wording may change
// freely. Faults seen while a catalogue is read need only the load; faults inside a piece also
// need buildEveryPiece, since they surface when the piece is taken.
struct BrokenCase {
  const char* file;
  const char* entry;
  const char* problem;
};

class CatalogueErrorsTest : public LevelTest {
 protected:
  // With the default `use`, which does nothing, the case has to fail in data<T>() itself. A case
  // that passes a function may fail in either step, as both run inside the same try. For
  // "bonus_no_lanes" the path becomes data/broken/bonus_no_lanes.json.
  template <class T>
  void expectRejected(const BrokenCase& c, void (*use)(const T&) = [](const T&) {}) {
    const std::string path = std::string("data/broken/") + c.file + ".json";
    try {
      use(*world.assets().data<T>(path));
      // Reached only when neither the load nor `use` threw; without this line a file that loads
      // would pass unnoticed.
      ADD_FAILURE() << path << " loaded";
    } catch (const engine::DataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find(c.entry), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
};

// Takes every piece, as levels do over time.
void buildEveryPiece(const game::PieceCatalog& catalogue) {
  // The five lists are walked in turn, and the first piece that throws ends the walk.
  for (const game::PieceList* list : {&catalogue.presetPlatforms, &catalogue.startPlatforms, &catalogue.levelPlatforms,
                                      &catalogue.endPlatforms, &catalogue.bossPlatforms})
    for (const auto& piece : *list) piece.get();
}

TEST_F(CatalogueErrorsTest, BrokenPieceCatalogues) {
  const BrokenCase atLoad[] = {
      {"pieces_empty_start", "/data/startPlatforms", "empty list"},
      {"pieces_missing_boss", "/data/bossPlatforms", "missing required entry"},
      {"pieces_unknown_template", "/data/levelPlatforms/1", "unknown template \"templates/no_such_piece.json\""},
  };
  for (const BrokenCase& c : atLoad) expectRejected<game::PieceCatalog>(c);
  const BrokenCase whenBuilt[] = {
      {"pieces_preset_without_length", "/data/presetPlatforms/0", "finishZPos"},
      {"pieces_end_without_finish", "/data/endPlatforms/1", "finish line"},
  };
  for (const BrokenCase& c : whenBuilt) expectRejected<game::PieceCatalog>(c, buildEveryPiece);
}

TEST_F(CatalogueErrorsTest, BrokenPieceFileNamesItselfAndTheEntry) {
  try {
    buildEveryPiece(*world.assets().data<game::PieceCatalog>("data/broken/pieces_broken_piece.json"));
    ADD_FAILURE() << "built";
  } catch (const engine::DataError& e) {
    const std::string message = e.what();
    // The message has to name the piece's own template file and the place inside it, not just the
    // catalogue that lists the piece. Indexes count from 0: first child, its first component,
    // field `colour`.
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
  // Entry paths count from 0, so bonusRoadInfos/4 is the fifth road. A fault of the whole list,
  // such as too few entries, is reported on the list's own path without an index.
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
