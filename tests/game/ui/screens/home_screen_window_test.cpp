// What a player sees of the home screen, drawn offscreen by the real binary at a portrait and a
// landscape window and read back from a screenshot: the level caption's white letters with their
// dark outline, and the three upgrade cards and the play button in their colours from the data.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"

namespace {

using nlohmann::json;

const std::string kColumn = "Canvas/MainScreen/SafeArea/Column/";

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

// "#rrggbb" in bytes.
Rgb FromHex(const std::string& hex) {
  const auto byte = [&](int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16); };
  return {byte(0), byte(1), byte(2)};
}

// The colour of the Image on the template object `name`, as the home screen's data gives it.
Rgb TemplateImageColor(const std::string& name) {
  std::ifstream file(std::string(SQUADGUN_ASSET_DIR) + "/templates/ui/screens/main_screen.json");
  std::stringstream text;
  text << file.rdbuf();
  const json root = json::parse(text.str(), nullptr, true, true);
  std::string found;
  const auto walk = [&](const json& o, const auto& self) -> void {
    if (o.value("name", "") == name)
      for (const json& c : o["components"])
        if (c["type"] == "Image") found = c["fields"]["color"];
    for (const json& child : o.value("children", json::array())) self(child, self);
  };
  walk(root["object"], walk);
  EXPECT_FALSE(found.empty()) << name;
  return found.empty() ? Rgb{0, 0, 0} : FromHex(found);
}

// Screen pixel (origin top-left) of the object's pivot.
std::array<float, 2> PivotOnScreen(ProtocolSession& s, const std::string& path, int height) {
  const json found = s.send({{"cmd", "find"}, {"path", path}})["objects"];
  EXPECT_EQ(found.size(), 1u) << path;
  if (found.empty()) return {0, 0};
  return {found[0]["position"][0].get<float>(), float(height) - found[0]["position"][1].get<float>()};
}

class HomeScreenWindow : public ::testing::TestWithParam<std::array<int, 2>> {};

TEST_P(HomeScreenWindow, ShowsTheLevelCaptionTheUpgradesAndPlay) {
  const auto [w, h] = GetParam();
  const auto shot = std::filesystem::temp_directory_path() /
                    ("sg_home_" + std::to_string(::getpid()) + "_" + std::to_string(w) + ".png");
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size",
                     std::to_string(w) + "x" + std::to_string(h)});
  s.send({{"cmd", "step"}, {"frames", 40}, {"draw", false}});  // past the screen's fade-in
  s.send({{"cmd", "draw"}});  // the one picture looked at
  ASSERT_EQ(s.send({{"cmd", "state"}})["screen"], "main");

  bool captionListed = false;
  const json texts = s.send({{"cmd", "texts"}})["texts"];
  for (const json& t : texts)
    captionListed = captionListed || (t["path"] == kColumn + "Top/LevelCaption" && t["text"] == "LEVEL 1");
  EXPECT_TRUE(captionListed);

  ASSERT_EQ(s.send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"], true);
  ScreenshotImage img(shot.string());
  std::filesystem::remove(shot);
  ASSERT_TRUE(img.loaded());
  ASSERT_EQ(img.width(), w);
  ASSERT_EQ(img.height(), h);
  const float scale = std::min(float(w) / 1080.0f, float(h) / 1920.0f);

  // The caption (900 × 150 under its top-centre pivot): white letters with a dark blue outline.
  const auto caption = PivotOnScreen(s, kColumn + "Top/LevelCaption", h);
  int white = 0, outline = 0;
  for (int y = int(caption[1]); y < int(caption[1] + 150 * scale); ++y)
    for (int x = int(caption[0] - 450 * scale); x < int(caption[0] + 450 * scale); ++x) {
      const Rgb c = img.at(x, y);
      if (std::min({c[0], c[1], c[2]}) >= 245) ++white;
      if (Near(c, FromHex("#1d3b6a"), 40)) ++outline;
    }
  EXPECT_GT(white, int(4000 * scale * scale)) << "the letters";
  EXPECT_GT(outline, int(2000 * scale * scale)) << "their outline";

  // Each upgrade card shows its own colour left of its icon; the play button its green.
  const auto patchIs = [&](std::array<float, 2> at, const Rgb& color) {
    int matching = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) matching += Near(img.at(int(at[0]) + dx, int(at[1]) + dy), color, 30);
    return matching >= 40;
  };
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Upgrade" + std::to_string(i);
    auto at = PivotOnScreen(s, kColumn + "Bottom/Upgrades/" + name, h);
    at[0] -= 130 * scale;
    EXPECT_TRUE(patchIs(at, TemplateImageColor(name))) << name;
  }
  auto play = PivotOnScreen(s, kColumn + "PlayButton", h);
  play[0] += 240 * scale;
  EXPECT_TRUE(patchIs(play, TemplateImageColor("PlayButton")));
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeScreenWindow,
                         ::testing::Values(std::array<int, 2>{540, 960}, std::array<int, 2>{1280, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param[0]) + "x" + std::to_string(info.param[1]);
                         });

}  // namespace
