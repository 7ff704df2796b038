#include "game/obstacles/treasure_chest.h"

#include "game/obstacles/flow_link.h"
#include "game/obstacles/squad_link.h"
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
  if (!isActive || !squad::IsSquad(other)) return;
  isActive = false;
  if (chestAnimator) chestAnimator->Play("Open");
  flow::PlaySound("chest_open");
  if (chestVfx) chestVfx->Play();
  squad::Win();
  flow::CollectTreasure();
}

}  // namespace game
