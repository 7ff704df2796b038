/*
 * Keeps a brick wall's resistance and decides what happens when it is shot down or reached. A main
 * road wall draws its own number in Start, while a bonus road wall gets its number through
 * SetResistance. Hits lower the number until Crumble turns the box off and throws the bricks. If
 * the squad touches the wall first, the run is won on the bonus road or failed on the main road.
 */
#include "game/obstacles/wall_obstacle.h"

#include "game/obstacles/bonus_road_win.h"
#include "game/obstacles/obstacle_motion.h"
#include "game/obstacles/resistance.h"
#include "game/player/player_controller.h"
#include "game/state/quest_ids.h"
#include "game/state/run.h"
#include "game/state/saturating.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/rigidbody.h"
#include "platform/scene/label3d.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

constexpr int kResistanceSpan = 3;  // [W, 3W)
constexpr int kLabelDecimals = 1;
constexpr float kShakeSeconds = 0.08f;
constexpr float kShakeStrength = 0.15f;
constexpr float kBrickImpulse = 10.0f;
constexpr float kBrickLifeSeconds = 1.5f;

}  // namespace

void WallObstacle::Reflect(engine::TypeBuilder<WallObstacle>& t) {
  t.field("inFinal", &WallObstacle::inFinal)
      .field("textResistance", &WallObstacle::textResistance)
      .field("bricks", &WallObstacle::bricks)
      .state("resistance", &WallObstacle::resistance, true)
      .state("isActive", &WallObstacle::isActive)
      .method("Setup", &WallObstacle::Setup)
      .method("SetResistance", &WallObstacle::SetResistance)
      .method("DecreaseResistance", &WallObstacle::DecreaseResistance);
}

void WallObstacle::Start() {
  isActive = true;
  // A bonus road wall keeps its default resistance of 0 here, so SetResistance has to be called
  // before the first hit, or any hit with positive damage brings it down.
  if (!inFinal) Setup();
}

void WallObstacle::Setup() {
  // A stored value of 10 draws from 10 to 29.
  resistance = DrawResistance(world().random(), run::WallResistance(), kResistanceSpan);
  ShowResistance();
}

void WallObstacle::SetResistance(int multiplier) {
  resistance = ScaledResistance(run::WallResistance(), multiplier);
  ShowResistance();
}

void WallObstacle::DecreaseResistance(int damage) {
  run::Vibrate();
  run::PlaySound("breakable");
  resistance = saturatingAdd(resistance, -std::int64_t(damage));  // any damage, even INT_MIN, without overflow
  if (engine::TweenEngine* tweens = TweensOf(world()))
    engine::tweens::shakePosition(*tweens, transform(), kShakeSeconds, glm::vec3(kShakeStrength), 10, 90.0f, false, true);
  // Crumble hides the label before the last text update, so a zero or negative number is not seen.
  if (resistance <= 0) Crumble();
  ShowResistance();
}

void WallObstacle::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || !PlayerController::IsSquad(other)) return;
  if (inFinal) {
    WinOnBonusRoad(transform());
  } else if (PlayerController::IsRunGoing()) {
    PlayerController::InScene()->FailRun();
  }
}

void WallObstacle::Crumble() {
  run::CountQuest(quest::kWallDestroyed);
  if (textResistance) textResistance->gameObject().SetActive(false);
  // This must go off with the bricks: a squad that touched the box after the wall fell would still
  // end its run, and bullets would still hit it.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->setEnabled(false);
  run::PlaySound("wall");
  run::ShakeCamera(run::Impact::Break);
  engine::Random& random = world().random();
  for (const engine::Ref<engine::GameObject>& brick : bricks) {
    if (!brick) continue;
    // The upper ends are excluded, so a runs from -2 to 1 and c from 1 to 4. The impulse is then
    // -20 to 10 sideways, 10 up and 10 to 40 forward, which throws the bricks ahead of the squad.
    const int a = random.range(-2, 2);
    const int c = random.range(1, 5);
    if (auto* body = brick->GetComponent<engine::Rigidbody>()) {
      // A kinematic body does not react to impulses, so this has to come first.
      body->setKinematic(false);
      body->addImpulse(glm::vec3(float(a) * kBrickImpulse, kBrickImpulse, float(c) * kBrickImpulse));
    }
    // Bricks without a rigidbody stay in place but are removed after the same delay.
    world().Destroy(brick.get(), kBrickLifeSeconds);
  }
}

void WallObstacle::ShowResistance() {
  if (textResistance) textResistance->setText(DecimalText(float(resistance), kLabelDecimals));
}

}  // namespace game
