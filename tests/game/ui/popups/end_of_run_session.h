#pragma once
// A game process driven through the automation protocol to the end of a won run: the store set up
// as a test needs it, the level cleared with a chosen multiplier, and the popups' buttons pressed
// through the real event system.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"

namespace popuptest {

constexpr int kFramesPerSecond = 60;
constexpr float kClearedPopupDelay = 3.0f;  // the cleared popup opens 3 s after the win
constexpr int kStartCoins = 100;
constexpr int kIncome = 75;  // a fresh store's income

struct Progress {
  int level = 0;      // levels cleared before this run
  int levelStep = 1;  // the step of the level being cleared
  std::vector<int> ownedGuns;  // owned on top of the starter guns 0 to 2
};

class EndOfRun {
 public:
  // `frameSeconds` is the length of every frame stepped: drawn runs take coarser frames to save time.
  explicit EndOfRun(const std::vector<std::string>& extraArgs = {}, float frameSeconds = 1.0f / kFramesPerSecond);

  nlohmann::json send(const nlohmann::json& command) { return session_.send(command); }
  // Draws only the last of the frames (when drawing at all): the one a test may look at next.
  void step(int frames) {
    if (frames > 1) session_.send({{"cmd", "step"}, {"frames", frames - 1}, {"dt", frameSeconds_}, {"draw", false}});
    if (frames > 0) session_.send({{"cmd", "step"}, {"dt", frameSeconds_}});
  }
  void seconds(float s) { step(int(s / frameSeconds_ + 0.5f)); }

  // Writes the progress, then wins the run with `multiplier` (tenths) and waits for its popup.
  // Returns the coins the run earned.
  int clearLevel(const Progress& progress, int multiplier = 10);

  nlohmann::json get(const std::string& component, const std::string& field, int index = 0);
  void invoke(const std::string& component, const std::string& method, int index = 0);
  bool click(const std::string& path);
  int coins();
  nlohmann::json prefs() { return session_.send({{"cmd", "prefs"}})["prefs"]; }
  std::vector<std::string> openPopups();
  // The events since the last call, of one kind.
  std::vector<std::string> events(const std::string& kind);
  // How many frames from now the game scene reloads (0: it already did since the last look at the
  // events), stepping at most `limit` frames; -1 when it did not.
  int framesUntilReload(int limit);

 private:
  ProtocolSession session_;
  float frameSeconds_;
};

inline const std::string kLevelCleared = "Canvas/Popups/LevelCleared/Panel/";
inline const std::string kPickTreasure = "Canvas/Popups/PickTreasure/Panel/";
inline const std::string kWeaponOffer = "Canvas/Popups/WeaponOffer/Panel/";

}  // namespace popuptest
