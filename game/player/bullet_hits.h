#pragma once
// How a bullet's hit reaches what it touched, chosen by the touched object's tag: hazards absorb
// it, resistance obstacles and the boss take its total damage, the giant takes its multiplier,
// and a hit effect shows at the target's effect point where the target has one.
namespace engine {
class GameObject;
}

namespace game {

// Delivers one hit; true when the tag is one a bullet stops at, false when it flies on.
bool DeliverHit(engine::GameObject& target, int totalDamage, int damageMultiplier);

}  // namespace game
