/*
 * Builds the world in which the game state tests run. SetUp registers the component types and
 * hands the world its services, and the make functions then add a GameManager or a SoundManager
 * when a test needs one. Tests see effects through the store and through the world's event log,
 * which events filters by kind.
 */
#include "tests/game/state/game_state_fixture.h"

#include "framework/register.h"
#include "framework/sound/sound_manager.h"
#include "game/state/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/log.h"

namespace gamestate_test {

GameStateTest::GameStateTest(const char* assetDir)
    : library(engine::SoundLibrary::parse(R"({ "upgrade": { "waveform": "sine", "frequency": 880, "duration": 0.1 } })",
                                          "test_sounds.json", ".")),
      world(assetDir, 7) {}

void GameStateTest::SetUp() {
  engine::installLogging(false);
  Quorvane::registerFrameworkTypes();
  game::registerGameStateTypes();
  // A fixed date makes day stamps predictable: this one reads 20240305.
  clock.set({2024, 3, 5, 10, 30, 0});
  // The world gets plain pointers to the fixture's members. It is declared after them and so
  // destroyed before them, which keeps the pointers valid for its whole life.
  world.provide<engine::PrefStore>(store.get());
  world.provide<engine::AudioDevice>(&device);
  world.provide<engine::SoundLibrary>(&library);
  world.provide<engine::Haptics>(&haptics);
  world.provide<engine::LocalClock>(&clock);
  // Moves the audio device on by the same time as the world in each frame, so sounds progress only
  // when a test steps.
  world.addStageHook(engine::FrameStage::Late, [this] { device.update(world.time().deltaTime()); });
}

game::GameManager& GameStateTest::makeGameManager() {
  auto* manager = world.CreateObject("GameManager")->AddComponent<game::GameManager>();
  manager->_gunData = world.assets().data<game::GunData>("data/gun_data.json");
  return *manager;
}

void GameStateTest::makeSoundManager() {
  engine::GameObject* holder = world.CreateObject("SoundManager");
  // The object is inactive while the component is added and its list filled, so that the manager
  // first becomes active with its sounds in place.
  holder->SetActive(false);
  holder->AddComponent<Quorvane::SoundManager>()->soundInfos = {{"upgrade", "upgrade", Quorvane::SoundType::SoundEffect, false, 1}};
  holder->SetActive(true);
}

std::vector<std::string> GameStateTest::events(const std::string& kind) {
  std::vector<std::string> details;
  // Peeking leaves the log as it is, so repeated calls return all events since the log was last
  // emptied.
  for (const auto& e : world.events().peek())
    if (e.kind == kind) details.push_back(e.detail);
  return details;
}

}  // namespace gamestate_test
