#include "game/obstacles/boss_enemy.h"

#include <glm/gtc/quaternion.hpp>

#include "game/obstacles/enemy_attack_zone.h"
#include "game/obstacles/flow_link.h"
#include "game/obstacles/physics_link.h"
#include "game/obstacles/resistance.h"
#include "game/obstacles/squad_link.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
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
  if (glm::length(direction) < 1e-4f) return;
  eye.setRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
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
  stamina = DrawResistance(world().random(), flow::BossStamina(), kStaminaSpan);
  ShowStamina();
}

void BossEnemy::DecreaseStamina(int damage) {
  flow::Vibrate();
  flow::PlaySound("breakable");
  stamina -= damage;
  if (stamina <= 0) Death();
  ShowStamina();
}

void BossEnemy::Death() {
  flow::PlaySound("boss_dead");
  physics::SwitchOffBoxCollider(gameObject());
  if (attackZone) attackZone->Deactivate();
  if (textStamina) textStamina->gameObject().SetActive(false);
  if (animator) animator->Play("death");
}

void BossEnemy::Attack() {
  if (animator)
    if (engine::Transform* target = squad::MainPlayer()) lookAt(animator->transform(), target->position());
  StartRoutine(AttackRoutine());
}

engine::Routine BossEnemy::AttackRoutine() {
  squad::StopRunning();
  if (animator) animator->Play("attack");
  flow::PlaySound("boss_attack");
  co_await engine::WaitSeconds(kStrikeSeconds);
  squad::PlayEffect(kStrikeEffect);
  squad::Die();
  co_await engine::WaitSeconds(kVictoryDelaySeconds);
  flow::LevelFailed();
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
