// Recording a play and playing it back: a level played headless through window events replays to
// the same final state, a recording cut at any byte replays up to its last whole frame, and files
// that cannot be played are refused with one line and exit code 2.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/squadgun/build_info.h"
#include "app/squadgun/game_runtime.h"
#include "app/squadgun/replay/replay_file.h"
#include "app/squadgun/replay/replay_player.h"
#include "app/squadgun/replay/state_hash.h"
#include "game/player/player_controller.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/window_event.h"
#include "platform/ui/ui_queries.h"
#include "tests/app/file_text.h"
#include "tests/app/run_command.h"

namespace fs = std::filesystem;

namespace {

constexpr float kReplayDt = 1.0f / 60.0f;

engine::WindowEvent pointer(engine::WindowEventType type, glm::vec2 at) {
  engine::WindowEvent e;
  e.type = type;
  e.position = at;
  return e;
}

void writeAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class ReplayTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("squadgun replay " + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  squadgun::Options options() const {
    squadgun::Options o;
    o.assetDir = SQUADGUN_ASSET_DIR;
    o.headless = true;
    return o;
  }

  // Plays the first level from a store holding some coins: a tap on PLAY, then the squad steered
  // by a drag now and then, until the run is over and its reward is in. Records to `file` and
  // keeps the state's hash after every frame.
  void recordLevel(const fs::path& file) {
    engine::openSqlitePrefStore(dir_ / "prefs.sqlite3")->setInt("_coin", 250);
    squadgun::Options o = options();
    o.seed = 11;
    o.prefsPath = (dir_ / "prefs.sqlite3").string();
    o.record = file.string();
    squadgun::GameRuntime rt(o);
    auto frame = [&] {
      rt.frame(kReplayDt);
      hashes_.push_back(squadgun::stateHash(rt.world(), rt.prefs()));
    };
    frame();
    const auto play = engine::rectCenterOnScreen(rt.world(), "Canvas/MainScreen/SafeArea/Column/PlayButton");
    ASSERT_TRUE(play);
    rt.handleWindowEvent(pointer(engine::WindowEventType::PointerDown, *play));
    frame();
    rt.handleWindowEvent(pointer(engine::WindowEventType::PointerUp, *play));
    frame();
    ASSERT_TRUE(game::PlayerController::IsRunGoing()) << "PLAY starts the run";
    for (int i = 0; i < 120 * 60 && game::PlayerController::IsRunGoing(); ++i) {
      if (i % 90 == 10) rt.handleWindowEvent(pointer(engine::WindowEventType::PointerDown, {270, 700}));
      if (i % 90 > 10 && i % 90 < 30)
        rt.handleWindowEvent(pointer(engine::WindowEventType::PointerMove, {270.0f + (i % 180 < 90 ? 4 : -4) * (i % 90 - 10), 700}));
      if (i % 90 == 30) rt.handleWindowEvent(pointer(engine::WindowEventType::PointerUp, {270, 700}));
      frame();
    }
    ASSERT_FALSE(game::PlayerController::IsRunGoing()) << "the run ends";
    for (int i = 0; i < 240; ++i) frame();  // the reward and the popup after it
    ASSERT_NE(rt.prefs().getInt("_coin", 0), 250) << "the level changed the store";
  }

  std::uint64_t replayHash(const squadgun::Replay& replay) {
    squadgun::GameRuntime rt(options(), &replay);
    EXPECT_EQ(squadgun::playReplay(rt, replay), static_cast<long long>(replay.frames.size()));
    return squadgun::stateHash(rt.world(), rt.prefs());
  }

  fs::path dir_;
  std::vector<std::uint64_t> hashes_;  // after each recorded frame
};

TEST_F(ReplayTest, ARecordedLevelReplaysToTheSameState) {
  const fs::path file = dir_ / "level.replay";
  ASSERT_NO_FATAL_FAILURE(recordLevel(file));
  const squadgun::Replay replay = squadgun::readReplay(file, squadgun::buildDescription());
  EXPECT_FALSE(replay.cutShort);
  ASSERT_EQ(replay.frames.size(), hashes_.size());
  EXPECT_EQ(squadgun::hashText(replayHash(replay)), squadgun::hashText(hashes_.back()));
}

TEST_F(ReplayTest, ARecordingCutAtAnyBytePlaysUpToItsLastWholeFrame) {
  const fs::path file = dir_ / "level.replay";
  ASSERT_NO_FATAL_FAILURE(recordLevel(file));
  const std::string text = readAll(file);
  const std::size_t headerEnd = text.find('\n') + 1;
  std::mt19937 random(std::random_device{}());
  for (int cutNumber = 0; cutNumber < 3; ++cutNumber) {
    const std::size_t cut = std::uniform_int_distribution<std::size_t>(headerEnd, text.size() - 1)(random);
    SCOPED_TRACE("cut at byte " + std::to_string(cut) + " of " + std::to_string(text.size()));
    const std::string kept = text.substr(0, cut);
    std::size_t wholeFrames = 0;  // frame-end lines wholly kept
    for (std::size_t at = kept.find("\"dt\""); at != std::string::npos; at = kept.find("\"dt\"", at + 1))
      if (kept.find('\n', at) != std::string::npos) ++wholeFrames;
    writeAll(dir_ / "cut.replay", kept);
    const squadgun::Replay replay = squadgun::readReplay(dir_ / "cut.replay", squadgun::buildDescription());
    ASSERT_EQ(replay.frames.size(), wholeFrames);
    if (wholeFrames == 0) continue;
    EXPECT_EQ(squadgun::hashText(replayHash(replay)), squadgun::hashText(hashes_[wholeFrames - 1]));
  }
}

// A recording kept in the sources with the hash its replay reached when it was made: every build
// (debug, sanitize, release) must replay it to that hash, so floating point that differs between
// builds shows here. After a change to the game's play the pin is renewed with
// SQUADGUN_REPIN_REPLAY=1 (it records the level again and writes both files).
TEST_F(ReplayTest, APinnedRecordingReplaysToItsPinnedHashInEveryBuild) {
  const fs::path file = fs::path(SQUADGUN_TEST_DATA) / "pinned_level.replay";
  const fs::path hashFile = fs::path(SQUADGUN_TEST_DATA) / "pinned_level.hash";
  if (std::getenv("SQUADGUN_REPIN_REPLAY")) {
    ASSERT_NO_FATAL_FAILURE(recordLevel(file));
    writeAll(hashFile, squadgun::hashText(hashes_.back()) + "\n");
  }
  const std::string text = readAll(file);
  ASSERT_FALSE(text.empty()) << file;
  // Recorded by an earlier build: read as that build, since the game's play is pinned, not its version.
  const std::string version = nlohmann::json::parse(text.substr(0, text.find('\n'))).at("version");
  const squadgun::Replay replay = squadgun::readReplay(file, version);
  ASSERT_FALSE(replay.cutShort);
  std::string pinned = readAll(hashFile);
  pinned.erase(pinned.find_last_not_of("\n") + 1);
  EXPECT_EQ(squadgun::hashText(replayHash(replay)), pinned)
      << "the game plays the pinned level differently; if that is meant, renew the pin: SQUADGUN_REPIN_REPLAY=1 "
         "test_app --gtest_filter=ReplayTest.APinnedRecording*";
}

// The command line: a recording and its replay print the same state; bad files get one line, 2.
class ReplayCommandTest : public ReplayTest {
 protected:
  CommandResult squadgun(std::vector<std::string> args) {
    args.insert(args.begin(), SQUADGUN_EXE);
    return runCommand(args, {{"XDG_STATE_HOME", (dir_ / "state").string()}});
  }
};

std::string stateLine(const std::string& output) {
  const std::size_t at = output.find("state ");
  return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

// The lines the game wrote as its own errors (the log's lines are tagged otherwise), each up to
// the file it names.
std::vector<std::string> errorLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("squadgun: ")) lines.push_back(line.substr(0, line.find(".replay: ") + 9));
  return lines;
}

TEST_F(ReplayCommandTest, RecordAndReplayPrintTheSameState) {
  const std::string file = (dir_ / "run.replay").string();
  const CommandResult recorded = squadgun({"--headless", "--memory-prefs", "--frames", "90", "--record", file});
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  const CommandResult replayed = squadgun({"--headless", "--replay", file});
  ASSERT_EQ(replayed.status, 0) << replayed.output;
  EXPECT_NE(stateLine(recorded.output), "");
  EXPECT_EQ(stateLine(replayed.output), stateLine(recorded.output));
  EXPECT_NE(replayed.output.find("replayed 90 frames"), std::string::npos) << replayed.output;
}

TEST_F(ReplayCommandTest, AnInteractiveStartKeepsItsRecordingInTheStateFolder) {
  ASSERT_EQ(squadgun({"--headless", "--memory-prefs", "--frames", "5"}).status, 0);
  const squadgun::Replay last = squadgun::readReplay(dir_ / "state" / "squadgun" / "last.replay", squadgun::buildDescription());
  EXPECT_EQ(last.frames.size(), 5u);
}

TEST_F(ReplayCommandTest, TheStartBeforeTheLastKeepsItsRecording) {
  ASSERT_EQ(squadgun({"--headless", "--memory-prefs", "--frames", "7"}).status, 0);
  ASSERT_EQ(squadgun({"--headless", "--memory-prefs", "--frames", "4"}).status, 0);
  const fs::path state = dir_ / "state" / "squadgun";
  EXPECT_EQ(squadgun::readReplay(state / "last.replay", squadgun::buildDescription()).frames.size(), 4u);
  EXPECT_EQ(squadgun::readReplay(state / "last.1.replay", squadgun::buildDescription()).frames.size(), 7u);
}

TEST_F(ReplayCommandTest, FilesThatCannotBePlayedGetOneLineAndExitCodeTwo) {
  const std::string good = (dir_ / "good.replay").string();
  ASSERT_EQ(squadgun({"--headless", "--memory-prefs", "--frames", "3", "--record", good}).status, 0);
  const std::string text = readAll(good);
  const std::string header = text.substr(0, text.find('\n') + 1);
  std::string foreign = header;
  const std::size_t version = foreign.find(squadgun::buildDescription());
  ASSERT_NE(version, std::string::npos);
  foreign.replace(version, squadgun::buildDescription().size(), "0.0.1 (commit 0123456789ab)");
  const struct {
    const char* name;
    std::string content;
    const char* says;
  } cases[] = {
      {"empty", "", "not a squadgun replay"},
      {"text", "hello\nworld\n", "not a squadgun replay"},
      {"other_json", "{\"replay\":\"other\"}\n", "not a squadgun replay"},
      {"cut_in_header", header.substr(0, header.size() / 2), "truncated inside its header"},
      {"other_version", foreign + text.substr(header.size()), "recorded by squadgun 0.0.1 (commit 0123456789ab)"},
      {"damaged_frame", header + "{\"frame\":0,\"event\":\"pointer_down\",\"x\":\"far\"}\n", "line 2 is damaged"},
      {"frames_out_of_order", header + "{\"frame\":4,\"dt\":0.016}\n", "line 2 is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir_ / (std::string(c.name) + ".replay");
    writeAll(file, c.content);
    const CommandResult r = squadgun({"--headless", "--replay", file.string()});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(errorLines(r.output), std::vector<std::string>{"squadgun: " + file.string() + ": "})
        << "one line, naming the file: " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
  const CommandResult missing = squadgun({"--headless", "--replay", (dir_ / "none.replay").string()});
  EXPECT_EQ(missing.status, 2) << missing.output;
  EXPECT_NE(missing.output.find("cannot be read"), std::string::npos) << missing.output;
}

}  // namespace
