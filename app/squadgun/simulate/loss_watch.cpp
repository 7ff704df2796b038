/*
 * Sorts what a trigger touched into a named danger or nothing, and keeps the latest danger with
 * its place on the road. Each contact goes through kindOf first; only a non-empty kind gets a
 * piece and replaces the contact held, so harmless touches after a hit do not erase it.
 */
#include "app/squadgun/simulate/loss_watch.h"

#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/enemy_attack_zone.h"
#include "game/obstacles/gate_child.h"
#include "game/obstacles/obstacle.h"
#include "game/obstacles/safe_deposit_box.h"
#include "game/obstacles/turn_obstacle.h"
#include "game/obstacles/wall_obstacle.h"
#include "platform/core/game_object.h"
#include "platform/physics/scene/collider.h"

namespace squadgun {

namespace {

// The road piece: the first name under the level's root ("Level/piece_3/Saw" → "piece_3"), or
// the root's own name for what lies elsewhere (the final platform, the boss).
std::string pieceOf(const engine::GameObject& object) {
  const std::string path = object.path();
  const std::size_t first = path.find('/');
  if (first == std::string::npos) return path;
  if (path.compare(0, first, "Level") != 0) return path.substr(0, first);
  // For "Level/piece_3/Saw" the slashes are at 5 and 13, so 7 characters from 6 give "piece_3";
  // with no second slash the rest of the path is the piece.
  const std::size_t second = path.find('/', first + 1);
  return path.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string kindOf(const engine::GameObject& o) {
  // The order decides: walls, attack zones and gates are settled before the Obstacle test, so they
  // need not carry one, and "hazard" is left for an Obstacle under none of the special parents.
  if (o.GetComponentInParent<game::WallObstacle>()) return "wall";
  if (o.GetComponentInParent<game::EnemyAttackZone>()) return "boss";
  if (const auto* side = o.GetComponent<game::GateChild>())
    return side->operationType == game::OperationType::Subtraction ? "subtraction gate" : "";
  if (!o.GetComponent<game::Obstacle>()) return "";
  if (o.GetComponentInParent<game::SafeDepositBox>()) return "safe";
  if (o.GetComponentInParent<game::BreakableObstacle>()) return "block";
  if (o.GetComponentInParent<game::TurnObstacle>()) return "spinner";
  return "hazard";
}

}  // namespace

Contact harmfulContact(const engine::GameObject& object) {
  Contact c{kindOf(object), ""};
  if (!c.kind.empty()) c.piece = pieceOf(object);
  return c;
}

void LossWatch::OnTriggerEnter(engine::Collider& other) {
  Contact c = harmfulContact(other.gameObject());
  if (!c.kind.empty()) last_ = std::move(c);
}

}  // namespace squadgun
