/*
 * Drives the running game through ProtocolSession commands and turns the JSON answers into
 * screenshots, label rectangles and HUD rectangles. The stepping helpers advance the game first;
 * Screenshot, ReadableLabels and HudRects then ask about the frame that was drawn last. Nothing is
 * kept here between calls, so the order of calls on the session decides which frame a test sees.
 */
#include "tests/app/window_frames.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

using nlohmann::json;

// Both edges are inclusive. Adding (5, 7) and (3, 9) gives left 3, right 5, top 7, bottom 9 and 2
// pixels; an empty region keeps right below left.
void Region::add(int x, int y) {
  left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  ++pixels;
}

std::unique_ptr<ScreenshotImage> Screenshot(ProtocolSession& s, const std::string& name) {
  const auto shot = std::filesystem::temp_directory_path() / ("sg_" + name + "_" + std::to_string(::getpid()) + ".png");
  EXPECT_EQ(s.send({{"cmd", "screenshot"}, {"path", shot.string()}})["ok"], true);
  auto img = std::make_unique<ScreenshotImage>(shot.string());
  std::filesystem::remove(shot);
  return img;
}

// For example (160, 190, 210) passes with a difference of 50, while a near-white (240, 245, 250)
// fails with 10.
bool Sky(const Rgb& c) { return c[0] > 150 && c[2] - c[0] >= 45; }

std::vector<ScreenLabel> ReadableLabels(ProtocolSession& s, int width, int height) {
  constexpr float kMinHeight = 8, kFarthest = 80;
  std::vector<ScreenLabel> out;
  const json texts = s.send({{"cmd", "texts"}})["texts"];
  for (const json& t : texts) {
    if (!t.contains("distance") || t["distance"].get<float>() > kFarthest) continue;
    const json& r = t["rect"];
    const ScreenLabel l{t["path"], t["text"], {r[0], r[1], r[2], r[3]}};
    if (l.rect.bottom - l.rect.top >= kMinHeight && l.rect.right > 0 && l.rect.left < width && l.rect.bottom > 0 &&
        l.rect.top < height)
      out.push_back(l);
  }
  return out;
}

std::string Overlaps(const std::vector<ScreenLabel>& labels) {
  std::string found;
  // Starting j after i names each pair once and never compares a label with itself.
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = i + 1; j < labels.size(); ++j)
      if (labels[i].rect.overlaps(labels[j].rect))
        found += " \"" + labels[i].text + "\" (" + labels[i].path + ") over \"" + labels[j].text + "\" (" + labels[j].path + ");";
  return found;
}

void StepToALookedAtFrame(ProtocolSession& s, int frames, double dt) {
  // With frames = 5 this steps four undrawn frames, and the line below draws the fifth.
  if (frames > 1) s.send({{"cmd", "step"}, {"frames", frames - 1}, {"dt", dt}, {"draw", false}});
  s.send({{"cmd", "step"}, {"dt", dt}});
}

// Reaching the limit is not reported; a caller that needs the run to be over must check that
// itself.
void RunUntilTheRunEnds(ProtocolSession& s, int limit, int frames, double dt) {
  for (int i = 0; i < limit; ++i) {
    if (!s.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "GameRun"}})["value"].get<bool>()) return;
    s.send({{"cmd", "step"}, {"frames", frames}, {"dt", dt}, {"draw", false}});
  }
}

std::vector<std::pair<std::string, ScreenRect>> HudRects(ProtocolSession& s) {
  std::vector<std::pair<std::string, ScreenRect>> out;
  for (const char* part : {"GameScreen/SafeArea/Level", "GameScreen/SafeArea/LevelProgress", "GameScreen/SafeArea/TreasureProgress",
                           "GameScreen/SafeArea/StickmanCounter", "CurrencyBar/SafeArea/Panel"}) {
    const json answer = s.send({{"cmd", "rect"}, {"path", std::string("Canvas/") + part}});
    // A part that gives no rectangle is left out, so callers must look entries up by path, not by
    // position.
    if (answer["ok"] != true) continue;
    const json& r = answer["rect"];
    out.push_back({part, {r[0], r[1], r[2], r[3]}});
  }
  return out;
}
