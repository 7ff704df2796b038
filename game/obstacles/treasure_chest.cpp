/*
 * Waits for the squad to enter the chest's trigger, then opens the chest, makes the squad win and
 * hands out the treasure. The isActive flag, set in Start, lets this happen once.
 */
#include "game/obstacles/treasure_chest.h"

#include "game/player/player_controller.h"
#include "game/state/run.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void TreasureChest::Reflect(engine::TypeBuilder<TreasureChest>& t) {
  t.field("chestAnimator", &TreasureChest::chestAnimator)
      .field("chestVfx", &TreasureChest::chestVfx)
      .state("isActive", &TreasureChest::isActive);
}

void TreasureChest::Start() { isActive = true; }

void TreasureChest::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || !PlayerController::IsSquad(other)) return;
  // Cleared before the rewards, so another squad collider entering the trigger cannot collect the
  // treasure twice.
  isActive = false;
  if (chestAnimator) chestAnimator->Play("Open");
  run::PlaySound("chest_open");
  if (chestVfx) chestVfx->Play();
  if (PlayerController* squad = PlayerController::InScene()) squad->Win();
  run::CollectTreasure();
}

}  // namespace game
