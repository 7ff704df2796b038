#pragma once
// A world with the services GameManager uses (in-memory store, null audio, haptics, a fixed local
// clock) and a stand-in for the currency bar, which it finds through the seam the bar enrols in.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/state/game_manager.h"
#include "game/state/run_parts.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sound_library.h"
#include "platform/clock/local_clock.h"
#include "platform/core/world.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/pref_store.h"

namespace gamestate_test {

// Stands in for the currency bar: keeps the balances it was shown.
class CurrencyBar : public engine::Component, public game::CoinBar {
 public:
  void SetCoinText(int numb) override { shown.push_back(numb); }
  void CollectFromBar(int from, int to, int items) override { counted.push_back({from, to, items}); }
  std::vector<int> shown;
  std::vector<std::vector<int>> counted;
};

class GameStateTest : public ::testing::Test {
 protected:
  explicit GameStateTest(const char* assetDir = SQUADGUN_ASSET_DIR);
  void SetUp() override;

  // A GameManager on its own object, created at once, with the game's gun catalogue.
  game::GameManager& makeGameManager();
  // A SoundManager with an "upgrade" entry, created at once.
  void makeSoundManager();
  std::vector<std::string> events(const std::string& kind);

  std::unique_ptr<engine::PrefStore> store = engine::makeMemoryPrefStore();
  engine::NullAudioDevice device;
  engine::SoundLibrary library;
  engine::Haptics haptics;
  engine::LocalClock clock;
  engine::World world;
};

}  // namespace gamestate_test
