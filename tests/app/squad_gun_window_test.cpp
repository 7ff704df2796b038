// The squad as a gun from the run view, drawn offscreen by the real binary: at every gun stage
// the gun's side shows, wide across the road, instead of a column of figures seen end on.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"
#include "tests/app/window_frames.h"

using nlohmann::json;

namespace {

constexpr int kGunStages = 14;

// The widest run of columns holding the stickmen's blue between rows `top` and `bottom`, gaps of
// a few pixels bridged (the gaps between a gun's figures), as a share of the picture's width.
float WidestBlueShare(const ScreenshotImage& img, int top, int bottom) {
  constexpr int kBridge = 12;
  int widest = 0, runStart = -1, lastBlue = -1 - kBridge;
  for (int x = 0; x < img.width(); ++x) {
    bool blue = false;
    for (int y = top; y < bottom && !blue; ++y) blue = StickmanBlue(img.at(x, y));
    if (!blue) continue;
    if (x - lastBlue > kBridge) runStart = x;
    lastBlue = x;
    widest = std::max(widest, x - runStart + 1);
  }
  return float(widest) / float(img.width());
}

// A squad of `stage`'s gun standing still on the open road, seen from the run view, after `steer`
// ("" for none) was held until the squad reached the road's edge.
class GunOnRoad {
 public:
  GunOnRoad(int stage, const std::string& steer)
      : s_({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"}) {
    s_.send({{"cmd", "step"}});
    for (int g = 0; g < kGunStages; ++g)
      EXPECT_EQ(s_.send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "UnlockGun"}, {"args", {g}}})["ok"], true);
    s_.send({{"cmd", "step"}, {"frames", 20}, {"draw", false}});
    EXPECT_EQ(s_.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
    // Well past the loose stickmen at the start (out of the view), then standing still on the open road.
    s_.send({{"cmd", "step"}, {"frames", 150}, {"draw", false}});
    s_.send({{"cmd", "set"}, {"component", "PlayerController"}, {"field", "playerSpeed"}, {"value", 0}});
    for (int i = 0; i < 200; ++i) {
      if (get("currentGunIndex") == stage && get("stickmanCount").get<int>() > 1) break;
      s_.send({{"cmd", "invoke"}, {"component", "PlayerController"}, {"method", "IncreaseStickman"}});
      s_.send({{"cmd", "step"}, {"draw", false}});
    }
    EXPECT_EQ(get("currentGunIndex"), stage);
    if (!steer.empty()) {
      s_.send({{"cmd", "key"}, {"key", steer}, {"held", true}});
      s_.send({{"cmd", "step"}, {"frames", 120}, {"dt", 0.05}, {"draw", false}});
      s_.send({{"cmd", "key"}, {"key", steer}, {"held", false}});
      EXPECT_NEAR(std::abs(s_.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"][0].get<float>()), 5.5f, 1e-3f)
          << "the squad stands at the road's edge";
    }
    StepToALookedAtFrame(s_, 30, 0.05);  // the gun's figures settle into place
  }
  ~GunOnRoad() {
    EXPECT_EQ(s_.send({{"cmd", "quit"}})["ok"], true);
    EXPECT_EQ(s_.finish(), 0);
  }

  // The squad steps 3 m to the left, in line with the block on that side far ahead, and the gun
  // in use aims as far as the road goes, so it fires at it; steps single frames until a shot's
  // muzzle flash shows (false if none shows within two seconds).
  bool stepUntilAFlashShows(int stage) {
    s_.send({{"cmd", "key"}, {"key", "Left"}, {"held", true}});
    s_.send({{"cmd", "step"}, {"frames", 18}, {"draw", false}});
    s_.send({{"cmd", "key"}, {"key", "Left"}, {"held", false}});
    s_.send({{"cmd", "step"}});
    EXPECT_NEAR(s_.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"][0].get<float>(), -3.0f, 0.4f);
    EXPECT_EQ(s_.send({{"cmd", "set"}, {"component", "GunController"}, {"field", "fireRayDistance"}, {"value", 1000}, {"index", stage}})["ok"], true);
    for (int i = 0; i < 120; ++i) {
      s_.send({{"cmd", "step"}});
      if (s_.send({{"cmd", "get"}, {"component", "MuzzleFlash"}, {"field", "IsShown"}})["value"] == true) return true;
    }
    return false;
  }

  std::unique_ptr<ScreenshotImage> screenshot() {
    const auto shot = std::filesystem::temp_directory_path() / ("sg_gun_" + std::to_string(::getpid()) + ".png");
    EXPECT_EQ(s_.send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"], true);
    auto img = std::make_unique<ScreenshotImage>(shot.string());
    std::filesystem::remove(shot);
    return img;
  }

 private:
  json get(const char* field) { return s_.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", field}})["value"]; }
  ProtocolSession s_;
};

// The rows the gun stands in on screen (the HUD above, the near road below).
int GunTop(const ScreenshotImage& img) { return img.height() * 35 / 100; }
int GunBottom(const ScreenshotImage& img) { return img.height() * 72 / 100; }

struct StageCase {
  int stage;
  float minShare;  // of the window's width: the smallest gun (two stickmen) a third, the others nearly half
};

class SquadGunWindow : public ::testing::TestWithParam<StageCase> {};

TEST_P(SquadGunWindow, TheGunsSideCoversAShareOfTheWindowsWidth) {
  const StageCase c = GetParam();
  GunOnRoad road(c.stage, "");
  const auto img = road.screenshot();
  ASSERT_TRUE(img->loaded());
  EXPECT_GE(WidestBlueShare(*img, GunTop(*img), GunBottom(*img)), c.minShare) << "gun stage " << c.stage;
}

INSTANTIATE_TEST_SUITE_P(Stages, SquadGunWindow,
                         ::testing::Values(StageCase{0, 0.30f}, StageCase{5, 0.45f}, StageCase{13, 0.45f}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

// The flash's four rays, overbright yellow; the gun's figures are blue and its count white.
bool FlashYellow(const Rgb& c) { return c[0] >= 250 && c[1] >= 235 && c[2] >= 90 && c[2] <= 215; }

// A shot's muzzle flash shows whole at the tip of the gun's barrel, in front of its figures: at
// the far end of the gun's silhouette (the barrel points to the right of the screen), not inside
// it where the figures cover it.
TEST(SquadGunFlash, TheMuzzleFlashShowsAtTheBarrelsTip) {
  constexpr int kStage = 5;
  GunOnRoad road(kStage, "");
  ASSERT_TRUE(road.stepUntilAFlashShows(kStage)) << "the gun fired";
  const auto img = road.screenshot();
  ASSERT_TRUE(img->loaded());
  const Region gun = Find(*img, StickmanBlue, GunTop(*img), GunBottom(*img));
  ASSERT_GT(gun.pixels, 1000) << "the gun is in view";
  const Region flash = Find(*img, FlashYellow, gun.top - 30, gun.bottom + 30);
  EXPECT_GT(flash.pixels, 150) << "the flash shows, not hidden in the gun";
  const float flashMiddle = (flash.left + flash.right) * 0.5f, gunWidth = float(gun.right - gun.left);
  EXPECT_GT(flashMiddle, gun.left + gunWidth * 0.8f) << "the flash is at the barrel's end of the gun";
  EXPECT_LT(flashMiddle, gun.right + gunWidth * 0.4f) << "the flash is at the gun, not beyond it";
}

class BiggestGunAtTheEdge : public ::testing::TestWithParam<const char*> {};

// Steered hard to either edge of the road, the longest gun still stands whole in the window: no
// column of its figures touches the window's left or right edge.
TEST_P(BiggestGunAtTheEdge, TheGunsSilhouetteStaysInsideTheWindow) {
  GunOnRoad road(kGunStages - 1, GetParam());
  const auto img = road.screenshot();
  ASSERT_TRUE(img->loaded());
  for (const int x : {0, 1, 2, img->width() - 3, img->width() - 2, img->width() - 1})
    for (int y = GunTop(*img); y < GunBottom(*img); ++y)
      ASSERT_FALSE(StickmanBlue(img->at(x, y))) << "the gun reaches the window's edge at column " << x << ", row " << y;
  EXPECT_GE(WidestBlueShare(*img, GunTop(*img), GunBottom(*img)), 0.45f) << "the whole gun shows";
}

INSTANTIATE_TEST_SUITE_P(Sides, BiggestGunAtTheEdge, ::testing::Values("Left", "Right"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
