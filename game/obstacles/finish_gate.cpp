/*
 * Reacts to the squad once, flagging it as finished before the run is told, and removes giants
 * that arrive.
 */
#include "game/obstacles/finish_gate.h"

#include "game/player/player_controller.h"
#include "game/state/run.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"

namespace game {

void FinishGate::Reflect(engine::TypeBuilder<FinishGate>& t) { t.state("isActive", &FinishGate::isActive); }

void FinishGate::Start() { isActive = true; }

void FinishGate::OnTriggerEnter(engine::Collider& other) {
  if (isActive && PlayerController::IsSquad(other)) {
    isActive = false;
    if (PlayerController* squad = PlayerController::InScene()) squad->IsFinish = true;
    run::ReachFinish();
  }
  // Kept outside the isActive test, so a giant is removed whether or not the squad has already
  // passed.
  if (other.gameObject().CompareTag("Giant")) world().Destroy(&other.gameObject());
}

}  // namespace game
