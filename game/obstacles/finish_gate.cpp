#include "game/obstacles/finish_gate.h"

#include "game/obstacles/flow_link.h"
#include "game/obstacles/squad_link.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"

namespace game {

void FinishGate::Reflect(engine::TypeBuilder<FinishGate>& t) { t.state("isActive", &FinishGate::isActive); }

void FinishGate::Start() { isActive = true; }

void FinishGate::OnTriggerEnter(engine::Collider& other) {
  if (isActive && squad::IsSquad(other)) {
    isActive = false;
    squad::MarkPastFinish();
    flow::ReachFinish();
  }
  if (other.gameObject().CompareTag("Giant")) world().Destroy(&other.gameObject());
}

}  // namespace game
