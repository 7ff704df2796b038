/*
 * Registers the obstacle component classes with the engine, one template call for each, which is
 * why their full headers are included above. Names and bound members stay in each class's own
 * TypeName and Reflect, so adding a component here takes its include and one more call.
 */
#include "game/obstacles/register.h"

#include "game/obstacles/boss_enemy.h"
#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/collectable_money.h"
#include "game/obstacles/collectable_stickman.h"
#include "game/obstacles/enemy_attack_zone.h"
#include "game/obstacles/explosive_obstacle.h"
#include "game/obstacles/fallen_body.h"
#include "game/obstacles/finish_gate.h"
#include "game/obstacles/gate_child.h"
#include "game/obstacles/gate_operation.h"
#include "game/obstacles/giant_escaping.h"
#include "game/obstacles/obstacle.h"
#include "game/obstacles/safe_deposit_box.h"
#include "game/obstacles/treasure_chest.h"
#include "game/obstacles/turn_obstacle.h"
#include "game/obstacles/wall_obstacle.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void registerObstacleTypes() {
  engine::registerType<BreakableObstacle>();
  engine::registerType<ExplosiveObstacle>();
  engine::registerType<WallObstacle>();
  engine::registerType<SafeDepositBox>();
  // The two gate classes belong together: GateChild has a mathGate field that refers to a
  // GateOperation.
  engine::registerType<GateOperation>();
  engine::registerType<GateChild>();
  engine::registerType<CollectableStickman>();
  engine::registerType<CollectableMoney>();
  engine::registerType<Obstacle>();
  engine::registerType<TurnObstacle>();
  engine::registerType<FinishGate>();
  engine::registerType<TreasureChest>();
  engine::registerType<GiantEscaping>();
  engine::registerType<BossEnemy>();
  // GiantEscaping looks for this component on its own object when it dies and starts the fall
  // through it.
  engine::registerType<FallenBody>();
  engine::registerType<EnemyAttackZone>();
}

}  // namespace game
