/*
 * Wears a block down hit by hit and opens it when its resistance reaches zero or less. Start takes
 * the resistance from the run, scaled only for blocks with inFinal set. Bullets, through TakeHit,
 * and blasts both go through DecreaseResistance, which calls Break; Break pays out the contents
 * and then hides the block.
 */
#include "game/obstacles/breakable_obstacle.h"

#include "game/level/platform_manager.h"
#include "game/obstacles/collectable_money.h"
#include "game/obstacles/collectable_stickman.h"
#include "game/state/run.h"
#include "game/obstacles/obstacle_motion.h"
#include "game/state/quest_ids.h"
#include "game/obstacles/resistance.h"
#include "game/state/saturating.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/physics/scene/collider.h"
#include "platform/scene/label3d.h"

namespace game {

namespace {

constexpr float kShakeSeconds = 0.08f;
constexpr float kShakeStrength = 0.15f;
constexpr float kPileEndScale = 0.5f;
constexpr int kResistanceDecimals = 1;

}  // namespace

void BreakableObstacle::Reflect(engine::TypeBuilder<BreakableObstacle>& t) {
  t.field("inFinal", &BreakableObstacle::inFinal)
      .field("model", &BreakableObstacle::model)
      .field("textResistance", &BreakableObstacle::textResistance)
      .field("resistanceMultiplier", &BreakableObstacle::resistanceMultiplier)
      .field("effectPoint", &BreakableObstacle::effectPoint)
      .field("force", &BreakableObstacle::force)
      .field("stickmans", &BreakableObstacle::stickmans)
      .field("moneys", &BreakableObstacle::moneys)
      .field("moneyParent", &BreakableObstacle::moneyParent)
      .field("totalMoney", &BreakableObstacle::totalMoney)
      .state("resistance", &BreakableObstacle::resistance, true)
      .property("Resistance", &BreakableObstacle::Resistance)
      .method("DecreaseResistance", &BreakableObstacle::DecreaseResistance)
      .method("Hide", &BreakableObstacle::Hide);
}

void BreakableObstacle::Start() {
  const int base = run::BreakableResistance();
  resistance = inFinal ? ScaledResistance(base, resistanceMultiplier) : base;
  ShowResistance();
}

// An explosion passes the block's whole resistance as damage, so 37 - 37 = 0 breaks it in one
// call, with the same effects as a bullet.
void BreakableObstacle::DecreaseResistance(int damage) {
  run::Vibrate();
  run::PlaySound("breakable");
  resistance = saturatingAdd(resistance, -std::int64_t(damage));  // any damage, even INT_MIN, without overflow
  if (model) ShakeWhole(world(), model->transform(), kShakeSeconds, kShakeStrength);
  if (resistance <= 0) Break();
  // Runs after Break as well; by then the label is disabled, so a zero or negative number is
  // written but not shown.
  ShowResistance();
}

void BreakableObstacle::Hide(bool hideMoney) {
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->setEnabled(false);
  if (textResistance) textResistance->setEnabled(false);
  if (model) model->SetActive(false);
  if (hideMoney && moneyParent) moneyParent->gameObject().SetActive(false);
}

void BreakableObstacle::Break() {
  run::CountQuest(quest::kBreakableDestroyed);
  run::ShakeCamera(run::Impact::Break);
  // The debris appears where the model stands, which is why a block without a model shows none.
  if (PlatformManager::Exists() && model) PlatformManager::Instance()->ShowDebrisEffect(model->transform().position());
  if (inFinal) {
    if (moneyParent) FlyMoneyToSquad(world(), *moneyParent, kPileEndScale, totalMoney);
  } else {
    // Release detaches each item from its parent, so that it does not vanish with the model if it
    // was held under it. Empty references in either list are skipped.
    for (const engine::Ref<CollectableMoney>& money : moneys)
      if (money) money->Release(force);
    for (const engine::Ref<CollectableStickman>& stickman : stickmans)
      if (stickman) stickman->Release(force);
  }
  // The money pile must stay visible here, since on the final road it is still flying to the
  // squad; only outside callers can ask for it to be hidden too.
  Hide(false);
}

void BreakableObstacle::ShowResistance() {
  if (textResistance) textResistance->setText(DecimalText(float(resistance), kResistanceDecimals));
}

}  // namespace game
