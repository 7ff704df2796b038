/*
 * Runs a game session through JSON automation commands and wraps them for tests of the popups
 * after a run. Most helpers send one command and check its ok field, so a failure names the
 * component or path involved. clearLevel() brings the session to the cleared popup, after which
 * tests click, step and read events. Reading events empties the log, so the order of those reads
 * matters.
 */
#include "tests/game/ui/popups/end_of_run_session.h"

namespace popuptest {

using nlohmann::json;

namespace {
std::vector<std::string> WithDefaults(const std::vector<std::string>& extra) {
  std::vector<std::string> args{"--memory-prefs", "--seed", "7"};
  args.insert(args.end(), extra.begin(), extra.end());
  // The session gets exactly one default display mode: headless, unless the caller asked for
  // offscreen.
  if (std::find(args.begin(), args.end(), "--offscreen") == args.end()) args.push_back("--headless");
  args.push_back("--automation");
  return args;
}
}  // namespace

EndOfRun::EndOfRun(const std::vector<std::string>& extraArgs, float frameSeconds)
    : session_(WithDefaults(extraArgs)), frameSeconds_(frameSeconds) {
  // One frame runs before the first command is sent.
  step(1);
}

int EndOfRun::clearLevel(const Progress& progress, int multiplier) {
  // Progress, coins and guns are stored before StartGame, so the run begins with them in place.
  send({{"cmd", "set_pref"}, {"key", "_level"}, {"value", progress.level}});
  send({{"cmd", "set_pref"}, {"key", "_level_step"}, {"value", progress.levelStep}});
  send({{"cmd", "set_pref"}, {"key", "_coin"}, {"value", kStartCoins}});
  for (int gun : progress.ownedGuns) send({{"cmd", "set_pref"}, {"key", "_gun_" + std::to_string(gun)}, {"value", 1}});
  // A run started and stopped where the road would end it: from here on a tap is a tap on the popup.
  invoke("GameManager", "StartGame");
  step(2);
  send({{"cmd", "set"}, {"component", "PlayerController"}, {"field", "GameRun"}, {"value", false}});
  // Sent directly because invoke() passes no arguments. The multiplier has to be in place before
  // LevelCleared, as the earnings depend on it.
  send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "SetEarnedCoin"}, {"args", {multiplier}}});
  send({{"cmd", "invoke"}, {"component", "GameManager"}, {"method", "LevelCleared"}, {"args", json::array()}});
  // The popup appears after a delay; the extra frame makes sure that the delay has passed.
  seconds(kClearedPopupDelay);
  step(1);
  events("popup_shown");  // from here on, tests see only what their own actions caused
  return get("GameManager", "earnedCoin").get<int>();
}

json EndOfRun::get(const std::string& component, const std::string& field, int index) {
  const json a = send({{"cmd", "get"}, {"component", component}, {"field", field}, {"index", index}});
  EXPECT_EQ(a["ok"], true) << component << "." << field << ": " << a.dump();
  return a["value"];
}

void EndOfRun::invoke(const std::string& component, const std::string& method, int index) {
  const json a = send({{"cmd", "invoke"}, {"component", component}, {"method", method}, {"args", json::array()},
                       {"index", index}});
  EXPECT_EQ(a["ok"], true) << component << "." << method << ": " << a.dump();
}

// ok says that the command was carried out, clicked whether something took the press. A missing
// clicked counts as false, so a blocked button is a result and not a test failure.
bool EndOfRun::click(const std::string& path) {
  const json a = send({{"cmd", "click"}, {"path", path}});
  EXPECT_EQ(a["ok"], true) << path << ": " << a.dump();
  return a.value("clicked", false);
}

// Reads the stored balance, so coins count only once they have been saved.
int EndOfRun::coins() { return prefs()["_coin"].get<int>(); }

std::vector<std::string> EndOfRun::openPopups() {
  return send({{"cmd", "state"}})["popups"].get<std::vector<std::string>>();
}

// One call takes the whole log and drops the other kinds, so a test needing two kinds cannot ask
// for them one after the other.
std::vector<std::string> EndOfRun::events(const std::string& kind) {
  std::vector<std::string> details;
  const json answer = send({{"cmd", "events"}});
  for (const json& e : answer["events"])
    if (e["kind"] == kind) details.push_back(e["detail"].get<std::string>());
  return details;
}

int EndOfRun::framesUntilReload(int limit) {
  // Frame 0 is checked without stepping, so a reload already logged gives 0. A limit of 10 allows
  // ten steps and eleven checks before the answer is -1.
  for (int frame = 0; frame <= limit; ++frame) {
    if (frame > 0) step(1);
    if (!events("scene_loaded").empty()) return frame;
  }
  return -1;
}

}  // namespace popuptest
