/*
 * Lets bullets meet two of the 32 physics layers and shuts out the rest, other bullets included.
 */
#include "game/player/bullet_layers.h"

#include "platform/physics/scene/physics_system.h"

namespace game {

void RestrictBulletLayer(engine::PhysicsSystem& physics) {
  for (int layer = 0; layer < 32; ++layer) physics.setLayersMeet(kBulletLayer, layer, layer == kShootableLayer || layer == kRoadTriggerLayer);
}

}  // namespace game
