/*
 * Reacts to the squad's first contact and chooses the outcome from its state: a win on the bonus
 * road, losses for two or more stickmen, or a failed run for fewer.
 */
#include "game/obstacles/obstacle.h"

#include "game/obstacles/bonus_road_win.h"
#include "game/obstacles/breakable_obstacle.h"
#include "game/obstacles/safe_deposit_box.h"
#include "game/player/player_controller.h"
#include "game/state/run.h"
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
  if (!isActive || !PlayerController::IsSquad(other)) return;
  // Cleared before the squad is looked up, so later contacts are ignored whichever way this one
  // ends.
  isActive = false;
  run::Vibrate();
  run::PlaySound("stickman");
  PlayerController* squad = PlayerController::InScene();
  if (!squad) return;
  // Tested before the head count, so a finished squad of any size ends the run here and loses no
  // stickmen.
  if (squad->IsFinish) {
    EndOnBonusRoad();
  } else if (squad->StickmanNumb() >= 2) {
    HurtSquad(*squad);
  } else if (squad->GameRun) {
    squad->FailRun();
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

void Obstacle::HurtSquad(PlayerController& squad) {
  const int share = int(squad.GetPercentStickman(kSharePercent));
  // The cast above drops the fraction, so a small share can become 0; it is raised to 1 to make
  // each contact cost something. A share of 0.9 costs 1, and 2.7 costs 2.
  const int losses = share == 0 ? 1 : share;
  for (int i = 0; i < losses; ++i) squad.DecreaseStickman();
}

}  // namespace game
