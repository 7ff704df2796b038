#include "game/state/run_parts.h"

#include "platform/core/world.h"

namespace game {

RunSquad* FindRunSquad(const engine::World& world) { return world.FindObjectOfType<RunSquad>(); }

RunLevel* FindRunLevel(const engine::World& world) { return world.FindObjectOfType<RunLevel>(); }

}  // namespace game
