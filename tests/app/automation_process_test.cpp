// The automation protocol, driven from a separate process as an outside tester would.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"

using nlohmann::json;

namespace {

// The preferences live in memory and the seed is fixed, so each session starts from the same state
// and leaves nothing for the next test.
const std::vector<std::string> kHeadless = {"--headless", "--automation", "--memory-prefs", "--seed", "7"};

TEST(AutomationProcess, TimeMovesOnlyOnStepAndQuitEndsWithZero) {
  ProtocolSession s(kHeadless);
  EXPECT_EQ(s.send({{"cmd", "state"}})["frame"], 0);
  json step = s.send({{"cmd", "step"}, {"frames", 30}});
  EXPECT_EQ(step["ok"], true);
  EXPECT_EQ(step["frame"], 30);
  // A step without a dt advances a sixtieth of a second per frame: 30 frames make 0.5 s.
  EXPECT_NEAR(step["time"].get<double>(), 0.5, 1e-4);
  EXPECT_EQ(s.send({{"cmd", "state"}})["scene"], 0);
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  // Reads the process's exit status, so a crash after the answer to quit still fails the test.
  EXPECT_EQ(s.finish(), 0);
}

TEST(AutomationProcess, NonsenseAnswersOkFalseNamingItAndTheProcessGoesOn) {
  ProtocolSession s(kHeadless);
  struct Case {
    json command;
    const char* named;
  };
  // Each command is paired with the text its error must contain: the unknown name or the bad value
  // where that identifies the mistake, otherwise the argument at fault. The draw command is well
  // formed but this session is headless, so its error has to mention the offscreen mode.
  const std::vector<Case> cases = {
      {{{"cmd", "fly"}}, "fly"},
      {{{"cmd", "get"}, {"component", "NoSuchThing"}, {"field", "x"}}, "NoSuchThing"},
      {{{"cmd", "get"}, {"component", "SceneCamera"}, {"field", "nope"}}, "nope"},
      {{{"cmd", "get"}, {"component", "SceneCamera"}, {"field", "fieldOfView"}, {"index", 99}}, "99"},
      {{{"cmd", "invoke"}, {"component", "SceneCamera"}, {"method", "Explode"}}, "Explode"},
      {{{"cmd", "step"}, {"frames", -1}}, "frames"},
      {{{"cmd", "step"}, {"dt", "soon"}}, "dt"},
      {{{"cmd", "step"}, {"draw", "never"}}, "draw"},
      {{{"cmd", "draw"}}, "offscreen"},
      {{{"cmd", "clock"}, {"set", "tomorrow"}}, "set"},
      {{{"cmd", "set_pref"}, {"key", "_coin"}, {"value", 1.5}}, "value"},
      {{{"cmd", "load_scene"}, {"index", 42}}, "42"},
      {{{"cmd", "stick"}, {"x", 3}}, "x"},
      {{{"cmd", "window"}, {"event", "exploded"}}, "exploded"},
  };
  for (const Case& c : cases) {
    json answer = s.send(c.command);
    EXPECT_EQ(answer["ok"], false) << c.command.dump();
    EXPECT_NE(answer["error"].get<std::string>().find(c.named), std::string::npos) << answer.dump();
  }
  // A plain step after all the refusals shows that none of them ended the process or left it
  // stuck.
  EXPECT_EQ(s.send({{"cmd", "step"}})["ok"], true) << "still answering";
}

TEST(AutomationProcess, AHiddenWindowStopsTheFramesUntilShown) {
  ProtocolSession s(kHeadless);
  s.send({{"cmd", "step"}, {"frames", 5}});
  json hidden = s.send({{"cmd", "window"}, {"event", "hidden"}});
  EXPECT_EQ(hidden["paused"], true) << hidden.dump();
  // The step is sent while hidden and the frame count stays at 5. The 30 frames are dropped, not
  // saved up: after the window is shown again, 3 more frames give 8.
  EXPECT_EQ(s.send({{"cmd", "step"}, {"frames", 30}})["frame"], 5);
  json shown = s.send({{"cmd", "window"}, {"event", "shown"}});
  EXPECT_EQ(shown["paused"], false);
  EXPECT_EQ(shown["banner"], "") << "no run going: no countdown";
  EXPECT_EQ(s.send({{"cmd", "step"}, {"frames", 3}})["frame"], 8);
}

TEST(AutomationProcess, StoreCommandsAndClockRoundTrip) {
  ProtocolSession s(kHeadless);
  // One number and one string, since the store has to give each back with its own type.
  EXPECT_EQ(s.send({{"cmd", "set_pref"}, {"key", "_probe"}, {"value", 12}})["ok"], true);
  EXPECT_EQ(s.send({{"cmd", "set_pref"}, {"key", "_text"}, {"value", "hello"}})["ok"], true);
  json prefs = s.send({{"cmd", "prefs"}})["prefs"];
  EXPECT_EQ(prefs["_probe"], 12);
  EXPECT_EQ(prefs["_text"], "hello");
  s.send({{"cmd", "delete_pref"}, {"key", "_probe"}});
  EXPECT_FALSE(s.send({{"cmd", "prefs"}})["prefs"].contains("_probe"));
  EXPECT_EQ(s.send({{"cmd", "clock"}, {"set", "2026-03-01T23:59:50"}})["now"], "2026-03-01T23:59:50");
  // Twenty seconds on from 23:59:50 crosses midnight, so the date has to roll over along with the
  // time.
  EXPECT_EQ(s.send({{"cmd", "clock"}, {"advance", 20}})["now"], "2026-03-02T00:00:10");
}

TEST(AutomationProcess, AStoreFileKeepsWhatTheFirstRunWrote) {
  // The process id in the name keeps test processes running at the same time off each other's
  // file.
  const auto file = std::filesystem::temp_directory_path() / ("sg_prefs_" + std::to_string(::getpid()) + ".sqlite3");
  {
    // The inner scope ends the first session before the second opens the same file, so the value
    // can only come from disk.
    ProtocolSession s({"--headless", "--automation", "--prefs", file.string()});
    s.send({{"cmd", "set_pref"}, {"key", "_coin"}, {"value", 1234}});
    s.send({{"cmd", "quit"}});
    EXPECT_EQ(s.finish(), 0);
  }
  ProtocolSession s({"--headless", "--automation", "--prefs", file.string()});
  EXPECT_EQ(s.send({{"cmd", "prefs"}})["prefs"]["_coin"], 1234);
  s.send({{"cmd", "quit"}});
  s.finish();
  // SQLite may leave write-ahead log and shared memory files beside the database; removing one
  // that does not exist is not an error.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace

namespace {

TEST(AutomationProcess, GameManagerUpgradeThroughTheProtocolReachesTheStore) {
  ProtocolSession s(kHeadless);
  // A fresh store starts with 55 coins, and the upgrade below spends them all, which is why the
  // stored coins end at 0.
  EXPECT_EQ(s.send({{"cmd", "get"}, {"component", "GameManager"}, {"field", "Coin"}})["value"], 55);
  json upgrade = s.send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "UpgradeDamage"}, {"args", {0}}});
  EXPECT_EQ(upgrade["ok"], true) << upgrade.dump();
  json prefs = s.send({{"cmd", "prefs"}})["prefs"];
  EXPECT_EQ(prefs["_damage"], 15);
  EXPECT_EQ(prefs["_damage_level"], 2);
  EXPECT_EQ(prefs["_coin"], 0);
  s.send({{"cmd", "step"}});  // the first frame owns the starter guns
  json skin = s.send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "GetUnlockedSkin"}});
  EXPECT_EQ(skin["result"], true);
  // The method's return value comes back as "result" and its output parameters as the array "out".
  EXPECT_EQ(skin["out"], json::array({3}));
}

TEST(AutomationProcess, SoundsShowAsEventsUntilSoundEffectsAreSwitchedOff) {
  ProtocolSession s(kHeadless);
  s.send({{"cmd", "step"}});
  // Reading the events also empties the queue, so this call discards what the first frame produced
  // and the next read holds the coin sound alone.
  s.send({{"cmd", "events"}});
  s.send({{"cmd", "invoke"}, {"component", "SoundManager"}, {"method", "Play"}, {"args", {"coin"}}});
  json events = s.send({{"cmd", "events"}})["events"];
  ASSERT_EQ(events.size(), 1u) << events.dump();
  EXPECT_EQ(events[0]["kind"], "sound");
  EXPECT_EQ(events[0]["detail"], "coin");
  // Type 0 is the sound effects; switching it off must both silence the next Play and store 0
  // under its preference.
  s.send({{"cmd", "invoke"}, {"component", "SoundManager"}, {"method", "SetSoundTypeOnOff"}, {"args", {0, false}}});
  s.send({{"cmd", "invoke"}, {"component", "SoundManager"}, {"method", "Play"}, {"args", {"coin"}}});
  EXPECT_TRUE(s.send({{"cmd", "events"}})["events"].empty());
  EXPECT_EQ(s.send({{"cmd", "prefs"}})["prefs"]["_set_sound"], 0);
}

}  // namespace
