// The squad as a gun from the run view, drawn offscreen by the real binary: at every gun stage
// the gun's side shows, wide across the road, instead of a column of figures seen end on.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"

using nlohmann::json;

namespace {

constexpr int kGunStages = 14;

// The stickmen's blue, lit or shaded.
bool Blue(const Rgb& c) { return c[2] > 150 && c[2] - c[0] > 90 && c[2] - c[1] > 50; }

// The widest run of columns holding the stickmen's blue between rows `top` and `bottom`, gaps of
// a few pixels bridged (the gaps between a gun's figures), as a share of the picture's width.
float WidestBlueShare(const ScreenshotImage& img, int top, int bottom) {
  constexpr int kBridge = 12;
  int widest = 0, runStart = -1, lastBlue = -1 - kBridge;
  for (int x = 0; x < img.width(); ++x) {
    bool blue = false;
    for (int y = top; y < bottom && !blue; ++y) blue = Blue(img.at(x, y));
    if (!blue) continue;
    if (x - lastBlue > kBridge) runStart = x;
    lastBlue = x;
    widest = std::max(widest, x - runStart + 1);
  }
  return float(widest) / float(img.width());
}

struct StageCase {
  int stage;
  float minShare;  // of the window's width: the smallest gun (two stickmen) a third, the others nearly half
};

class SquadGunWindow : public ::testing::TestWithParam<StageCase> {};

TEST_P(SquadGunWindow, TheGunsSideCoversAShareOfTheWindowsWidth) {
  const StageCase c = GetParam();
  const auto shot = std::filesystem::temp_directory_path() / ("sg_gun_" + std::to_string(::getpid()) + ".png");
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  for (int g = 0; g < kGunStages; ++g)
    ASSERT_EQ(s.send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "UnlockGun"}, {"args", {g}}})["ok"], true);
  s.send({{"cmd", "step"}, {"frames", 20}});
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  // Past the loose stickmen at the start, then standing still on the open road.
  s.send({{"cmd", "step"}, {"frames", 110}});
  s.send({{"cmd", "set"}, {"component", "PlayerController"}, {"field", "playerSpeed"}, {"value", 0}});
  for (int i = 0; i < 200; ++i) {
    if (s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "currentGunIndex"}})["value"] == c.stage &&
        s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "stickmanCount"}})["value"].get<int>() > 1)
      break;
    s.send({{"cmd", "invoke"}, {"component", "PlayerController"}, {"method", "IncreaseStickman"}});
    s.send({{"cmd", "step"}});
  }
  ASSERT_EQ(s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "currentGunIndex"}})["value"], c.stage);
  s.send({{"cmd", "step"}, {"frames", 30}, {"dt", 0.05}});  // the gun's figures settle into place
  ASSERT_EQ(s.send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"], true);
  ScreenshotImage img(shot.string());
  std::filesystem::remove(shot);
  ASSERT_TRUE(img.loaded());
  const float share = WidestBlueShare(img, img.height() * 35 / 100, img.height() * 72 / 100);
  EXPECT_GE(share, c.minShare) << "gun stage " << c.stage;
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, SquadGunWindow,
                         ::testing::Values(StageCase{0, 0.30f}, StageCase{5, 0.45f}, StageCase{13, 0.45f}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
