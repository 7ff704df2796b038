/*
 * Hands the squad's eight component types to the engine's type registry, one call for each. A new
 * component type needs its own line here, with its header included, to be registered along with
 * them.
 */
#include "game/player/register.h"

#include "game/player/bullet.h"
#include "game/player/gun_controller.h"
#include "game/player/gun_part.h"
#include "game/player/gun_skin.h"
#include "game/player/muzzle_flash.h"
#include "game/player/player_controller.h"
#include "game/player/spinner.h"
#include "game/player/squad_counter.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerPlayerTypes() {
  engine::registerType<PlayerController>();
  engine::registerType<GunController>();
  engine::registerType<Bullet>();
  engine::registerType<GunSkin>();
  engine::registerType<GunPart>();
  engine::registerType<Spinner>();
  engine::registerType<MuzzleFlash>();
  engine::registerType<SquadCounter>();
}

}  // namespace game
