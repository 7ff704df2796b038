/*
 * Plays the shared obstacle tweens on the world's tween engine. The shake is decoration and is
 * dropped without an engine, but the money flight ends in a payment, which is made either way.
 */
#include "game/obstacles/obstacle_motion.h"

#include "game/player/player_controller.h"
#include "game/state/run.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

constexpr float kFlightJumpPower = 7.0f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

engine::TweenEngine* TweensOf(engine::World& world) { return world.service<engine::TweenEngine>(); }

void ShakeWhole(engine::World& world, engine::Transform& target, float duration, float strength) {
  engine::TweenEngine* tweens = TweensOf(world);
  if (!tweens) return;
  const glm::vec3 s(strength);
  engine::tweens::shakePosition(*tweens, target, duration, s, 10, 90.0f, false, true);
  engine::tweens::shakeRotation(*tweens, target, duration, s, 10, 90.0f, false, true);
  engine::tweens::shakeScale(*tweens, target, duration, s, 10, 90.0f, false, true);
}

void FlyMoneyToSquad(engine::World& world, engine::Transform& pile, float endScale, int coins) {
  PlayerController* squad = PlayerController::InScene();
  engine::Transform* squadRoot = squad ? &squad->transform() : nullptr;
  engine::Transform* mainPlayer = squad ? squad->MainPlayerTransform() : nullptr;
  // Done before the jump is built, because the jump is in local coordinates: under the squad's
  // root the pile keeps up with a running squad.
  if (squadRoot) pile.setParent(squadRoot, true);
  // Read once at take-off, so the landing point does not follow later moves of the main stickman
  // within the squad. Without one, the local origin is used.
  const glm::vec3 landing = mainPlayer ? mainPlayer->localPosition() : glm::vec3(0.0f);
  // The callback runs after this function has returned, so it holds a Ref it can test instead of
  // the plain reference, in case the pile is gone by then.
  engine::Ref<engine::GameObject> pileObject(&pile.gameObject());
  auto arrive = [pileObject, coins] {
    run::AddCoin(coins);
    if (pileObject) pileObject->SetActive(false);
  };
  engine::TweenEngine* tweens = TweensOf(world);
  if (!tweens) {
    // Pays and hides the pile at once, so the coins do not depend on the animation.
    arrive();
    return;
  }
  // The join runs the scaling beside the jump, so arrive is called after 0.5 seconds and not after
  // two flights in a row.
  tweens->sequence()
      .append(engine::tweens::localJump(*tweens, pile, landing, kFlightJumpPower, 1, kFlightSeconds)
                  .ease(engine::Ease::InBack))
      .join(engine::tweens::scale(*tweens, pile, endScale, kFlightSeconds).ease(engine::Ease::InBack))
      .onComplete(arrive);
}

}  // namespace game
