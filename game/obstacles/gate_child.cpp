/*
 * Rolls a number for one gate side at start and applies it to the squad on contact. The sides of a
 * gate are linked through the GateOperation in mathGate: the side touched first switches it off
 * before acting, so another side sharing it finds it inactive. Label and panel colour both follow
 * operationType.
 */
#include "game/obstacles/gate_child.h"

#include <string>

#include "game/obstacles/gate_number.h"
#include "game/obstacles/gate_operation.h"
#include "game/player/player_controller.h"
#include "game/state/run.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/scene/label3d.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

namespace {

constexpr int kUsedMaterial = 0;
constexpr int kAdditionMaterial = 1;
constexpr int kSubtractionMaterial = 2;

}  // namespace

void GateChild::Reflect(engine::TypeBuilder<GateChild>& t) {
  t.field("mathGate", &GateChild::mathGate)
      .field("operationType", &GateChild::operationType)
      .field("meshRenderer", &GateChild::meshRenderer)
      .field("textNumber", &GateChild::textNumber)
      .state("number", &GateChild::number, true)
      .method("Setup", &GateChild::Setup)
      .method("RunOperation", &GateChild::RunOperation);
}

void GateChild::Start() { Setup(); }

void GateChild::Setup() {
  const GateNumberRange range = GateNumberRangeForLevel(run::Level());
  // The table's max is inclusive, so one is added to make it the open upper end: {1, 4} becomes
  // range(1, 5), which gives 1 to 4.
  number = world().random().range(range.min, range.max + 1);
  const bool adds = operationType == OperationType::Addition;
  if (textNumber) textNumber->setText((adds ? "+" : "-") + std::to_string(number));
  if (meshRenderer && mathGate)
    meshRenderer->setColor(mathGate->GetMaterial(adds ? kAdditionMaterial : kSubtractionMaterial));
}

void GateChild::OnTriggerEnter(engine::Collider& other) {
  // The active flag lives in the gate, so a side without one does not react to contact.
  if (!PlayerController::IsSquad(other) || !mathGate || !mathGate->IsActive()) return;
  mathGate->SetIsActive(false);
  RunOperation();
}

// Does not look at the gate's active flag; that test belongs to OnTriggerEnter, and a direct call
// applies the number again.
void GateChild::RunOperation() {
  run::Vibrate();
  run::PlaySound("breakable");
  const bool adds = operationType == OperationType::Addition;
  PlayerController* squad = PlayerController::InScene();
  // Without a squad the loop makes no step, yet the panel below still takes its used colour.
  for (int i = 0; squad && i < number; ++i) adds ? squad->IncreaseStickman() : squad->DecreaseStickman();
  if (meshRenderer && mathGate) meshRenderer->setColor(mathGate->GetMaterial(kUsedMaterial));
}

}  // namespace game
