// What a player sees at the end of a won run, drawn offscreen by the real binary and read back from
// screenshots: the level-cleared panel with its running meter, and the treasure pick's chests.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/screenshot_image.h"
#include "tests/game/ui/popups/end_of_run_session.h"

namespace popuptest {
namespace {

constexpr int kWidth = 540, kHeight = 960;

int Dominant(const Rgb& c) { return int(std::max_element(c.begin(), c.end()) - c.begin()); }
constexpr int kRed = 0, kGreen = 1, kBlue = 2;

class EndOfRunWindow : public ::testing::Test {
 protected:
  std::string shoot(const char* name) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("sg_" + std::string(name) + "_" + std::to_string(::getpid()) + ".png");
    EXPECT_EQ(run.send({{"cmd", "screenshot"}, {"path", path.string()}})["ok"], true);
    return path.string();
  }
  // The screen pixel (top-left origin) of a UI object's pivot, moved by `dx` canvas-scaled pixels.
  std::array<int, 2> pixelOf(const std::string& path, float dx = 0) {
    const auto answer = run.send({{"cmd", "find"}, {"path", path}});
    const auto& found = answer["objects"];
    EXPECT_EQ(found.size(), 1u) << path;
    if (found.empty()) return {0, 0};
    const float scale = float(kWidth) / 1080.0f;
    return {int(found[0]["position"][0].get<float>() + dx * scale), kHeight - 1 - int(found[0]["position"][1].get<float>())};
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    const auto answer = run.send({{"cmd", "texts"}});
    for (const auto& t : answer["texts"]) out.push_back(t["text"]);
    return out;
  }
  void expectText(const std::string& text) {
    const auto all = texts();
    EXPECT_NE(std::find(all.begin(), all.end(), text), all.end()) << "\"" << text << "\" on screen";
  }

  EndOfRun run{{"--offscreen", "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight)}, 0.1f};
};

TEST_F(EndOfRunWindow, LevelClearedShowsTheRewardTheMeterWithItsZonesAndTheClaim) {
  run.clearLevel({}, 12);
  run.seconds(4.0f);  // the meter has run for 0.75 s
  const ScreenshotImage shot(shoot("level_cleared"));
  ASSERT_EQ(shot.width(), kWidth);
  for (const char* text : {"LEVEL CLEARED!", "+90", "x2", "x3", "x5", "CLAIM"}) expectText(text);
  const int factor = run.get("PrizeMeter", "value").get<int>();
  expectText(std::to_string(90 * factor));

  // The bar's zones in their colours: ×2 green, ×3 blue, ×5 orange (centres relative to the bar).
  const std::string bar = kLevelCleared + "PrizeMeter/Bar";
  const struct {
    float dx;
    int channel;
  } zones[] = {{-310, kGreen}, {-140, kBlue}, {20, kGreen}, {160, kRed}, {310, kGreen}};
  for (const auto& zone : zones) {
    const auto [x, y] = pixelOf(bar, zone.dx);
    EXPECT_EQ(Dominant(shot.at(x, y)), zone.channel) << "zone at " << zone.dx;
  }
  // The arrow above the bar (red tip on white) and the green claim button.
  const auto [ax, ay] = pixelOf(kLevelCleared + "PrizeMeter/Arrow");
  EXPECT_EQ(Dominant(shot.at(ax, ay)), kRed) << "the arrow";
  const auto [cx, cy] = pixelOf(kLevelCleared + "MultipleClaim", 250);
  EXPECT_EQ(Dominant(shot.at(cx, cy)), kGreen) << "the claim button";
}

TEST_F(EndOfRunWindow, PickTreasureShowsThreeClosedChests) {
  run.clearLevel({4, 5, {}});
  run.seconds(1.2f);  // all grown in, none wiggling yet
  const ScreenshotImage shot(shoot("pick_treasure"));
  expectText("PICK A CHEST!");
  for (int i = 0; i < 3; ++i) {
    // Below the lock: the chest's wooden body, brown (red over green over blue).
    const auto [x, y] = pixelOf(kPickTreasure + "Chests/Chest" + std::to_string(i) + "/Box", -60);
    const Rgb c = shot.at(x, y + 30);
    EXPECT_TRUE(c[0] > c[1] && c[1] > c[2] && c[0] > 90) << "chest " << i << ": " << c[0] << "," << c[1] << "," << c[2];
  }
}

}  // namespace
}  // namespace popuptest
