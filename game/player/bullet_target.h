#pragma once
// BulletTarget: what a bullet hands its damage to. Every object a bullet damages (blocks,
// barrels, walls, safes, the giant, the boss) carries one component implementing it; which tags
// a bullet stops at, and which hit effect shows, is decided by the bullet (bullet_hits.h).
namespace engine {
class Transform;
}

namespace game {

struct BulletHit {
  int totalDamage;       // (stored damage + the gun's extra) × the gun's multiplier
  int damageMultiplier;  // the gun's multiplier alone
};

class BulletTarget {
 public:
  // One bullet's hit; each target takes the part of it that counts for it.
  virtual void TakeHit(const BulletHit& hit) = 0;
  // Where the hit effect shows, read after the hit; none when the target has no such point.
  virtual engine::Transform* EffectPoint() const { return nullptr; }

 protected:
  ~BulletTarget() = default;
};

}  // namespace game
