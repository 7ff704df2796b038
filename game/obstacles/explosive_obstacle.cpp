/*
 * Counts down an explosive's resistance and, at zero or below, breaks the blocks around it. Start
 * draws the resistance and labels it; each DecreaseResistance call updates both and may lead to
 * Explode. The blast reaches other objects only through BreakableObstacle::DecreaseResistance, so
 * each block keeps its own rules for breaking and paying out.
 */
#include "game/obstacles/explosive_obstacle.h"

#include <algorithm>
#include <vector>

#include "game/obstacles/breakable_obstacle.h"
#include "game/state/run.h"
#include "game/state/quest_ids.h"
#include "game/obstacles/resistance.h"
#include "game/state/saturating.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/scene/label3d.h"

namespace game {

namespace {

constexpr int kLabelDecimals = 2;
constexpr int kResistanceSpan = 2;  // [E, 2E)

}  // namespace

void ExplosiveObstacle::Reflect(engine::TypeBuilder<ExplosiveObstacle>& t) {
  t.field("model", &ExplosiveObstacle::model)
      .field("targetLayer", &ExplosiveObstacle::targetLayer)
      .field("textResistance", &ExplosiveObstacle::textResistance)
      .field("radius", &ExplosiveObstacle::radius)
      .field("explosionVfx", &ExplosiveObstacle::explosionVfx)
      .field("resistance", &ExplosiveObstacle::resistance)
      .method("DecreaseResistance", &ExplosiveObstacle::DecreaseResistance);
}

void ExplosiveObstacle::Start() {
  // Replaces any value loaded into the resistance field. A base of 10 gives 10 up to, but not
  // including, 20.
  resistance = DrawResistance(world().random(), run::ExplosiveResistance(), kResistanceSpan);
  if (textResistance) textResistance->setText(DecimalText(float(resistance), kLabelDecimals));
}

void ExplosiveObstacle::DecreaseResistance(int damage) {
  run::Vibrate();
  run::PlaySound("breakable");
  resistance = saturatingAdd(resistance, -std::int64_t(damage));  // any damage, even INT_MIN, without overflow
  // Written before Explode, which disables the label.
  if (textResistance) textResistance->setText(DecimalText(float(resistance), kLabelDecimals));
  if (resistance <= 0) Explode();
}

void ExplosiveObstacle::Explode() {
  run::CountQuest(quest::kBreakableDestroyed);
  run::CountQuest(quest::kExplosiveDestroyed);
  BreakBlocksInRadius();
  run::ShakeCamera(run::Impact::Blast);
  if (explosionVfx) explosionVfx->Play();
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
  if (textResistance) textResistance->setEnabled(false);
  if (model) model->SetActive(false);
}

void ExplosiveObstacle::BreakBlocksInRadius() {
  auto* physics = world().service<engine::PhysicsSystem>();
  if (!physics) return;
  std::vector<engine::Collider*> hits;
  // The sphere is centred on this object, and targetLayer goes in as the bit mask of layers to
  // search.
  physics->OverlapSphere(transform().position(), radius, std::uint32_t(targetLayer), hits);
  // Collected first, once per block: breaking a block switches colliders off while we walk.
  std::vector<engine::Ref<BreakableObstacle>> blocks;
  for (engine::Collider* hit : hits) {
    // Colliders whose object has no BreakableObstacle are dropped, so one blast does not directly
    // set off another explosive in reach.
    engine::Ref<BreakableObstacle> block(hit->gameObject().GetComponent<BreakableObstacle>());
    // A block with two colliders in the sphere appears twice in the hits; the search keeps it from
    // being hit a second time after it has broken.
    if (block && std::find(blocks.begin(), blocks.end(), block) == blocks.end()) blocks.push_back(block);
  }
  // Each reference is tested again, as breaking one block may affect another. Damage equal to the
  // block's own resistance brings it to exactly zero, enough for it to break.
  for (const engine::Ref<BreakableObstacle>& block : blocks)
    if (block) block->DecreaseResistance(block->resistance);
}

}  // namespace game
