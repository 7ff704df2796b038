/*
 * Runs a boss from its stamina draw at Start to one of two ends. Bullet hits lower the stamina
 * through DecreaseStamina, and at zero or below Death switches off the collider, the attack zone
 * and the label. Attack instead turns the boss to the squad and starts a routine that stops the
 * run, kills the squad and fails the level in timed steps.
 */
#include "game/obstacles/boss_enemy.h"

#include <glm/gtc/quaternion.hpp>

#include "game/obstacles/enemy_attack_zone.h"
#include "game/obstacles/fallen_body.h"
#include "game/obstacles/resistance.h"
#include "game/player/player_controller.h"
#include "game/state/run.h"
#include "game/state/saturating.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/scene/label3d.h"

namespace game {

namespace {

constexpr int kStaminaSpan = 3;  // [B, 3B)
constexpr int kLabelDecimals = 1;
constexpr int kStrikeEffect = 0;
constexpr double kStrikeSeconds = 0.5;
constexpr double kVictoryDelaySeconds = 1.2;
constexpr double kPoseSeconds = 0.8;

// Turns `eye` so that its forward axis points at `target`.
void lookAt(engine::Transform& eye, glm::vec3 target) {
  const glm::vec3 direction = target - eye.position();
  // A direction of almost no length cannot be normalised and would give a NaN rotation, so the eye
  // keeps the one it has.
  if (glm::length(direction) < 1e-4f) return;
  eye.setRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

engine::Transform* MainPlayerOfSquad() {
  PlayerController* squad = PlayerController::InScene();
  return squad ? squad->MainPlayerTransform() : nullptr;
}

}  // namespace

void BossEnemy::Reflect(engine::TypeBuilder<BossEnemy>& t) {
  t.field("character", &BossEnemy::character)
      .field("textStamina", &BossEnemy::textStamina)
      .field("effectPoint", &BossEnemy::effectPoint)
      .field("attackZone", &BossEnemy::attackZone)
      .state("stamina", &BossEnemy::stamina, true)
      .state("animator", &BossEnemy::animator)
      .method("DecreaseStamina", &BossEnemy::DecreaseStamina)
      .method("Attack", &BossEnemy::Attack)
      .method("Victory", &BossEnemy::Victory);
}

void BossEnemy::Awake() {
  if (character) animator = character->GetComponentInChildren<engine::Animator>(true);
}

void BossEnemy::Start() {
  // The span of 3 sets the range noted at the constant: a base of 10 gives a stamina from 10 up
  // to, but not including, 30.
  stamina = DrawResistance(world().random(), run::BossStamina(), kStaminaSpan);
  ShowStamina();
}

void BossEnemy::DecreaseStamina(int damage) {
  run::Vibrate();
  run::PlaySound("breakable");
  stamina = saturatingAdd(stamina, -std::int64_t(damage));  // any damage, even INT_MIN, without overflow
  if (stamina <= 0) Death();
  ShowStamina();
}

void BossEnemy::Death() {
  run::PlaySound("boss_dead");
  if (auto* box = GetComponent<engine::BoxCollider>()) box->setEnabled(false);
  if (attackZone) attackZone->Deactivate();
  if (textStamina) textStamina->gameObject().SetActive(false);
  if (animator) animator->Play("death");
  run::ShakeCamera(run::Impact::Fall);
  if (auto* fallen = GetComponent<FallenBody>()) fallen->Fall();
}

void BossEnemy::Attack() {
  // The animator's transform is what turns; without an animator or a main player the strike still
  // goes ahead.
  if (animator)
    if (engine::Transform* target = MainPlayerOfSquad()) lookAt(animator->transform(), target->position());
  StartRoutine(AttackRoutine());
}

engine::Routine BossEnemy::AttackRoutine() {
  // Cleared before the first wait, so that during the wind-up loose stickmen no longer join and
  // WinOnBonusRoad finds the run already over.
  if (PlayerController* squad = PlayerController::InScene()) squad->GameRun = false;
  if (animator) animator->Play("attack");
  run::PlaySound("boss_attack");
  co_await engine::WaitSeconds(kStrikeSeconds);
  // Looked up again, because the squad may have left the scene during the wait.
  if (PlayerController* squad = PlayerController::InScene()) {
    squad->PlayVfx(kStrikeEffect);
    squad->Dead();
  }
  co_await engine::WaitSeconds(kVictoryDelaySeconds);
  // Reached 0.5 + 1.2 = 1.7 s after the routine starts, with or without a squad; the idle pose
  // follows 0.8 s later, at 2.5 s.
  run::LevelFailed();
  if (animator) animator->Play("victory");
  co_await engine::WaitSeconds(kPoseSeconds);
  if (animator) animator->Play("idle");
}

void BossEnemy::Victory() {
  if (animator) animator->Play("victory");
}

void BossEnemy::ShowStamina() {
  if (textStamina) textStamina->setText(DecimalText(float(stamina), kLabelDecimals));
}

}  // namespace game
