// The content validator on the shipped assets (clean) and on copies with one planted fault each:
// every fault is found, naming its file and JSON path, and the command exits non-zero.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/squadgun/validate/asset_validator.h"
#include "tests/app/file_text.h"
#include "tests/app/run_command.h"

namespace fs = std::filesystem;

namespace {

// Replaces the first `from` in file by `to`; fails the test when there is none.
void plant(const fs::path& file, const std::string& from, const std::string& to) {
  // A failed ASSERT in here only leaves this helper, so the calling test has to check for it with
  // ASSERT_NO_FATAL_FAILURE.
  std::string text = readAll(file);
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  text.replace(at, from.size(), to);
  // The temporary stream is flushed and closed at the end of this statement, so the validator
  // reads the whole text. Binary mode leaves the line ends as they were.
  std::ofstream(file, std::ios::binary) << text;
}

// Empties the JSON list `"name": [...]` in file (a flat list: its first "]" closes it).
void emptyList(const fs::path& file, const std::string& name) {
  std::string text = readAll(file);
  // The match depends on the file's formatting: one space after the colon and the bracket on the
  // same line.
  const std::size_t at = text.find("\"" + name + "\": [");
  ASSERT_NE(at, std::string::npos) << name << " in " << file;
  const std::size_t open = text.find('[', at), close = text.find(']', open);
  // Only what lies between the brackets goes: "a": [1, 2] becomes "a": [], which is still valid
  // JSON.
  text.erase(open + 1, close - open - 1);
  std::ofstream(file, std::ios::binary) << text;
}

// Relative to the asset folder. Three of the faults below are planted in this piece, each in a
// fresh copy.
constexpr const char* kGateChoice = "templates/level/pieces/middle/middle_gate_choice.json";

// One row of the table: name becomes part of the test's name, so it must be unique and made of
// letters and digits. plant receives the root of the copied assets.
struct Fault {
  const char* name;
  std::function<void(const fs::path&)> plant;
  const char* line;  // the start of the problem's line
};

// Each fault gets its own full copy of the assets, so faults cannot add up and the shipped files
// stay untouched.
class ValidateTest : public testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("squadgun validate " + std::to_string(getpid()));
    // A run that was cut short may have left a folder of the same name, and fs::copy without an
    // overwrite option fails on files that already exist.
    fs::remove_all(dir_);
    fs::copy(SQUADGUN_ASSET_DIR, dir_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST(Validate, TheShippedAssetsAreClean) {
  // ADD_FAILURE does not stop the loop, so one run lists every problem. With no problems the body
  // never runs and the test passes.
  for (const squadgun::AssetProblem& p : squadgun::validateAssets(SQUADGUN_ASSET_DIR)) ADD_FAILURE() << p.line();
}

TEST(Validate, AFolderThatIsNoAssetFolderSaysSo) {
  // The system's temporary folder exists but holds no assets at its root. That gives status 2,
  // distinct from the 1 returned when real assets have problems.
  const CommandResult r = runCommand({SQUADGUN_EXE, "validate", "--assets", fs::temp_directory_path().string()});
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("not an asset folder"), std::string::npos) << r.output;
}

TEST_P(ValidateTest, FindsThePlantedFault) {
  ASSERT_NO_FATAL_FAILURE(GetParam().plant(dir_));
  std::vector<std::string> lines;
  for (const squadgun::AssetProblem& p : squadgun::validateAssets(dir_)) lines.push_back(p.line());
  // Exactly one line is expected: a fault must neither be missed nor set off further reports
  // elsewhere. The ASSERT also guards the lines[0] below.
  ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
  EXPECT_TRUE(lines[0].starts_with(GetParam().line)) << lines[0];
  // The same copy goes through the command line as well, which must print the very line the
  // library call returned.
  const CommandResult r = runCommand({SQUADGUN_EXE, "validate", "--assets", dir_.string()});
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find(lines[0]), std::string::npos) << r.output;
}

// Each row changes one thing and gives the start of the line it must cause. Where that start holds
// a JSON path, list positions count from 0: gunInfos/3 is the fourth gun, so its expected id is 4.
INSTANTIATE_TEST_SUITE_P(
    Faults, ValidateTest,
    testing::Values(
        Fault{"MalformedJson", [](const fs::path& d) { plant(d / "data/gun_data.json", "\"gunInfos\": [", "\"gunInfos\": [[");},
              "data/gun_data.json: malformed JSON"},
        Fault{"MissingTemplate",
              [](const fs::path& d) { plant(d / "scenes/game.json", "templates/camera_rig.json", "templates/camera.json"); },
              "scenes/game.json /objects/"},
        Fault{"GunStageNotRising",
              [](const fs::path& d) {
                // Lowering the size from 32 to 20 breaks the rise from stage to stage, and the
                // problem is reported against this file.
                plant(d / "templates/player/guns/05_assault_rifle.json", "\"requiredStickman\": 32", "\"requiredStickman\": 20");
              },
              "templates/player/guns/05_assault_rifle.json /"},
        Fault{"GunStageWithoutItsSize",
              [](const fs::path& d) {
                // Misspelling the key makes the required one go missing while the file remains
                // valid JSON, so this is not reported as malformed.
                plant(d / "templates/player/guns/03_shotgun.json", "\"requiredStickman\"", "\"requiredStickmen\"");
              },
              "templates/player/guns/03_shotgun.json: a gun stage without"},
        Fault{"GunIdsOutOfOrder",
              [](const fs::path& d) { plant(d / "data/gun_data.json", "\"id\": 4,", "\"id\": 5,"); },
              "data/gun_data.json /gunInfos/3/id: expected id 4"},
        Fault{"GunStageNotInTheCatalogue",
              [](const fs::path& d) {
                // The copied file makes a fifteenth stage for 14 guns. Its size is raised from 132
                // to 150 so that the sizes still rise and the count is the only thing wrong.
                fs::copy_file(d / "templates/player/guns/13_railgun.json", d / "templates/player/guns/14_railgun_mk2.json");
                plant(d / "templates/player/guns/14_railgun_mk2.json", "\"requiredStickman\": 132", "\"requiredStickman\": 150");
              },
              "data/gun_data.json /gunInfos: 14 guns for 15 gun stages"},
        Fault{"MalformedSceneIndex", [](const fs::path& d) { plant(d / "scenes/scenes.json", "\"scenes\": [", "\"scenes\": [["); },
              "scenes/scenes.json: malformed JSON"},
        Fault{"DanglingReference",
              [](const fs::path& d) { plant(d / kGateChoice, "{\"ref\": \"LaneRight\"}", "{\"ref\": \"LaneMiddle\"}"); },
              "templates/level/pieces/middle/middle_gate_choice.json /object/components/0/fields/laneRight: dangling reference"},
        Fault{"PieceLongerThanItsPlace",
              [](const fs::path& d) {
                // plant changes the first match only, so the search text runs on to "rotation" to
                // pick out the intended child. Moving it from z 50 to 62 gives the reach named in
                // the report.
                plant(d / kGateChoice, "\"position\": [0, 0, 50], \"rotation\"", "\"position\": [0, 0, 62], \"rotation\"");
              },
              "templates/level/pieces/middle/middle_gate_choice.json /object/children/16: reaches z 62"},
        Fault{"PickupOffTheRoad",
              [](const fs::path& d) { plant(d / kGateChoice, "\"position\": [-4.5, 0, 26]", "\"position\": [-9, 0, 26]"); },
              "templates/level/pieces/middle/middle_gate_choice.json /object/children/6: CollectableStickman at x -9 is off the road"},
        Fault{"NoEndPieces", [](const fs::path& d) { emptyList(d / "data/level/pieces.json", "endPlatforms"); },
              "data/level/pieces.json /data/endPlatforms: empty list"},
        Fault{"TooFewLaneColours",
              [](const fs::path& d) {
                // Five colours are cut, each with its comma, so the list stays valid JSON and
                // holds the 5 entries reported. The line breaks and indentation must match the
                // file exactly.
                plant(d / "data/level/bonus_road.json", "\"#3ddc97\",\n      \"#2ec4b6\",\n      \"#4cc9f0\",\n      \"#4361ee\",\n      \"#b388ff\",\n", "");
              },
              "data/level/bonus_road.json /data/laneColors: holds 5 entries"},
        Fault{"ARoadColourSetShort",
              [](const fs::path& d) {
                // The match starts at the end of the set before, so the comma between the two goes
                // along with the last set. Three sets remain and the JSON stays valid.
                plant(d / "data/level/environments.json",
                      "\"roadSide\": \"#ffd23f\"},\n      {\"laneLeft\": \"#f7e1c1\", \"laneRight\": \"#eccfa6\", \"roadBase\": \"#c9a87c\", \"roadSide\": \"#8c5e3c\"}",
                      "\"roadSide\": \"#ffd23f\"}");
              },
              "data/level/environments.json /data/roadInfos: holds 3 entries"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
