// GameManager: lifecycle, the store access under every property, and the run's in-memory values.
#include "game/state/game_manager.h"

#include <cassert>
#include <cstdint>
#include <string_view>

#include <spdlog/spdlog.h>

#include "framework/sound/haptic_pulse.h"
#include "game/state/accessibility_settings.h"
#include "game/state/camera_rig/game_camera.h"
#include "game/state/saturating.h"
#include "game/state/stored_range.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"
#include "platform/tween/tween_engine.h"

namespace game {

namespace {
constexpr int kTweenCapacity = 5000;
constexpr int kSequenceCapacity = 5000;
constexpr int kStarterGuns = 3;
constexpr int kDebugCoins = 5000;

// A start price below 1 (set wrong in the scene) would sell the upgrade for nothing or pay for it.
void KeepStartCost(const char* field, int& cost, int fallback) {
  if (cost >= 1) return;
  spdlog::error("[GameManager] {} is {}, below 1: {} is used", field, cost, fallback);
  cost = fallback;
}
}  // namespace

void GameManager::Awake() {
  MonoSingleton::Awake();
  // An instance that is not the registered one stops here, so it neither checks the prices nor
  // sets up the tween service.
  if (!isRegisteredInstance()) return;
  // The price getters return these fields while the store holds no price, so a 0 from the scene
  // gives way to the key's own fallback here.
  KeepStartCost("stickmanStartCost", stickmanStartCost, stored::kStickmanCost.fallback);
  KeepStartCost("damageStartCost", damageStartCost, stored::kDamageCost.fallback);
  KeepStartCost("incomeStartCost", incomeStartCost, stored::kIncomeCost.fallback);
  if (engine::TweenEngine* tweens = world().service<engine::TweenEngine>()) {
    tweens->setSafeMode(true);
    tweens->setWarningSink([](std::string_view message) { spdlog::warn("[Tween] {}", message); });
    tweens->setCapacity(kTweenCapacity, kSequenceCapacity);
  }
  accessibility::Apply(world());
}

void GameManager::Start() {
  m_GameCamera = world().FindObjectOfType<GameCamera>();
  levelMode_ = 0;
  // Guns 0, 1 and 2; UnlockGun skips those already owned, so later application runs write nothing.
  for (int gun = 0; gun < kStarterGuns; ++gun) UnlockGun(gun);
  // Assigned directly, so OnStickmanNumbChange is not raised; only UpdateStickmanNumb raises it.
  stickmanNumb_ = StickmanLevel();
}

void GameManager::Update() {
  const engine::Input* input = world().service<engine::Input>();
  if (!input) return;
  if (input->GetKeyDown("U")) SetCoin(kDebugCoins);
  // Touches the level key alone and not LevelUp, so the step, the environment and the resistances
  // stay as they were.
  if (input->GetKeyDown("N")) add(stored::kLevel, 1);
}

// Looks the service up on every call, so the world must provide a PrefStore before any stored
// value is read or written.
engine::PrefStore& GameManager::store() const {
  engine::PrefStore* prefs = world().service<engine::PrefStore>();
  assert(prefs && "GameManager keeps the progress in the world's PrefStore service: provide one first.");
  return *prefs;
}

int GameManager::read(const stored::IntKey& key) const { return store().getInt(key.key, key.fallback); }

// For the upgrade prices, whose default is a scene field and not the key's constant.
int GameManager::read(const stored::IntKey& key, int fallback) const { return store().getInt(key.key, fallback); }

void GameManager::write(const stored::IntKey& key, int value) { store().setInt(key.key, value); }

// A key with no stored value counts from its fallback, so the first add stores fallback plus
// delta. The 64-bit delta lets SpendCoin pass any negated int.
void GameManager::add(const stored::IntKey& key, std::int64_t delta) { write(key, saturatingAdd(read(key), delta)); }

int GameManager::LevelInRange() const { return stored::IntoRange("level", read(stored::kLevel), 0, INT32_MAX); }

int GameManager::LevelStepInRange() const {
  return stored::IntoRange("level step", read(stored::kLevelStep), stored::kFirstLevelStep, stored::kLastLevelStep);
}

int GameManager::EnvironmentIndexInRange() const {
  return stored::IntoRange("environment index", read(stored::kEnvironmentIndex), 0, stored::kLastEnvironmentIndex);
}

void GameManager::UpdateStickmanNumb(int numb) {
  stickmanNumb_ = numb;
  OnStickmanNumbChange.invoke(numb);
}

void GameManager::SetEarnedCoin(int multiplier) {
  incomeMultiplier_ = multiplier;
  // The product is taken in 64 bits because it can pass the int range before the division.
  // Multiplier 15 with Income 25 gives 375 / 10 = 37.
  earnedCoin_ = int(std::int64_t(multiplier) * Income() / 10);
}

void GameManager::Vibrate() { Quorvane::pulseHeavyHaptic(world()); }

}  // namespace game
