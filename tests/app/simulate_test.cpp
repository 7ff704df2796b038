// The balance simulator as a designer uses it: the command refuses counts it cannot mean, a seed
// gives the same numbers every time, a broken economy shows in them, and the report it writes
// draws every chart in a real browser without a console error.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/file_text.h"
#include "tests/app/run_command.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

// runs.csv as rows of named fields.
struct Csv {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  explicit Csv(const std::string& text) {
    std::stringstream in(text);
    std::string line;
    if (std::getline(in, line)) header = split(line);
    while (std::getline(in, line)) rows.push_back(split(line));
  }
  std::size_t column(const std::string& name) const {
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
  }
  int sum(const std::string& name, std::size_t row) const { return std::stoi(rows.at(row).at(column(name))); }
  int count(const std::string& name, const std::string& value) const {
    int n = 0;
    for (const auto& r : rows) n += r.at(column(name)) == value ? 1 : 0;
    return n;
  }
};

class SimulateTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("squadgun simulate " + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  CommandResult simulate(std::vector<std::string> args) {
    args.insert(args.begin(), {SQUADGUN_EXE, "simulate"});
    return runCommand(args);
  }
  // Simulates `levels` levels from seed 3 into `out`; the CSV's text.
  std::string simulated(int levels, const fs::path& out, const std::string& assets = SQUADGUN_ASSET_DIR,
                        int seed = 3) {
    const CommandResult r = simulate(
        {"--levels", std::to_string(levels), "--seed", std::to_string(seed), "--out", out.string(), "--assets", assets});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find('\r'), std::string::npos) << "no progress bar off a terminal: " << r.output;
    EXPECT_TRUE(fs::exists(out / "report.html"));
    return readAll(out / "runs.csv");
  }

  fs::path dir_;
};

TEST_F(SimulateTest, CountsItCannotMeanAreRefusedWithOneLineAndExitCodeTwo) {
  const struct {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"no_levels", {}},
      {"zero_levels", {"--levels", "0"}},
      {"absurd_levels", {"--levels", "100000000"}},
      {"negative_levels", {"--levels", "-4"}},
      {"words", {"--levels", "ten"}},
      {"zero_runs", {"--levels", "2", "--runs", "0"}},
      {"absurd_runs", {"--levels", "2", "--runs", "5000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", (dir_ / c.name).string()});
    const CommandResult r = simulate(args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
    EXPECT_FALSE(fs::exists(dir_ / c.name / "runs.csv")) << "nothing simulated";
  }
}

TEST_F(SimulateTest, OneOfACountIsWrittenInTheSingular) {
  const fs::path out = dir_ / "one";
  const CommandResult r = simulate({"--levels", "1", "--seed", "3", "--out", out.string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string page = readAll(out / "report.html");
  const std::size_t runs = Csv(readAll(out / "runs.csv")).rows.size();
  const std::string runCount = std::to_string(runs) + (runs == 1 ? " run" : " runs");
  for (const std::string& text : {r.output, page}) {
    EXPECT_NE(text.find("1 level × 1 player"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find(runCount), std::string::npos) << runCount;
    // A count of one, not the end of another number such as the rate's "1.1 levels/s".
    for (const char* plural : {"1 levels", "1 players", "1 runs"})
      EXPECT_FALSE(std::regex_search(text, std::regex(std::string("(^|[^0-9.])") + plural))) << plural;
  }
}

TEST_F(SimulateTest, ASeedGivesTheSameNumbersEveryTime) {
  Csv first(simulated(3, dir_ / "first"));
  Csv second(simulated(3, dir_ / "second"));
  ASSERT_GE(first.rows.size(), 3u) << "a row per run, three levels at least";
  EXPECT_EQ(first.count("level", "1") > 0, true);
  const std::size_t wall = first.column("wall_seconds");
  for (auto* csv : {&first, &second})
    for (auto& row : csv->rows) row.at(wall).clear();  // the one number the machine decides
  EXPECT_EQ(first.header, second.header);
  EXPECT_EQ(first.rows, second.rows);
}

// Starting prices a hundred times what they are: the same seed buys fewer upgrades and wins no
// more often.
TEST_F(SimulateTest, ABrokenEconomyShowsInTheNumbers) {
  const fs::path broken = dir_ / "broken assets";
  fs::copy(SQUADGUN_ASSET_DIR, broken, fs::copy_options::recursive);
  {
    const fs::path scene = broken / "scenes" / "game.json";
    std::string text = readAll(scene);
    for (const auto& [from, to] : {std::pair{"\"stickmanStartCost\": 75", "\"stickmanStartCost\": 7500"},
                                   std::pair{"\"damageStartCost\": 55", "\"damageStartCost\": 5500"},
                                   std::pair{"\"incomeStartCost\": 55", "\"incomeStartCost\": 5500"}}) {
      const std::size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, std::string(from).size(), to);
    }
    std::ofstream(scene, std::ios::binary) << text;
  }
  const Csv sound(simulated(3, dir_ / "sound"));
  const Csv bad(simulated(3, dir_ / "broken", broken.string()));
  auto upgradesAtTheEnd = [](const Csv& csv) {
    const std::size_t last = csv.rows.size() - 1;
    return csv.sum("squad_level", last) + csv.sum("damage_level", last) + csv.sum("income_level", last);
  };
  auto winShare = [](const Csv& csv) { return double(csv.count("result", "won")) / double(csv.rows.size()); };
  EXPECT_LT(upgradesAtTheEnd(bad), upgradesAtTheEnd(sound));
  EXPECT_LE(winShare(bad), winShare(sound));
}

// A squad held in the middle of the road cannot steer clear: it loses runs, plays each again
// after the retry, and every lost run names the obstacle kind and the road piece that ended it.
TEST_F(SimulateTest, LostRunsAreRetriedAndNameWhatLostThem) {
  const fs::path stiff = dir_ / "stiff assets";
  fs::copy(SQUADGUN_ASSET_DIR, stiff, fs::copy_options::recursive);
  {
    const fs::path squad = stiff / "templates" / "player" / "squad.json";
    std::string text = readAll(squad);
    const std::string from = "\"mainPlayer\": {\"ref\": \"MainPlayer\"},";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + from.size(), " \"xPosRange\": 0.01,");
    std::ofstream(squad, std::ios::binary) << text;
  }
  // Whether a squad held in the middle meets a loss depends on the roads its seed builds: seed 1's
  // first two levels put a subtraction gate there (content changes may call for another seed).
  const Csv csv(simulated(2, dir_ / "stiff", stiff.string(), 1));
  ASSERT_GT(csv.count("result", "lost"), 0) << "a squad that cannot steer loses";
  EXPECT_EQ(csv.count("result", "won"), 2) << "and clears its levels on a retry";
  for (std::size_t i = 0; i + 1 < csv.rows.size(); ++i) {
    if (csv.rows[i].at(csv.column("result")) != "lost") continue;
    SCOPED_TRACE("run " + std::to_string(i + 1));
    EXPECT_NE(csv.rows[i].at(csv.column("lost_to")), "") << "a lost run names its obstacle";
    EXPECT_NE(csv.rows[i].at(csv.column("lost_at")), "") << "and its road piece";
    EXPECT_EQ(csv.rows[i].at(csv.column("multiplier")), "0.0") << "a lost run reaches no multiplier";
    EXPECT_EQ(csv.sum("level", i + 1), csv.sum("level", i)) << "the same level again";
    EXPECT_EQ(csv.sum("attempt", i + 1), csv.sum("attempt", i) + 1);
  }
}

TEST_F(SimulateTest, TheReportDrawsEveryChartInABrowserWithoutAConsoleError) {
  const fs::path chromium = "/usr/bin/chromium";
  if (!fs::exists(chromium)) GTEST_SKIP() << "no " << chromium << " (Debian package chromium): the report is not opened";
  simulated(2, dir_ / "report");
  const std::string page = "file://" + (dir_ / "report" / "report.html").string();
  const CommandResult r = runCommand({chromium.string(), "--headless", "--disable-gpu", "--no-sandbox",
                                      "--no-first-run", "--user-data-dir=" + (dir_ / "profile").string(),
                                      "--enable-logging=stderr", "--virtual-time-budget=3000", "--dump-dom", page});
  ASSERT_EQ(r.status, 0) << r.output;
  // The page writes nothing to its console: any line there is an error or a warning.
  const std::size_t console = r.output.find(":CONSOLE");
  EXPECT_EQ(console, std::string::npos) << r.output.substr(console == std::string::npos ? 0 : console, 300);
  for (const char* id : {"coins", "prices", "upgrades", "win-rate", "finish", "multiplier", "speed"}) {
    const std::size_t box = r.output.find("id=\"" + std::string(id) + "\"");
    ASSERT_NE(box, std::string::npos) << "chart " << id;
    const std::size_t svg = r.output.find("<svg", box);
    const std::size_t next = r.output.find("class=\"chart\"", box + 1);
    EXPECT_TRUE(svg != std::string::npos && (next == std::string::npos || svg < next)) << "chart " << id << " drew";
  }
}

}  // namespace
