// The logs of the last starts: rotation, the size bound, and a folder that cannot be used.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>
#include <unistd.h>

#include "platform/diagnostics/log_files.h"
#include "tests/app/file_text.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class LogFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // SetUp only clears this path and leaves it absent, so rotateStartLogs has to create the
    // folder and its parent itself.
    root_ = fs::temp_directory_path() / ("squadgun logs " + std::to_string(getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // One start that logs `line` and ends.
  void start(const std::string& line) {
    std::string problem;
    const auto file = rotateStartLogs(root_ / "state", problem);
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(file) << problem;
    // The logger goes out of scope when start returns, as at the end of a real start, before the
    // next call rotates the files.
    spdlog::logger logger("test", makeBoundedFileSink(*file, kMaxLogBytes));
    logger.info(line);
  }

  fs::path root_;
};

TEST_F(LogFilesTest, TheLastThreeStartsAreKeptNewestFirst) {
  for (const char* line : {"first", "second", "third", "fourth"}) start(line);
  const fs::path dir = root_ / "state";
  EXPECT_NE(readAll(dir / "squadgun.log").find("fourth"), std::string::npos);
  EXPECT_NE(readAll(dir / "squadgun.1.log").find("third"), std::string::npos);
  EXPECT_NE(readAll(dir / "squadgun.2.log").find("second"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "squadgun.3.log"));
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  // Four starts leave three files, and the text of "first" is gone.
  EXPECT_EQ(files, kKeptStarts);
}

TEST_F(LogFilesTest, ALogStopsAtItsSizeWithOneLineSayingSo) {
  fs::create_directories(root_);
  const fs::path file = root_ / "bounded.log";
  {
    // The inner scope destroys the logger before the file is read, so buffered lines have been
    // written out.
    spdlog::logger logger("test", makeBoundedFileSink(file, 1000));
    for (int i = 0; i < 100; ++i) logger.info("line number {} of a chatty start", i);
  }
  const std::string text = readAll(file);
  // The hundred messages come to over 3000 bytes, so the bound must cut in. The extra 100 bytes
  // leave room for the closing line.
  EXPECT_LE(text.size(), 1000u + 100u);
  EXPECT_NE(text.find("line number 0 "), std::string::npos);
  EXPECT_NE(text.find("This log is full"), std::string::npos);
  EXPECT_EQ(text.find("line number 99 "), std::string::npos);
}

TEST_F(LogFilesTest, AFolderThatCannotBeMadeIsReportedNotThrown) {
  fs::create_directories(root_);
  // A regular file stands where a parent folder is needed, so creating the folder fails whatever
  // the user's permissions.
  std::ofstream(root_ / "a file") << "in the way";
  std::string problem;
  EXPECT_FALSE(rotateStartLogs(root_ / "a file" / "squadgun", problem));
  EXPECT_NE(problem.find("a file"), std::string::npos) << problem;
  EXPECT_FALSE(rotateStartLogs({}, problem));
  // The sink does not create missing folders; it answers with null.
  EXPECT_EQ(makeBoundedFileSink(root_ / "no such folder" / "x.log", 10), nullptr);
}

}  // namespace
