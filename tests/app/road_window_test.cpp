// What a player sees mid-run, drawn offscreen by the real binary and read back from a screenshot:
// the road in its environment's colours and a gate's number label on its panel.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"
#include "tests/app/window_frames.h"

using nlohmann::json;

namespace {

// A reflected colour (0…1 floats) in bytes.
Rgb Bytes(const json& color) {
  return {int(color[0].get<float>() * 255 + 0.5f), int(color[1].get<float>() * 255 + 0.5f),
          int(color[2].get<float>() * 255 + 0.5f)};
}

int Dominant(const Rgb& c) { return int(std::max_element(c.begin(), c.end()) - c.begin()); }
int Brightness(const Rgb& c) { return c[0] + c[1] + c[2]; }

// Lit like the material: same strongest channel, same order of the other two, and each channel
// within a lighting allowance of the material's.
::testing::AssertionResult LooksLike(const Rgb& seen, const Rgb& material) {
  const auto order = [](const Rgb& c) { return std::array<bool, 3>{c[0] <= c[1], c[1] <= c[2], c[0] <= c[2]}; };
  bool near = true;
  for (int i = 0; i < 3; ++i) near = near && std::abs(seen[i] - material[i]) <= 40;
  if (Dominant(seen) == Dominant(material) && order(seen) == order(material) && near)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "seen (" << seen[0] << "," << seen[1] << "," << seen[2] << ") vs material ("
                                       << material[0] << "," << material[1] << "," << material[2] << ")";
}

// The reflected colour of the MeshRenderer on the object at `path`.
Rgb RendererColor(ProtocolSession& s, const std::string& path) {
  const json renderers = s.send({{"cmd", "find"}, {"component", "MeshRenderer"}})["objects"];
  for (std::size_t i = 0; i < renderers.size(); ++i)
    if (renderers[i]["path"] == path)
      return Bytes(s.send({{"cmd", "get"}, {"component", "MeshRenderer"}, {"field", "color"}, {"index", i}})["value"]);
  ADD_FAILURE() << "no renderer at " << path;
  return {0, 0, 0};
}

// The first level's gate halves, lit and seen through their translucent panels: a grey-blue and a
// grey-red (the squad's deeper blue and the rails' orange do not pass).
bool BluePanel(const Rgb& c) { return c[0] > 60 && c[2] < 200 && c[2] - c[0] > 40 && c[2] - c[1] > 25; }
bool RedPanel(const Rgb& c) { return c[0] < 220 && c[0] - c[1] > 35 && c[2] > c[1] + 8; }

class RoadEdge : public ::testing::TestWithParam<const char*> {};

// Steered hard to one edge of the road (x = ±5.5), the squad still sees the whole choice ahead:
// both halves of the next gate are on screen, neither touching the window's edge.
TEST_P(RoadEdge, BothHalvesOfTheNextGateStayOnScreen) {
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  const std::string level = "Level/preset_first_run/";
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  s.send({{"cmd", "step"}, {"frames", 3}});
  const float gateZ = s.send({{"cmd", "find"}, {"path", level + "Gate/Left/Label"}})["objects"][0]["position"][2];
  ASSERT_EQ(s.send({{"cmd", "key"}, {"key", GetParam()}, {"held", true}})["ok"], true);
  json at;
  for (int i = 0; i < 400; ++i) {
    at = s.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"];
    if (at[2].get<float>() >= gateZ - 8) break;
    s.send({{"cmd", "step"}, {"frames", 5}, {"dt", 0.05}, {"draw", false}});
  }
  s.send({{"cmd", "draw"}});
  ASSERT_NEAR(std::abs(at[0].get<float>()), 5.5f, 1e-3f) << "the squad stands at the road's edge";
  const auto img = Screenshot(s, "edge");
  ASSERT_TRUE(img->loaded());
  // The halves stand side by side across the road, so the blue one is looked for in the red one's
  // rows (the HUD's grey-blue panels sit above them).
  const Region red = Find(*img, RedPanel);
  const Region blue = Find(*img, BluePanel, red.top, red.bottom);
  for (const auto& [name, half] : {std::pair{"blue", blue}, std::pair{"red", red}}) {
    EXPECT_GT(half.pixels, 15000) << "the " << name << " half is in view";
    EXPECT_GE(half.left, 3) << "the " << name << " half is cut at the left edge";
    EXPECT_LE(half.right, img->width() - 4) << "the " << name << " half is cut at the right edge";
  }
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, RoadEdge, ::testing::Values("Left", "Right"),
                         [](const auto& info) { return std::string(info.param); });

// Mid-run the view turns from behind the squad to the victory view in front of it: every frame of
// the blend keeps the road in sight, none is mostly sky.
// Pixels that differ between two pictures of the same size.
int ChangedPixels(const ScreenshotImage& a, const ScreenshotImage& b) {
  int changed = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) changed += a.at(x, y) != b.at(x, y);
  return changed;
}

// `step` with "draw": false plays on exactly as drawn frames do (the squad ends where a headless
// game's does after the same frames) while the picture stays the last drawn one, until `draw`
// draws the world as it stands, running no frame.
TEST(RoadWindow, UndrawnFramesPlayOnAndKeepTheLastDrawnPicture) {
  const std::vector<json> start = {{{"cmd", "step"}},
                                   {{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "StartGame"}},
                                   {{"cmd", "step"}, {"frames", 30}}};
  const json undrawn = {{"cmd", "step"}, {"frames", 60}, {"draw", false}};
  const auto squadZ = [](ProtocolSession& s) { return s.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"][2].get<float>(); };
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  for (const json& c : start) s.send(c);
  const float drawnZ = squadZ(s);
  const auto before = Screenshot(s, "undrawn_a");
  EXPECT_EQ(s.send(undrawn)["frame"], 91);
  const float undrawnZ = squadZ(s);
  EXPECT_GT(undrawnZ, drawnZ + 1) << "the squad ran on";
  const auto kept = Screenshot(s, "undrawn_b");
  EXPECT_EQ(s.send({{"cmd", "draw"}})["ok"], true);
  EXPECT_EQ(s.send({{"cmd", "state"}})["frame"], 91) << "drawing ran no frame";
  const auto after = Screenshot(s, "undrawn_c");
  ASSERT_TRUE(before->loaded() && kept->loaded() && after->loaded());
  EXPECT_EQ(ChangedPixels(*before, *kept), 0) << "undrawn frames left the picture as it was";
  EXPECT_GT(ChangedPixels(*before, *after), before->width() * before->height() / 20) << "the drawn picture shows the road run on";

  ProtocolSession headless({"--automation", "--headless", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  for (const json& c : start) headless.send(c);
  headless.send(undrawn);
  EXPECT_FLOAT_EQ(squadZ(headless), undrawnZ) << "undrawn frames play as any other";
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

TEST(RoadWindow, NoFrameOfTheVictoryBlendIsMostlySky) {
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  s.send({{"cmd", "step"}, {"frames", 60}, {"draw", false}});
  ASSERT_EQ(s.send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "SwapGameCamera"}, {"args", {"VictoryCamera"}}})["ok"], true);
  for (int frame = 0; frame < 66; frame += 6) {
    StepToALookedAtFrame(s, 6);
    const auto img = Screenshot(s, "blend");
    ASSERT_TRUE(img->loaded());
    const Region sky = Find(*img, Sky);
    EXPECT_LT(sky.pixels, img->width() * img->height() / 2) << "frame " << frame + 6 << " of the blend is mostly sky";
  }
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

struct FinishCase {
  const char* name;
  int level;      // every third level ends on a boss before the finish
  int levelStep;  // 1: bonus lanes after the finish, 3 and 5: bonus roads
  int extraStickmen;
};

class VictoryBlend : public ::testing::TestWithParam<FinishCase> {};

// A run won past the finish, on the lanes or stopped by a bonus road's wall (also after shooting
// down a boss): every frame of the blend into the victory view keeps the ground in sight, none is
// mostly sky.
TEST_P(VictoryBlend, NoFrameAfterTheWinIsMostlySky) {
  const FinishCase c = GetParam();
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  s.send({{"cmd", "set_pref"}, {"key", "_level"}, {"value", c.level}});
  s.send({{"cmd", "set_pref"}, {"key", "_level_step"}, {"value", c.levelStep}});
  s.send({{"cmd", "load_scene"}, {"index", 0}});
  s.send({{"cmd", "step"}, {"frames", 3}});
  ASSERT_EQ(s.send({{"cmd", "get"}, {"component", "FinalPlatform"}, {"field", "IsRoadMode"}})["value"], c.levelStep != 1);
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  s.send({{"cmd", "step"}});
  for (int i = 0; i < c.extraStickmen; ++i)
    s.send({{"cmd", "invoke"}, {"component", "PlayerController"}, {"method", "IncreaseStickman"}});
  RunUntilTheRunEnds(s);
  ASSERT_TRUE(s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "IsFinish"}})["value"].get<bool>())
      << "the run was won past the finish";
  if (!s.send({{"cmd", "find"}, {"component", "BossEnemy"}})["objects"].empty()) {
    EXPECT_LE(s.send({{"cmd", "get"}, {"component", "BossEnemy"}, {"field", "stamina"}})["value"].get<int>(), 0) << "the boss was shot down";
  }
  for (int frame = 0; frame < 66; frame += 6) {
    StepToALookedAtFrame(s, 6);
    const auto img = Screenshot(s, "win");
    ASSERT_TRUE(img->loaded());
    EXPECT_LT(Find(*img, Sky).pixels, img->width() * img->height() / 2) << "frame " << frame + 6 << " after the win";
  }
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Finishes, VictoryBlend,
                         ::testing::Values(FinishCase{"LaneWin", 1, 1, 6}, FinishCase{"RoadWin", 1, 3, 12},
                                           FinishCase{"BossLevelWin", 3, 5, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// A camera held still over the first level's bonus lanes, shown as after the finish gate: the
// strips lie on the platform's entry slab, and where the two shared a plane the near lanes drew
// the slab's white in stripes. Two frames of the still view match, and the near lanes show their
// colours, not the slab.
TEST(RoadWindow, AStillViewOverTheBonusLanesIsSteadyAndShowsTheLaneColours) {
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  s.send({{"cmd", "step"}, {"frames", 2}});
  ASSERT_EQ(s.send({{"cmd", "set"}, {"component", "PlayerController"}, {"field", "GameRun"}, {"value", false}})["ok"], true);
  const float squadZ = s.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"][2];
  const float lanesZ = s.send({{"cmd", "find"}, {"component", "BonusLane"}})["objects"][0]["position"][2];
  // The run view (index 1), pinned 8 m before the first lane and looking 4 m past it.
  for (const auto& [field, value] : {std::pair{"followOffset", json{0, 7, lanesZ - 8 - squadZ}},
                                     std::pair{"lookAtOffset", json{0, 0, lanesZ + 4 - squadZ}},
                                     std::pair{"damping", json{0, 0, 0}}})
    ASSERT_EQ(s.send({{"cmd", "set"}, {"component", "VirtualCamera"}, {"field", field}, {"value", value}, {"index", 1}})["ok"], true);
  ASSERT_EQ(s.send({{"cmd", "invoke"}, {"component", "FinalPlatform"}, {"method", "ShowBonusLanes"}})["ok"], true);
  StepToALookedAtFrame(s, 150);
  const auto first = Screenshot(s, "lanes_a");
  s.send({{"cmd", "step"}});
  const auto second = Screenshot(s, "lanes_b");
  ASSERT_TRUE(first->loaded() && second->loaded());
  // The lanes' rows (the chest far beyond them bobs, so its rows are left out).
  const int top = first->height() * 2 / 10, bottom = first->height() * 72 / 100;
  int changed = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < first->width(); ++x) changed += first->at(x, y) != second->at(x, y);
  EXPECT_EQ(changed, 0) << "pixels that changed between two frames of a still view";
  // The nearest lanes on the left: slab white (the labels' pure white aside) is at most their
  // labels' soft edges.
  const int nearTop = first->height() * 4 / 10, laneRight = first->width() * 37 / 100;
  int slabWhite = 0;
  for (int y = nearTop; y < bottom; ++y)
    for (int x = 0; x < laneRight; ++x) {
      const Rgb c = first->at(x, y);
      slabWhite += std::min({c[0], c[1], c[2]}) >= 230 && c != Rgb{255, 255, 255};
    }
  EXPECT_LT(slabWhite, (bottom - nearTop) * laneRight / 5) << "the near lanes show the slab's white";
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

struct RoadStretch {
  const char* name;
  int level, levelStep;  // level 0 is the first run's preset road
  int frames;            // how far into the run to look
  std::size_t readable;  // labels readable in one frame at least: both halves of each gate in view
};

class RoadLabels : public ::testing::TestWithParam<RoadStretch> {};

// From the play button on through the start's blend into the run view and the stretch of road
// ahead: no readable label covers another, also where two gates follow each other closely (level
// 10's first two are 22 m apart) and the far one's numbers stand just over the near one's.
TEST_P(RoadLabels, NoTwoReadableLabelsOverlap) {
  const RoadStretch c = GetParam();
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  if (c.level > 0) {
    s.send({{"cmd", "set_pref"}, {"key", "_level"}, {"value", c.level}});
    s.send({{"cmd", "set_pref"}, {"key", "_level_step"}, {"value", c.levelStep}});
    s.send({{"cmd", "load_scene"}, {"index", 0}});
    s.send({{"cmd", "step"}, {"frames", 2}});
  }
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  std::size_t seen = 0;
  for (int frame = 0; frame < c.frames; frame += 10) {
    StepToALookedAtFrame(s, 10);
    const std::vector<ScreenLabel> labels = ReadableLabels(s, 540, 960);
    seen = std::max(seen, labels.size());
    EXPECT_EQ(Overlaps(labels), "") << "frame " << frame + 10 << " after the play button";
  }
  EXPECT_GE(seen, c.readable) << "the gates' numbers were readable";
}

INSTANTIATE_TEST_SUITE_P(Stretches, RoadLabels,
                         ::testing::Values(RoadStretch{"FirstRunStart", 0, 1, 240, 2},
                                           RoadStretch{"TwoGatesInARow", 9, 2, 300, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run ended on the bonus lanes: through the blend into the victory view and after it, the
// lanes' labels neither overlap, nor sit under the HUD's caption, bars and counters, nor run off
// the window (the far lanes' labels climb to the top of the view, under the HUD's bars).
TEST(RoadWindow, LaneLabelsAtALaneFinishStayApartClearOfTheHudAndOnScreen) {
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  s.send({{"cmd", "step"}});
  // A squad big enough to pass some lanes, too small to reach the chest.
  for (int i = 0; i < 6; ++i) s.send({{"cmd", "invoke"}, {"component", "PlayerController"}, {"method", "IncreaseStickman"}});
  RunUntilTheRunEnds(s, 400);
  ASSERT_TRUE(s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "IsFinish"}})["value"].get<bool>())
      << "the run ended past the finish";
  std::size_t lanes = 0;
  for (int frame = 0; frame < 120; frame += 12) {
    StepToALookedAtFrame(s, 12);
    const std::vector<ScreenLabel> labels = ReadableLabels(s, 540, 960);
    const std::string at = "frame " + std::to_string(frame + 12) + " of the victory view: ";
    EXPECT_EQ(Overlaps(labels), "") << at;
    const std::vector<std::pair<std::string, ScreenRect>> hud = HudRects(s);
    ASSERT_EQ(hud.size(), 5u) << "the HUD's caption, bars and counters are on screen";
    for (const ScreenLabel& l : labels) {
      if (frame + 12 >= 90) lanes += l.path.find("/Sections/") != std::string::npos;  // the view rests
      EXPECT_TRUE(l.rect.left >= 0 && l.rect.top >= 0 && l.rect.right <= 540 && l.rect.bottom <= 960)
          << at << "\"" << l.text << "\" runs off the window";
      for (const auto& [part, rect] : hud) EXPECT_FALSE(l.rect.overlaps(rect)) << at << "\"" << l.text << "\" under " << part;
    }
  }
  EXPECT_GE(lanes, 8u) << "the lanes' labels are in view";
}

TEST(RoadWindow, MidRunTheRoadHasItsColoursAndTheGateShowsItsNumber) {
  const auto shot = std::filesystem::temp_directory_path() / ("sg_road_" + std::to_string(::getpid()) + ".png");
  ProtocolSession s({"--automation", "--offscreen", "--memory-prefs", "--seed", "7", "--size", "540x960"});
  s.send({{"cmd", "step"}});
  const std::string level = "Level/preset_first_run/";
  const Rgb laneLeft = RendererColor(s, level + "LaneLeft");
  const Rgb laneRight = RendererColor(s, level + "LaneRight");
  const Rgb side = RendererColor(s, level + "SideLeft");

  // Run straight down the middle until the first gate is a few metres ahead.
  ASSERT_EQ(s.send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "StartGame"}})["ok"], true);
  const json gate = s.send({{"cmd", "find"}, {"path", level + "Gate/Left/Label"}})["objects"][0];
  const float gateZ = gate["position"][2];
  for (int i = 0; i < 400; ++i) {
    if (s.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"][2].get<float>() >= gateZ - 6) break;
    s.send({{"cmd", "step"}, {"frames", 5}, {"dt", 0.05}, {"draw", false}});
  }
  s.send({{"cmd", "draw"}});  // the one picture looked at
  const std::string label = gate["text"];
  bool listed = false;
  const json texts = s.send({{"cmd", "texts"}})["texts"];
  for (const json& t : texts)
    listed = listed || (t["path"] == level + "Gate/Left/Label" && t["text"] == label);
  EXPECT_TRUE(listed) << "the visible texts list the gate's number " << label;

  ASSERT_EQ(s.send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"], true);
  ScreenshotImage img(shot.string());
  std::filesystem::remove(shot);
  ASSERT_TRUE(img.loaded());
  ASSERT_EQ(img.width(), 540);
  ASSERT_EQ(img.height(), 960);

  // Bottom centre is the road right in front of the squad: the left lane left of the middle
  // line, the right lane right of it, each in its own shade (the left one is the lighter).
  const Rgb left = img.at(200, 940), right = img.at(340, 940);
  EXPECT_TRUE(LooksLike(left, laneLeft));
  EXPECT_TRUE(LooksLike(right, laneRight));
  EXPECT_GT(Brightness(left), Brightness(right));
  EXPECT_GT(Brightness(laneLeft), Brightness(laneRight)) << "as the materials are";

  // The side rails, in the side colour, run up both edges of the road further ahead.
  int railLeft = 0, railRight = 0;
  for (int y = 150; y < 300; ++y)
    for (int x = 0; x < img.width(); ++x) {
      const Rgb c = img.at(x, y);
      if (Dominant(c) == Dominant(side) && c[0] > 200 && c[0] - c[1] > 80) (x < img.width() / 2 ? railLeft : railRight)++;
    }
  EXPECT_GT(railLeft, 100);
  EXPECT_GT(railRight, 100);

  // The gate's left half (at −x, so the left of the screen) is a blue panel with its number
  // drawn in white on it.
  Region panel;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const Rgb c = img.at(x, y);
      if (c[2] < 200 && c[2] - c[0] > 40 && c[2] - c[1] > 25) panel.add(x, y);
    }
  ASSERT_GT(panel.pixels, 20000) << "the blue half fills a good part of the view";
  EXPECT_LT((panel.left + panel.right) / 2, img.width() / 2);
  int white = 0;
  for (int y = panel.top; y <= panel.bottom; ++y)
    for (int x = panel.left; x <= panel.right; ++x) {
      const Rgb c = img.at(x, y);
      if (std::min({c[0], c[1], c[2]}) >= 250) ++white;
    }
  EXPECT_GT(white, 500) << "white number pixels on the panel";
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

}  // namespace
