// The HUD as a player sees it mid-run, drawn offscreen by the real binary and read back from a
// screenshot: the level caption in white on its dark outline, the run bar filled as far as the
// squad has come, the squad counter at the left edge and the balance in the coin bar; the back key
// does not take the player out of the run.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"

using nlohmann::json;

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr float kUiScale = 0.5f;  // a 540×960 window shows the 1080×1920 canvas at half size
const std::string kHud = "Canvas/GameScreen/SafeArea/";

// Screen pixels (origin top-left) of a UI object's pivot; the protocol gives world positions, which
// for UI are pixels from the lower-left corner.
struct Pivot {
  int x, y;
};
Pivot PivotOf(ProtocolSession& s, const std::string& path) {
  const json position = s.send({{"cmd", "find"}, {"path", path}})["objects"][0]["position"];
  return {int(position[0].get<float>()), kHeight - int(position[1].get<float>())};
}

bool Listed(const json& texts, const std::string& path, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const json& t) { return t["path"] == path && t["text"] == text; });
}

TEST(HudWindow, MidRunTheCaptionTheRunBarAndTheCountersShow) {
  const auto shot = std::filesystem::temp_directory_path() / ("sg_hud_" + std::to_string(::getpid()) + ".png");
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  // What the play button does.
  ASSERT_EQ(s.send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "StartGame"}})["ok"], true);
  ASSERT_EQ(s.send({{"cmd", "invoke"}, {"component", "ScreenManager"}, {"method", "Show"}, {"args", {"game"}}})["ok"],
            true);
  const float finish = s.send({{"cmd", "invoke"}, {"component", "PlatformManager"}, {"method", "GetFinishDistance"}})["result"];
  for (int i = 0; i < 400; ++i) {
    if (s.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"][2].get<float>() >= finish * 0.4f) break;
    s.send({{"cmd", "step"}, {"frames", 5}, {"dt", 0.05}, {"draw", false}});
  }
  s.send({{"cmd", "draw"}});  // the one picture looked at
  const float progress = s.send({{"cmd", "get"}, {"component", "Slider"}, {"field", "value"}})["value"];
  ASSERT_GT(progress, 0.35f);
  ASSERT_LT(progress, 0.6f);

  const json texts = s.send({{"cmd", "texts"}})["texts"];
  EXPECT_TRUE(Listed(texts, kHud + "Level", "LEVEL 1"));
  const int squad = s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "stickmanCount"}})["value"];
  EXPECT_TRUE(Listed(texts, kHud + "StickmanCounter/Number", std::to_string(squad)));
  const int coins = s.send({{"cmd", "get"}, {"component", "GameManager"}, {"field", "Coin"}})["value"];
  EXPECT_TRUE(Listed(texts, "Canvas/CurrencyBar/SafeArea/Panel/Number", std::to_string(coins)));

  ASSERT_EQ(s.send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"], true);
  const Pivot caption = PivotOf(s, kHud + "Level");     // top centre of its box
  const Pivot bar = PivotOf(s, kHud + "LevelProgress");  // top centre of the bar
  const Pivot counter = PivotOf(s, kHud + "StickmanCounter");
  s.send({{"cmd", "key"}, {"key", "Escape"}});
  s.send({{"cmd", "step"}, {"frames", 2}});
  EXPECT_EQ(s.send({{"cmd", "state"}})["screen"], "game") << "the back key does not leave a run";
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
  ScreenshotImage img(shot.string());
  std::filesystem::remove(shot);
  ASSERT_TRUE(img.loaded());
  ASSERT_EQ(img.width(), kWidth);
  ASSERT_EQ(img.height(), kHeight);

  // The caption's box (380×96 canvas units below its pivot): white letters edged in dark blue, which
  // the sky behind it never is.
  int white = 0, outline = 0;
  for (int y = caption.y; y < caption.y + int(96 * kUiScale); ++y)
    for (int x = caption.x - int(190 * kUiScale); x < caption.x + int(190 * kUiScale); ++x) {
      const Rgb c = img.at(x, y);
      if (std::min({c[0], c[1], c[2]}) >= 250) ++white;
      if (c[0] < 70 && c[1] < 70 && c[2] < 110) ++outline;
    }
  EXPECT_GT(white, 300) << "letters";
  EXPECT_GT(outline, 300) << "their outline";

  // Along the bar's middle line the green fill reaches from the bar's left end as far as the squad
  // has come (the fill area is inset 6 units on each side of the 600-unit bar).
  const int row = bar.y + int(24 * kUiScale);
  const int left = bar.x - int(294 * kUiScale), inner = int(588 * kUiScale);
  int greenEnd = -1;
  for (int x = left; x < left + inner; ++x) {
    const Rgb c = img.at(x, row);
    if (c[1] > 150 && c[1] - c[0] > 50 && c[1] - c[2] > 50) greenEnd = x;
  }
  ASSERT_GE(greenEnd, left) << "the fill shows";
  EXPECT_NEAR(float(greenEnd - left) / float(inner), progress, 0.05f);

  // The counter's panel at the left edge, darker than the road around it.
  const Rgb panel = img.at(std::max(counter.x, 0) + 10, counter.y + int(48 * kUiScale));
  EXPECT_LT(panel[0] + panel[1] + panel[2], 3 * 180) << "the counter's panel";
}

}  // namespace
