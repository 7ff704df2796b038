/*
 * Forwards questions and orders from road objects to the player controller, looking it up afresh
 * on each call so that no pointer is kept between scenes. Where there is no controller, questions
 * answer false, zero or null and orders do nothing.
 */
#include "game/obstacles/squad_link.h"

#include "game/player/player_controller.h"
#include "game/obstacles/flow_link.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/scene/collider.h"

namespace game::squad {

namespace {

// Exists is asked before Instance, so callers get null for a missing controller and must test for
// it.
PlayerController* controller() { return PlayerController::Exists() ? PlayerController::Instance() : nullptr; }

}  // namespace

bool IsRunning() {
  PlayerController* p = controller();
  return p && p->GameRun;
}

void StopRunning() {
  if (PlayerController* p = controller()) p->GameRun = false;
}

bool IsPastFinish() {
  PlayerController* p = controller();
  return p && p->IsFinish;
}

void MarkPastFinish() {
  if (PlayerController* p = controller()) p->IsFinish = true;
}

void AddStickman() {
  if (PlayerController* p = controller()) p->IncreaseStickman();
}

void RemoveStickman() {
  if (PlayerController* p = controller()) p->DecreaseStickman();
}

int Size() {
  PlayerController* p = controller();
  return p ? p->StickmanNumb() : 0;
}

float PercentOfCapacity(float percent) {
  PlayerController* p = controller();
  return p ? p->GetPercentStickman(percent) : 0.0f;
}

void Win() {
  if (PlayerController* p = controller()) p->Win();
}

void Die() {
  if (PlayerController* p = controller()) p->Dead();
}

void PlayEffect(int index) {
  if (PlayerController* p = controller()) p->PlayVfx(index);
}

engine::Transform* Root() {
  PlayerController* p = controller();
  return p ? &p->transform() : nullptr;
}

engine::Transform* MainPlayer() {
  PlayerController* p = controller();
  return p ? p->MainPlayerTransform() : nullptr;
}

// The run is switched off before the squad dies, and the failure is reported last. That report
// goes out even when there is no controller and the first two steps do nothing.
void FailRun() {
  StopRunning();
  Die();
  flow::LevelFailed();
}

bool IsSquad(const engine::Collider& other) { return other.gameObject().CompareTag("Player"); }

}  // namespace game::squad
