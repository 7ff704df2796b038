#include "game/player/bullet_hits.h"

#include <array>
#include <string_view>

#include "game/obstacles/boss_enemy.h"
#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/explosive_obstacle.h"
#include "game/obstacles/giant_escaping.h"
#include "game/obstacles/safe_deposit_box.h"
#include "game/obstacles/wall_obstacle.h"
#include "game/player/player_links.h"
#include "platform/core/game_object.h"

namespace game {

namespace {

struct Hit {
  int totalDamage;
  int damageMultiplier;
};

enum class HitEffect { None, Breakable, Blood };

void ShowEffectAt(const engine::Transform* point, HitEffect effect) {
  if (!point || effect == HitEffect::None) return;
  if (effect == HitEffect::Breakable) player_links::ShowBreakableEffect(point->position());
  else player_links::ShowBloodEffect(point->position());
}

// The damage call comes first; the effect point is read after it.
template <class Target, void (Target::*Take)(int), bool ByMultiplier, HitEffect Effect>
void Strike(engine::GameObject& object, const Hit& hit) {
  Target* target = object.GetComponent<Target>();
  if (!target) return;
  (target->*Take)(ByMultiplier ? hit.damageMultiplier : hit.totalDamage);
  if constexpr (Effect != HitEffect::None) ShowEffectAt(target->EffectPoint(), Effect);
}

void Absorb(engine::GameObject&, const Hit&) {}

struct HitRule {
  std::string_view tag;
  void (*strike)(engine::GameObject&, const Hit&);
};

// In the order the tags are tested.
constexpr std::array<HitRule, 7> kHitRules{{
    {"Obstacle", &Absorb},
    {"BreakableObstacle", &Strike<BreakableObstacle, &BreakableObstacle::DecreaseResistance, false, HitEffect::Breakable>},
    {"Explosive", &Strike<ExplosiveObstacle, &ExplosiveObstacle::DecreaseResistance, false, HitEffect::None>},
    {"Giant", &Strike<GiantEscaping, &GiantEscaping::Hit, true, HitEffect::Blood>},
    {"Wall", &Strike<WallObstacle, &WallObstacle::DecreaseResistance, false, HitEffect::None>},
    {"SafeDepositBox", &Strike<SafeDepositBox, &SafeDepositBox::DecreaseResistance, false, HitEffect::Breakable>},
    {"BossEnemy", &Strike<BossEnemy, &BossEnemy::DecreaseStamina, false, HitEffect::Blood>},
}};

}  // namespace

bool DeliverHit(engine::GameObject& target, int totalDamage, int damageMultiplier) {
  for (const HitRule& rule : kHitRules) {
    if (!target.CompareTag(rule.tag)) continue;
    rule.strike(target, Hit{totalDamage, damageMultiplier});
    return true;
  }
  return false;
}

}  // namespace game
