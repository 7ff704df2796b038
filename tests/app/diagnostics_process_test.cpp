// The game's logs in the state folder, as the real binary leaves them; a folder it cannot use
// costs the logs only.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/app/run_command.h"

namespace fs = std::filesystem;

namespace {

// The folder's name carries the process id, so test processes running side by side keep apart. It
// is emptied before each test and removed after it.
class GameLogs : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("squadgun game logs " + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the binary for ten headless frames with XDG_STATE_HOME set to stateHome; the logs are
  // then expected in a squadgun folder below it.
  CommandResult start(const fs::path& stateHome) {
    return runCommand({SQUADGUN_EXE, "--headless", "--frames", "10", "--memory-prefs"},
                      {{"XDG_STATE_HOME", stateHome.string()}});
  }

  fs::path root_;
};

TEST_F(GameLogs, EachStartWritesItsLogAndKeepsTheTwoBefore) {
  // Four starts are one more than the three logs kept, so the missing squadgun.3.log below shows
  // that an old log was dropped and not renamed once more.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(start(root_).status, 0);
  const fs::path dir = root_ / "squadgun";
  std::ifstream log(dir / "squadgun.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find(std::string("squadgun ") + SQUADGUN_VERSION + " (commit "), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("[ScreenController] Showing screen main"), std::string::npos) << text.str();
  EXPECT_TRUE(fs::exists(dir / "squadgun.1.log"));
  EXPECT_TRUE(fs::exists(dir / "squadgun.2.log"));
  EXPECT_FALSE(fs::exists(dir / "squadgun.3.log"));
}

TEST_F(GameLogs, AStateFolderThatCannotBeMadeCostsTheLogsOnly) {
  // The temporary stream closes at the end of this statement, so a regular file already holds the
  // name when the game starts.
  std::ofstream(root_ / "not a folder") << "in the way";
  const CommandResult run = start(root_ / "not a folder");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("[Log] No log files this start"), std::string::npos) << run.output;
}

}  // namespace
