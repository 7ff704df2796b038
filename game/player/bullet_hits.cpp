#include "game/player/bullet_hits.h"

#include <array>
#include <string_view>

#include "game/level/hit_flash.h"
#include "game/level/platform_manager.h"
#include "game/player/bullet_target.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace game {

namespace {

enum class HitEffect { None, Breakable, Blood };

void ShowEffectAt(const engine::Transform* point, HitEffect effect) {
  if (!point || effect == HitEffect::None || !PlatformManager::Exists()) return;
  PlatformManager* level = PlatformManager::Instance();
  if (effect == HitEffect::Breakable) level->ShowBreakableEffect(point->position());
  else level->ShowBloodEffect(point->position());
}

struct HitRule {
  std::string_view tag;
  bool damages;  // false: the bullet is absorbed
  HitEffect effect;
};

// In the order the tags are tested.
constexpr std::array<HitRule, 7> kHitRules{{
    {"Obstacle", false, HitEffect::None},
    {"BreakableObstacle", true, HitEffect::Breakable},
    {"Explosive", true, HitEffect::None},
    {"Giant", true, HitEffect::Blood},
    {"Wall", true, HitEffect::None},
    {"SafeDepositBox", true, HitEffect::Breakable},
    {"BossEnemy", true, HitEffect::Blood},
}};

// The damage comes first; the effect point is read after it. A target that carries a HitFlash
// lights up and pops its number.
void Strike(engine::GameObject& object, const BulletHit& hit, HitEffect effect) {
  BulletTarget* target = object.GetComponent<BulletTarget>();
  if (!target) return;
  target->TakeHit(hit);
  if (HitFlash* flash = object.GetComponent<HitFlash>()) flash->Flash();
  ShowEffectAt(target->EffectPoint(), effect);
}

}  // namespace

bool DeliverHit(engine::GameObject& target, int totalDamage, int damageMultiplier) {
  for (const HitRule& rule : kHitRules) {
    if (!target.CompareTag(rule.tag)) continue;
    if (rule.damages) Strike(target, BulletHit{totalDamage, damageMultiplier}, rule.effect);
    return true;
  }
  return false;
}

}  // namespace game
