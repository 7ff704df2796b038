/*
 * Runs a safe from its first resistance number to the release of its money. Start picks the number
 * from the stored safe value, and each hit lowers it through DecreaseResistance, which opens the
 * safe at zero or below. Opening hides the label, turns the box collider off, plays the door and
 * body animation and then takes one of two money paths. On the main road a delayed call throws the
 * held items out, while on the bonus road a pile flies to the squad.
 */
#include "game/obstacles/safe_deposit_box.h"

#include "game/obstacles/collectable_money.h"
#include "game/state/run.h"
#include "game/obstacles/obstacle_motion.h"
#include "game/state/quest_ids.h"
#include "game/obstacles/resistance.h"
#include "game/state/saturating.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/scene/label3d.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

constexpr int kResistanceSpan = 2;  // [S, 2S)
constexpr int kLabelDecimals = 1;
constexpr float kValveTurnDegrees = 30.0f;
constexpr float kValveSeconds = 0.3f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShakeStrength = 0.1f;
constexpr float kDoorSeconds = 0.5f;
constexpr float kBodyJumpForward = 50.0f;
constexpr float kBodyJumpPower = 10.0f;
constexpr float kBodyJumpSeconds = 2.0f;
constexpr float kBodySpinSeconds = 1.0f;
constexpr float kMoneyDelaySeconds = 0.5f;
constexpr float kPileEndScale = 0.6f;
constexpr int kCoinsPerMoney = 2;

}  // namespace

void SafeDepositBox::Reflect(engine::TypeBuilder<SafeDepositBox>& t) {
  t.field("inFinal", &SafeDepositBox::inFinal)
      .field("model", &SafeDepositBox::model)
      .field("valve", &SafeDepositBox::valve)
      .field("door", &SafeDepositBox::door)
      .field("moneyParent", &SafeDepositBox::moneyParent)
      .field("effectPoint", &SafeDepositBox::effectPoint)
      .field("textResistance", &SafeDepositBox::textResistance)
      .field("resistanceMultiplier", &SafeDepositBox::resistanceMultiplier)
      .field("force", &SafeDepositBox::force)
      .field("moneys", &SafeDepositBox::moneys)
      .state("resistance", &SafeDepositBox::resistance, true)
      .method("DecreaseResistance", &SafeDepositBox::DecreaseResistance)
      .method("ExplodeMoney", &SafeDepositBox::ExplodeMoney);
}

void SafeDepositBox::Start() {
  const int base = run::SafeResistance();
  // The bonus road gives a fixed product and the main road a random draw. A stored value of 10
  // with multiplier 3 starts at 30 on the bonus road, and between 10 and 19 on the main road.
  resistance = inFinal ? ScaledResistance(base, resistanceMultiplier)
                       : DrawResistance(world().random(), base, kResistanceSpan);
  ShowResistance();
}

void SafeDepositBox::DecreaseResistance(int damage) {
  run::Vibrate();
  run::PlaySound("breakable");
  resistance = saturatingAdd(resistance, -std::int64_t(damage));  // any damage, even INT_MIN, without overflow
  if (engine::TweenEngine* tweens = TweensOf(world()); tweens && valve) {
    // The target is measured from the valve's angle at the moment of the hit, so a hit that lands
    // during a turn aims 30 degrees past the partly turned valve.
    const glm::vec3 turned = valve->localEulerAngles() + glm::vec3(0.0f, 0.0f, kValveTurnDegrees);
    engine::tweens::localRotate(*tweens, *valve, turned, kValveSeconds, engine::RotateMode::FullTurns)
        .ease(engine::Ease::Linear);
  }
  if (model) ShakeWhole(world(), *model, kShakeSeconds, kShakeStrength);
  if (resistance <= 0) Open();
  ShowResistance();
}

void SafeDepositBox::ExplodeMoney() {
  // Empty entries in the list are skipped.
  for (const engine::Ref<CollectableMoney>& money : moneys)
    if (money) money->Release(force);
}

void SafeDepositBox::Open() {
  run::CountQuest(quest::kSafeOpened);
  run::PlaySound("safe");
  run::ShakeCamera(run::Impact::Break);
  if (textResistance) textResistance->gameObject().SetActive(false);
  // With its box off, the opened safe stops taking part in collisions through it, so later bullets
  // pass instead of opening it again.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->setEnabled(false);
  engine::TweenEngine* tweens = TweensOf(world());
  if (tweens && door && model) {
    const glm::vec3 away = transform().localPosition() + glm::vec3(0.0f, 0.0f, kBodyJumpForward);
    engine::Sequence swing = tweens->sequence();
    // The door swings alone for 0.5 s, then the jump, spin and shrink start together. The jump
    // lasts 2 s but the other two 1 s, so the body has shrunk to nothing halfway through its
    // flight.
    swing.append(engine::tweens::rotate(*tweens, *door, glm::vec3(0.0f, -90.0f, 0.0f), kDoorSeconds)
                     .ease(engine::Ease::Linear))
        .append(engine::tweens::localJump(*tweens, *model, away, kBodyJumpPower, 1, kBodyJumpSeconds)
                    .ease(engine::Ease::Linear))
        .join(engine::tweens::rotate(*tweens, *model, glm::vec3(0.0f, 0.0f, 360.0f), kBodySpinSeconds,
                                     engine::RotateMode::FullTurns)
                  .ease(engine::Ease::Linear))
        .join(engine::tweens::scale(*tweens, *model, 0.0f, kBodySpinSeconds).ease(engine::Ease::Linear));
  }
  if (!inFinal) {
    // The call is looked up by name, so this string must match the method name registered in
    // Reflect. The delay equals the door's swing time, so the money comes out as the door finishes
    // opening.
    Invoke("ExplodeMoney", kMoneyDelaySeconds);
  } else if (moneyParent) {
    // The amount follows the length of the list, with empty entries counted too: five entries ask
    // for 10.
    FlyMoneyToSquad(world(), *moneyParent, kPileEndScale, kCoinsPerMoney * int(moneys.size()));
  }
}

void SafeDepositBox::ShowResistance() {
  // A float holds whole numbers exactly up to 16,777,216, so a larger resistance may be shown
  // slightly rounded while the stored int stays exact.
  if (textResistance) textResistance->setText(DecimalText(float(resistance), kLabelDecimals));
}

}  // namespace game
