/*
 * Passes the squad's questions and reports on to the game manager or the platform manager. The
 * manager is looked up again on each call, so no pointer to it is held here between calls.
 */
#include "game/player/player_links.h"

#include "game/level/final_platform.h"
#include "game/level/platform_manager.h"
#include "game/state/game_manager.h"

namespace game::player_links {

namespace {

// Bit 7 alone, so the value is 128: callers get a mask, not the layer number.
constexpr int kDefaultTargetLayer = 1 << 7;

GameManager* manager() { return GameManager::Instance(); }
// Exists() is asked first, so Instance() runs only when there is one to return.
PlatformManager* level() { return PlatformManager::Exists() ? PlatformManager::Instance() : nullptr; }

}  // namespace

int StoredStickman() {
  GameManager* gm = manager();
  return gm ? gm->Stickman() : stored::kStickman.fallback;
}

int StoredDamage() {
  GameManager* gm = manager();
  return gm ? gm->Damage() : 0;
}

bool IsGunUnlocked(int gunIndex) {
  GameManager* gm = manager();
  return gm && gm->IsGunUnlocked(gunIndex);
}

void ReportSquadSize(int size) {
  if (GameManager* gm = manager()) gm->UpdateStickmanNumb(size);
}

int TargetLayer() {
  PlatformManager* pm = level();
  return pm ? pm->GetTargetLayer() : kDefaultTargetLayer;
}

void ShowBreakableEffect(glm::vec3 position) {
  if (PlatformManager* pm = level()) pm->ShowBreakableEffect(position);
}

void ShowBloodEffect(glm::vec3 position) {
  if (PlatformManager* pm = level()) pm->ShowBloodEffect(position);
}

void HighlightLane() {
  PlatformManager* pm = level();
  // The platform manager can be present while its final platform is not, so both are checked.
  if (pm && pm->m_FinalPlatform) pm->m_FinalPlatform->HighlightLane();
}

}  // namespace game::player_links
