#include "game/obstacles/obstacle.h"

#include "game/obstacles/bonus_road_win.h"
#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/flow_link.h"
#include "game/obstacles/safe_deposit_box.h"
#include "game/obstacles/squad_link.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/physics/scene/collider.h"

namespace game {

namespace {

constexpr float kSharePercent = 30.0f;

}  // namespace

void Obstacle::Reflect(engine::TypeBuilder<Obstacle>& t) { t.state("isActive", &Obstacle::isActive); }

void Obstacle::Start() { isActive = true; }

void Obstacle::OnTriggerEnter(engine::Collider& other) {
  if (!isActive || !squad::IsSquad(other)) return;
  isActive = false;
  flow::Vibrate();
  flow::PlaySound("stickman");
  if (squad::IsPastFinish()) {
    EndOnBonusRoad();
  } else if (squad::Size() >= 2) {
    HurtSquad();
  } else if (squad::IsRunning()) {
    squad::FailRun();
  }
}

void Obstacle::EndOnBonusRoad() {
  if (GetComponent<SafeDepositBox>()) {
    gameObject().SetActive(false);
  } else if (auto* block = GetComponent<BreakableObstacle>()) {
    block->Hide(true);
  }
  WinOnBonusRoad(transform());
}

void Obstacle::HurtSquad() {
  const int share = int(squad::PercentOfCapacity(kSharePercent));
  const int losses = share == 0 ? 1 : share;
  for (int i = 0; i < losses; ++i) squad::RemoveStickman();
}

}  // namespace game
