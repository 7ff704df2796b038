#pragma once
// How a bullet's hit reaches what it touched, chosen by the touched object's tag: hazards absorb
// it, the targets' tags hand it to the object's BulletTarget (bullet_target.h), and a hit effect
// of the tag's kind shows at the target's effect point where it has one.
namespace engine {
class GameObject;
}

namespace game {

// Delivers one hit; true when the tag is one a bullet stops at, false when it flies on.
bool DeliverHit(engine::GameObject& target, int totalDamage, int damageMultiplier);

}  // namespace game
