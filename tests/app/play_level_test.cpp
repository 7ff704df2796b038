// Plays the first level of a fresh store end to end through the automation protocol, as a player
// would: a tap starts the run, drags steer the squad through the better half of each gate, and
// the run must end cleared with the reward stored and the coins paid by the income formula.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"

using nlohmann::json;

namespace {

constexpr float kDt = 1.0f / 60.0f;  // the protocol's default frame time
constexpr int kPointerY = 700;        // on the road, below the HUD
constexpr float kWindowWidth = 540.0f;  // the default window; steering measures drags on a 1080-wide canvas

struct GateHalf {
  float x = 0;
  float z = 0;
  std::string label;  // "+4", "-4", "x2"
};

// What passing a half does to a squad of `n`.
int AfterHalf(int n, const std::string& label) {
  const int v = std::stoi(label.substr(1));
  switch (label[0]) {
    case '+': return n + v;
    case '-': return n - v;
    case 'x': return n * v;
    default: return n;
  }
}

class Player {
 public:
  explicit Player(ProtocolSession& s) : s_(s) {}

  json get(const char* component, const char* field) {
    json a = s_.send({{"cmd", "get"}, {"component", component}, {"field", field}});
    EXPECT_EQ(a["ok"], true) << component << "." << field << ": " << a.dump();
    return a["value"];
  }
  std::vector<float> position() {
    return s_.send({{"cmd", "find"}, {"path", "Player"}})["objects"][0]["position"].get<std::vector<float>>();
  }
  int count() { return get("PlayerController", "stickmanCount").get<int>(); }
  bool running() { return get("PlayerController", "GameRun").get<bool>(); }

  void step(int frames = 1) { s_.send({{"cmd", "step"}, {"frames", frames}}); }
  void pointer(const char* action, float x) {
    ASSERT_EQ(s_.send({{"cmd", "pointer"}, {"action", action}, {"x", x}, {"y", kPointerY}})["ok"], true);
  }

  // One drag, centred on the screen, long enough to carry the squad sideways to `x`.
  void dragTo(float x, float swipeSpeed) {
    const float pixels = std::round((x - position()[0]) / (kDt * swipeSpeed) * (kWindowWidth / 1080.0f));
    const float from = kWindowWidth / 2 - pixels / 2;
    pointer("down", from);
    step();
    pointer("move", from + pixels);
    step();
    pointer("up", from + pixels);
    step();
  }

  // Steps until the squad is at `z` or the run stopped; bounded so a stuck run fails, not hangs.
  void runTo(float z) {
    for (int i = 0; i < 200 && running() && position()[2] < z; ++i) step(5);
  }

 private:
  ProtocolSession& s_;
};

TEST(PlayLevel, TheFirstPresetLevelIsClearedBySteeringThroughTheGoodGates) {
  ProtocolSession s({"--headless", "--automation", "--memory-prefs", "--seed", "7"});
  Player p(s);
  p.step();
  ASSERT_FALSE(s.send({{"cmd", "prefs"}})["prefs"].contains("_level")) << "a fresh store";
  ASSERT_FALSE(s.send({{"cmd", "find"}, {"path", "Level/preset_first_run"}})["objects"].empty())
      << "a fresh store plays the first preset level";

  // The gates' halves as the level built them, read off their labels.
  std::vector<GateHalf> halves;
  const json labels = s.send({{"cmd", "find"}, {"component", "Label3D"}})["objects"];
  for (const json& o : labels)
    if (o["path"].get<std::string>().starts_with("Level/preset_first_run/Gate/"))
      halves.push_back({o["position"][0].get<float>(), o["position"][2].get<float>(), o["text"].get<std::string>()});
  std::sort(halves.begin(), halves.end(), [](const GateHalf& a, const GateHalf& b) { return a.z < b.z; });
  ASSERT_EQ(halves.size(), 4u) << "two gates of two halves";

  // The home screen's play button starts the run.
  ASSERT_EQ(s.send({{"cmd", "click"}, {"path", "Canvas/MainScreen/SafeArea/Column/PlayButton"}})["clicked"], true);
  p.step();
  ASSERT_TRUE(p.running());
  const float swipeSpeed = p.get("PlayerController", "swipeSpeed").get<float>();

  for (std::size_t g = 0; g < halves.size(); g += 2) {
    const GateHalf& a = halves[g];
    const GateHalf& b = halves[g + 1];
    ASSERT_NEAR(a.z, b.z, 0.01f) << "the halves of one gate";
    p.runTo(a.z - 12);
    ASSERT_TRUE(p.running()) << "the squad reaches gate " << g / 2;
    const int before = p.count();
    const GateHalf& good = AfterHalf(before, a.label) >= AfterHalf(before, b.label) ? a : b;
    p.dragTo(good.x, swipeSpeed);
    EXPECT_NEAR(p.position()[0], good.x, 0.1f) << "a drag moves the squad sideways by its length";
    p.runTo(a.z + 3);
    EXPECT_EQ(p.count(), AfterHalf(before, good.label)) << "gate " << g / 2 << ", half " << good.label;
  }

  p.runTo(1e6f);  // through the finish onto the bonus lanes, until the run stops
  ASSERT_FALSE(p.running()) << "the run ends";
  EXPECT_TRUE(p.get("PlayerController", "IsFinish").get<bool>()) << "past the finish: won, not lost";
  EXPECT_GE(p.count(), 1);

  const json prefs = s.send({{"cmd", "prefs"}})["prefs"];
  EXPECT_EQ(prefs["_level"], 1);
  EXPECT_EQ(prefs["_level_step"], 2);
  const int multiplier = p.get("GameManager", "IncomeMultiplier").get<int>();
  const int income = p.get("GameManager", "Income").get<int>();
  EXPECT_GE(multiplier, 10) << "a bonus-lane section of ×1 or more";
  EXPECT_GT(income, 0);
  EXPECT_EQ(p.get("GameManager", "earnedCoin").get<int>(), multiplier * income / 10);

  // The win, then 3 s later the cleared popup.
  p.step(200);
  int winFrame = -1, popupFrame = -1;
  const json events = s.send({{"cmd", "events"}})["events"];
  for (const json& e : events) {
    const std::string kind = e["kind"], detail = e["detail"];
    if (kind == "sound" && detail == "win") winFrame = e["frame"];
    if (kind == "popup_shown" && detail == "level_cleared") popupFrame = e["frame"];
  }
  ASSERT_GE(winFrame, 0) << "the win sound";
  ASSERT_GE(popupFrame, 0) << "the cleared popup opens";
  EXPECT_EQ(popupFrame - winFrame, 180) << "3 s of 1/60 s frames after the win";
  EXPECT_EQ(s.send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s.finish(), 0);
}

}  // namespace
