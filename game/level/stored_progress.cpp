/*
 * Reads progress values from the game manager on every call and keeps no copy, passing all but the
 * level mode through IntoRange.
 */
#include "game/level/stored_progress.h"

#include <cstdint>

#include <spdlog/spdlog.h>

#include "game/state/game_manager.h"

namespace game::progress {

namespace {

GameManager* manager() { return GameManager::Instance(); }

}  // namespace

int IntoRange(const char* what, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return value;
  // Only out-of-range values get here, so one comparison picks the bound: a level step of 9 is not
  // below 1 and becomes 5, while 0 becomes 1.
  const int inRange = value < lo ? lo : hi;
  spdlog::warn("[Level] Stored {} {} is outside {}..{}; using {}", what, value, lo, hi, inRange);
  return inRange;
}

int Level() {
  GameManager* gm = manager();
  return gm ? IntoRange("level", gm->Level(), 0, INT32_MAX) : 0;
}

int LevelStep() {
  GameManager* gm = manager();
  return gm ? IntoRange("level step", gm->LevelStep(), kFirstLevelStep, kLastLevelStep) : kFirstLevelStep;
}

int EnvironmentIndex() {
  GameManager* gm = manager();
  return gm ? IntoRange("environment index", gm->EnvironmentIndex(), 0, kLastEnvironmentIndex) : 0;
}

int LevelMode() {
  GameManager* gm = manager();
  return gm ? gm->LevelMode() : 0;
}

}  // namespace game::progress
