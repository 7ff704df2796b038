// A bot plays whole levels one after another in one game process, through the real flow: the play
// button starts a run, the squad runs the road by itself, and the bot presses on whatever the end
// of the run opens (cleared, failed, chests, the weapon offer) until the next level's scene loads.
// Every run must end within a bound of frames, every level must lead to the next, and the resident
// memory is printed per level (SQUADGUN_SOAK_LEVELS sets how many; a few by default).
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"

using nlohmann::json;

namespace {

constexpr int kDefaultLevels = 3;
constexpr int kFramesPerLook = 30;
// A level's run and its popups take well under two minutes of game time; past this it never ends.
constexpr int kFrameBoundPerLevel = 60 * 60 * 4;
const std::string kPlay = "Canvas/MainScreen/SafeArea/Column/PlayButton";

// What the bot presses on each popup the end of a run can open, in order of preference.
const std::vector<std::pair<std::string, std::vector<std::string>>> kPopupButtons = {
    {"level_cleared", {"Canvas/Popups/LevelCleared/Panel/Continue"}},
    {"level_failed", {"Canvas/Popups/LevelFailed/Panel/Retry"}},
    {"weapon_offer", {"Canvas/Popups/WeaponOffer/Panel/Cancel"}},
    {"pick_treasure",
     {"Canvas/Popups/PickTreasure/Panel/Chests/Chest0/OpenButton", "Canvas/Popups/PickTreasure/Panel/Chests/Chest1/OpenButton",
      "Canvas/Popups/PickTreasure/Panel/Chests/Chest2/OpenButton", "Canvas/Popups/PickTreasure/Panel/Next"}},
};

long residentKiB(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  return -1;
}

class Bot {
 public:
  explicit Bot(ProtocolSession& s) : s_(s) {}

  void step(int frames) {
    ASSERT_EQ(s_.send({{"cmd", "step"}, {"frames", frames}})["ok"], true);
    frames_ += frames;
  }
  bool sceneLoaded() {
    bool loaded = false;
    const json events = s_.send({{"cmd", "events"}})["events"];
    for (const json& e : events) {
      loaded |= e["kind"] == "scene_loaded";
      if (e["kind"] == "error") ADD_FAILURE() << "level " << level_ << ": " << e["detail"];
    }
    return loaded;
  }
  bool running() {
    const json run = s_.send({{"cmd", "get"}, {"component", "PlayerController"}, {"field", "GameRun"}})["value"];
    return run.is_boolean() && run.get<bool>();
  }
  // Presses the first button the topmost open popup takes; Escape for any other popup.
  void pressOn(const std::string& popup) {
    for (const auto& [id, buttons] : kPopupButtons) {
      if (id != popup) continue;
      for (const std::string& button : buttons)
        if (s_.send({{"cmd", "click"}, {"path", button}}).value("clicked", false)) return;
      return;
    }
    s_.send({{"cmd", "key"}, {"key", "Escape"}});
  }

  // One level: from the home screen to the next scene load. False when it did not end in bounds.
  bool playLevel(int level) {
    level_ = level;
    frames_ = 0;
    while (!s_.send({{"cmd", "click"}, {"path", kPlay}}).value("clicked", false)) {
      if (frames_ > kFrameBoundPerLevel) return false;
      step(kFramesPerLook);
    }
    step(2);
    while (running() && frames_ < kFrameBoundPerLevel) step(kFramesPerLook);
    while (frames_ < kFrameBoundPerLevel) {
      const std::vector<std::string> popups = s_.send({{"cmd", "state"}})["popups"].get<std::vector<std::string>>();
      if (!popups.empty()) pressOn(popups.back());
      step(kFramesPerLook);
      if (sceneLoaded()) return true;
    }
    return false;
  }
  int frames() const { return frames_; }

 private:
  ProtocolSession& s_;
  int level_ = 0;
  int frames_ = 0;
};

TEST(LevelSoak, ABotPlaysLevelAfterLevelInOneProcessAndEveryRunEnds) {
  int levels = kDefaultLevels;
  if (const char* n = std::getenv("SQUADGUN_SOAK_LEVELS")) levels = std::max(1, std::atoi(n));
  ProtocolSession s({"--headless", "--automation", "--memory-prefs", "--seed", "11"});
  Bot bot(s);
  bot.step(1);
  // A squad strong enough to clear most roads unsteered, so the levels go on past the presets.
  s.send({{"cmd", "set_pref"}, {"key", "_stickman"}, {"value", 60}});
  s.send({{"cmd", "set_pref"}, {"key", "_damage"}, {"value", 400}});
  s.send({{"cmd", "load_scene"}, {"index", 0}});
  bot.step(2);
  bot.sceneLoaded();
  const long startKiB = residentKiB(s.pid());
  long warmKiB = startKiB;
  for (int i = 0; i < levels; ++i) {
    ASSERT_TRUE(bot.playLevel(i)) << "level " << i << " did not end within " << kFrameBoundPerLevel << " frames";
    const long kib = residentKiB(s.pid());
    if (i == 0) warmKiB = kib;
    std::cout << "level " << i << ": stored level " << s.send({{"cmd", "prefs"}})["prefs"].value("_level", 0) << ", "
              << bot.frames() << " frames, RSS " << kib / 1024 << " MiB\n";
  }
  const long endKiB = residentKiB(s.pid());
  std::cout << "RSS " << startKiB / 1024 << " MiB at the start, " << warmKiB / 1024 << " MiB after the first level, "
            << endKiB / 1024 << " MiB after " << levels << " levels (growth after the first: "
            << (endKiB - warmKiB) / 1024 << " MiB)\n";
  RecordProperty("rss_growth_kib", std::to_string(endKiB - warmKiB));
  EXPECT_GT(s.send({{"cmd", "prefs"}})["prefs"].value("_level", 0), 0) << "the bot clears levels";
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

}  // namespace
