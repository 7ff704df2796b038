/*
 * Aims, times and fires one gun, and counts the stickmen that make it up. Awake limits what
 * bullets can meet and builds the bullet pool, and Update then calls Shoot each frame. Shoot looks
 * for a target along the gun's forward direction and lets Fire run when the interval has passed.
 * The stickman calls change the count and the full flag, and the skin adds or drops parts to
 * match.
 */
#include "game/player/gun_controller.h"

#include "framework/pool/object_pool.h"
#include "game/level/platform_manager.h"
#include "game/player/bullet.h"
#include "game/player/bullet_layers.h"
#include "game/player/gun_skin.h"
#include "game/player/muzzle_flash.h"
#include "game/player/player_controller.h"
#include "game/state/saturating.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/physics_system.h"

namespace game {

namespace {
constexpr int kBulletsMadeInAdvance = 3;

// Bit 7 stands for layer 7, the same layer as kShootableLayer, so the mask's value is 128.
constexpr int kDefaultTargetLayer = 1 << 7;

// The layer mask the guns aim at: the level generator's, else layer 7.
int TargetLayer() { return PlatformManager::Exists() ? PlatformManager::Instance()->GetTargetLayer() : kDefaultTargetLayer; }
}  // namespace

GunController::GunController() = default;
// Defined here, where ObjectPool is a complete type, as destroying the owned pool requires.
GunController::~GunController() = default;

void GunController::Awake() {
  isFull = false;
  stickman = 0;
  if (auto* physics = world().service<engine::PhysicsSystem>()) RestrictBulletLayer(*physics);
  // Without a template there is no pool, and Fire then returns without shooting.
  if (!bulletTemplate) return;
  engine::Transform& container = Quorvane::ObjectPool::CreatePoolContainer(transform(), "bullet_pool");
  bulletPool = std::make_unique<Quorvane::ObjectPool>(bulletTemplate->gameObject(), kBulletsMadeInAdvance, container,
                                                      Quorvane::ObjectPool::PoolBehaviour::SceneObject);
}

// Starting with a full timer lets a newly enabled gun fire at its first target without waiting.
void GunController::OnEnable() { shootTimer = shootInterval; }

void GunController::Update() { Shoot(); }

void GunController::Activate(bool active) {
  gameObject().SetActive(active);
  if (active && skin) skin->AddAllPart();
}

void GunController::AddStickman() {
  if (isFull) return;
  stickman = saturatingAdd(stickman, 1);
  // With capacity 3, the third stickman sets the flag and a fourth is turned away above, leaving
  // both count and skin unchanged.
  if (stickman >= stickmanCapacity) isFull = true;
  if (skin) skin->DummyAddPart();
}

void GunController::DecreaseStickman() {
  isFull = false;
  stickman = saturatingAdd(stickman, -1);
  if (skin) skin->DummyLosePart();
}

// Strips the skin alone; the count and the full flag keep their values.
void GunController::LoseAllStickman() {
  if (skin) skin->LoseAllPart();
}

glm::vec3 GunController::FiringPosition() const {
  return firingPoint ? firingPoint->position() : transform().position();
}

void GunController::Shoot() {
  if (!PlayerController::IsRunGoing() || !gameObject().activeSelf()) return;
  auto* physics = world().service<engine::PhysicsSystem>();
  if (!physics) return;
  const auto hit = physics->Raycast(FiringPosition(), transform().forward(), float(fireRayDistance),
                                    std::uint32_t(TargetLayer()), true);
  if (!hit) {
    // Refilled while nothing is in sight, so the next target is shot at on the frame it is found.
    shootTimer = shootInterval;
    return;
  }
  // The timer grows only while a target is in sight, and firing waits for the frame after it
  // reaches the interval. With an interval of 0.1 and frames of 0.04 s it goes 0.04, 0.08, 0.12
  // and the fourth frame fires.
  if (shootTimer < shootInterval) {
    shootTimer += world().time().deltaTime();
    return;
  }
  Fire();
}

void GunController::Fire() {
  if (!bulletPool) return;
  if (Bullet* bullet = bulletPool->GetObject<Bullet>(&transform())) {
    // Damage is set before the launch because a pooled bullet still carries the values of its last
    // shot.
    bullet->SetDamage(damage, damageMultiplier);
    bullet->Shoot(FiringPosition());
  }
  if (PlayerController* squad = PlayerController::InScene())
    if (MuzzleFlash* flash = squad->muzzleFlash.get()) flash->Flash(skin ? skin->BarrelTip() : FiringPosition());
  // The wait starts over even if the pool handed out no bullet, so a failed attempt is not
  // repeated on the next frame.
  shootTimer = 0.0f;
  if (skin) skin->AnimateFiring();
}

void GunController::Reflect(engine::TypeBuilder<GunController>& t) {
  t.field("requiredStickman", &GunController::requiredStickman)
      .field("stickmanCapacity", &GunController::stickmanCapacity)
      .field("shootInterval", &GunController::shootInterval)
      .field("damage", &GunController::damage)
      .field("damageMultiplier", &GunController::damageMultiplier)
      .field("firingPoint", &GunController::firingPoint)
      .field("bulletTemplate", &GunController::bulletTemplate)
      .field("skin", &GunController::skin)
      .field("fireRayDistance", &GunController::fireRayDistance)
      .state("isFull", &GunController::isFull)
      .state("shootTimer", &GunController::shootTimer)
      .state("stickman", &GunController::stickman)
      .property("RequiredStickman", &GunController::RequiredStickman)
      .property("StickmanCapacity", &GunController::StickmanCapacity)
      .property("Full", &GunController::Full)
      .method("Activate", &GunController::Activate)
      .method("AddStickman", &GunController::AddStickman)
      .method("DecreaseStickman", &GunController::DecreaseStickman)
      .method("LoseAllStickman", &GunController::LoseAllStickman)
      .method("Shoot", &GunController::Shoot);
}

}  // namespace game
