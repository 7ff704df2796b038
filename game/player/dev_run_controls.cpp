/*
 * Polls input each frame to start a run with a press and to reload the scene with Return once the
 * end popup is due. It does nothing while the input service or the game manager is missing.
 */
#include "game/player/dev_run_controls.h"

#include "game/player/player_controller.h"
#include "game/state/game_manager.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace game {

void DevRunControls::Reflect(engine::TypeBuilder<DevRunControls>& t) {
  t.field("hint", &DevRunControls::hint).state("started", &DevRunControls::started_);
}

void DevRunControls::Update() {
  const engine::Input* input = world().service<engine::Input>();
  GameManager* gm = GameManager::Instance();
  if (!input || !gm) return;
  const bool running = PlayerController::Exists() && PlayerController::Instance()->GameRun;
  if (!started_ && !running && input->pointerDown() && PlayerController::Exists()) gm->StartGame();
  // However the run was started (a press, or the automation protocol), the hint goes with it.
  if (!started_ && PlayerController::Exists() && PlayerController::Instance()->GameRun) {
    // Never cleared here, so a press after the run has ended cannot start it again in this scene.
    started_ = true;
    if (hint) hint->SetActive(false);
  }
  if (gm->IsEndPopupDue() && input->GetKeyDown("Return")) gm->ReloadForNextRun();
}

}  // namespace game
