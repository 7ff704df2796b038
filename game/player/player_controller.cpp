/*
 * Moves the squad along the run and turns its size into what is shown: a single figure or one of
 * the gun stages. Update reads the input, applies joins and leaves, then advances and steers while
 * GameRun is set; LateUpdate places the shown model and its shadow to suit. Joins and leaves go
 * through IncreaseStickman and DecreaseStickman, which compare the count with the stages'
 * thresholds and switch between neighbouring stages. When the squad is spent, EndSpentRun picks
 * victory or defeat, and both drop the gun and bring the single figure back.
 */
#include "game/player/player_controller.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "game/level/final_platform.h"
#include "game/level/platform_manager.h"
#include "game/player/gun_controller.h"
#include "game/player/gun_skin.h"
#include "game/player/muzzle_flash.h"
#include "game/player/squad_input.h"
#include "game/player/steering.h"
#include "game/state/run.h"
#include "game/state/saturating.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/ui_screen.h"

namespace game {

namespace {
constexpr float kRushSeconds = 0.5f;
// Longer than the 0.5 s the skin's parts take to fly off, so the stage is not hidden in the middle
// of their flight.
constexpr float kDeactivateGunDelay = 0.8f;
}  // namespace

bool PlayerController::IsRunGoing() {
  const PlayerController* squad = InScene();
  return squad && squad->GameRun;
}

bool PlayerController::IsSquad(const engine::Collider& other) { return other.gameObject().CompareTag("Player"); }

void PlayerController::Awake() {
  SingletonComponent::Awake();
  EnrolRunSquad(*this, *this);
}

void PlayerController::Start() {
  // Both must be set before SetupStickmanStart, whose joins count up from them.
  stickmanCount = 1;
  currentGunIndex = 0;
  SetupStickmanStart();
  shifting = true;
}

// The stored count drives a loop of joins: it is bounded by the most the gun stages can show (the
// last stage's threshold plus its capacity), so a damaged or hostile store cannot stall the start.
void PlayerController::SetupStickmanStart() {
  run::PlaySound("stickman");
  const int stored = run::Stickman();
  int shown = 1;
  // Takes the largest sum over all stages, and the saturating add keeps extreme scene values from
  // overflowing. With a threshold of 10 and a capacity of 10 the bound is 20, so a stored 500 is
  // cut to 20.
  for (const auto& gun : guns)
    if (gun) shown = std::max(shown, saturatingAdd(gun->RequiredStickman(), gun->StickmanCapacity()));
  const int added = std::min(stored, shown);
  if (added < stored)
    spdlog::warn("[PlayerController] Stored squad size {} is more than the guns can show; starting with {}", stored, added);
  // Covers zero and negative stored values too; the single figure then simply stays.
  if (added < 2) return;
  // The loop passes through every stage up to the one the squad forms, showing and hiding each in
  // this one call: only the stage still shown at its end flies its parts in (GunSkin::HoldArrivals).
  for (const auto& gun : guns)
    if (gun && gun->skin) gun->skin->HoldArrivals();
  // Done before the loop so that the joins find the figure already hidden and do not activate the
  // first stage a second time.
  ShowMainPlayer(false);
  if (GunController* gun = CurrentGun()) gun->Activate(true);
  for (int i = 0; i < added; ++i) IncreaseStickman();
  for (const auto& gun : guns)
    if (gun && gun->skin) gun->skin->ReleaseArrivals();
}

engine::Transform* PlayerController::MainPlayerTransform() const {
  return mainPlayer ? &mainPlayer->transform() : nullptr;
}

GunController* PlayerController::CurrentGun() const {
  // An index out of range and an empty slot both come back as null, so callers have one case to
  // test.
  if (currentGunIndex < 0 || currentGunIndex >= int(guns.size())) return nullptr;
  return guns[currentGunIndex].get();
}

bool PlayerController::MainPlayerShown() const { return mainPlayer && mainPlayer->activeSelf(); }

bool PlayerController::NextGunAvailable() const {
  const int next = currentGunIndex + 1;
  return next < int(guns.size()) && guns[next] && run::IsGunUnlocked(next);
}

void PlayerController::SwitchGun(int index) {
  // The old stage must be hidden before the index changes, since CurrentGun() looks it up by that
  // index.
  if (GunController* gun = CurrentGun()) gun->Activate(false);
  currentGunIndex = index;
  if (GunController* gun = CurrentGun()) gun->Activate(true);
}

void PlayerController::IncreaseStickman() {
  stickmanCount = saturatingAdd(stickmanCount, 1);
  run::ReportSquadSize(stickmanCount);
  // The step from one figure to a gun: it happens once, because hiding the figure makes this test
  // fail on later joins.
  if (stickmanCount >= 2 && MainPlayerShown()) {
    ShowMainPlayer(false);
    if (GunController* gun = CurrentGun()) gun->Activate(true);
  }
  if (!NextGunAvailable()) return;
  // The slot can be read unguarded because NextGunAvailable() has just tested it. If the next
  // stage needs 10, a join that makes 9 goes to the current gun and one that makes 10 switches
  // over.
  if (stickmanCount < guns[currentGunIndex + 1]->RequiredStickman()) {
    if (GunController* gun = CurrentGun()) gun->AddStickman();
    return;
  }
  SwitchGun(currentGunIndex + 1);
}

// A spent squad counts down to 0 at most, however many decreases still arrive.
void PlayerController::DecreaseStickman() {
  stickmanCount = std::max(0, stickmanCount - 1);
  run::ReportSquadSize(stickmanCount);
  if (stickmanCount >= 2) {
    GunController* gun = CurrentGun();
    if (!gun) return;
    // A stage is kept while the count still meets its own threshold: at a threshold of 10, a drop
    // to 10 stays and a drop to 9 steps back. The first stage has nothing below it, so it is kept
    // whatever its threshold, which also keeps the index from going negative.
    if (stickmanCount >= gun->RequiredStickman() || currentGunIndex == 0) gun->DecreaseStickman();
    else SwitchGun(currentGunIndex - 1);
    return;
  }
  // Reached with one stickman left as well as with none: a squad of 2 that loses one ends its run
  // here.
  EndSpentRun();
}

// The run flag is cleared first, so that the run ends once whatever the end calls trigger.
void PlayerController::EndSpentRun() {
  if (!GameRun) return;
  GameRun = false;
  // Running out of stickmen once IsFinish is set counts as a win; before that it is a loss.
  if (IsFinish) {
    run::SwapCamera("VictoryCamera");
    HighlightReachedLane();
    run::PlaySound("win");
    Win();
    run::LevelCleared();
    return;
  }
  Dead();
  run::LevelFailed();
}

float PlayerController::GetPercentStickman(float per) const {
  GunController* gun = CurrentGun();
  // Not rounded: 25 percent of a capacity of 10 gives 2.5. Without a gun the result is 0.
  return gun ? float(gun->StickmanCapacity()) * per / 100.0f : 0.0f;
}

void PlayerController::StartRun() {
  GameRun = true;
  ChangeAnimState("run");
}

void PlayerController::HighlightReachedLane() {
  if (!PlatformManager::Exists()) return;
  if (FinalPlatform* platform = PlatformManager::Instance()->m_FinalPlatform.get()) platform->HighlightLane();
}

void PlayerController::Rush() {
  // Stops the steering in Update, which would otherwise fight the tween to x 0.
  shifting = false;
  if (auto* tweens = world().service<engine::TweenEngine>()) engine::tweens::moveX(*tweens, transform(), 0.0f, kRushSeconds);
  // Multiplies the current speed, so a second call would double it again.
  playerSpeed *= 2.0f;
}

void PlayerController::DropGun() {
  if (GunController* gun = CurrentGun()) gun->LoseAllStickman();
  Invoke("DeactivateGun", kDeactivateGunDelay);
}

void PlayerController::Win() {
  GameRun = false;
  DropGun();
  // Must come before ChangeAnimState, which ignores requests while the figure is hidden.
  ShowMainPlayer(true);
  if (mainPlayer) mainPlayer->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  ChangeAnimState("dance");
}

void PlayerController::Dead() {
  GunController* gun = CurrentGun();
  // A squad still shown as a single figure has its stage hidden, so there is nothing to drop.
  if (gun && gun->gameObject().activeSelf()) DropGun();
  ShowMainPlayer(true);
  ChangeAnimState("die");
}

// Ends the run as a loss whatever the squad size and whether or not IsFinish is set.
void PlayerController::FailRun() {
  GameRun = false;
  Dead();
  run::LevelFailed();
}

void PlayerController::DeactivateGun() {
  if (GunController* gun = CurrentGun()) gun->gameObject().SetActive(false);
}

void PlayerController::ChangeAnimState(std::string state) {
  // A refused request leaves currentAnimState alone, so asking for the same state once the figure
  // is shown still plays it. A repeat of the current state does not restart it.
  if (state == currentAnimState || !MainPlayerShown()) return;
  currentAnimState = state;
  if (auto* animator = mainPlayer->GetComponentInChildren<engine::Animator>()) animator->Play(currentAnimState);
}

void PlayerController::PlayVfx(int i) {
  if (i < 0 || i >= int(effects.size()) || !effects[i]) return;
  effects[i]->Play();
}

void PlayerController::ShowMainPlayer(bool show) {
  if (mainPlayer) mainPlayer->SetActive(show);
}

void PlayerController::Update() {
  const SquadInput input = ReadSquadInput(world());
  if (input.increaseKey) IncreaseStickman();
  if (input.decreaseKey) DecreaseStickman();
  // Tested after the keys, because a decrease may have just ended the run; the squad then does not
  // move in that frame.
  if (!GameRun) {
    tracking_ = false;
    return;
  }
  MoveForward();
  if (!shifting) {
    tracking_ = false;
    return;
  }
  Steer(input.pointer);
  // Applied after the pointer and on top of the position it left, with the same xPosRange.
  if (input.steer != 0.0f) {
    glm::vec3 p = transform().position();
    p.x = AxisSteeredX(p.x, input.steer, world().time().deltaTime(), xPosRange);
    transform().setPosition(p);
  }
}

float PlayerController::ShownLean() const {
  if (mainPlayer && mainPlayer->activeSelf()) return 0.0f;
  // The model leans to the side opposite the squad's offset: at x 2 with a gunLean of 0.5 the
  // result is -1. At x 0 there is no lean.
  return -gunLean * transform().position().x;
}

void PlayerController::LateUpdate() {
  const float lean = ShownLean();
  GunController* gun = CurrentGun();
  if (gun && gun->skin) gun->skin->ShiftSideways(lean);
  // The shadow gets the same offset as the model so that it stays beneath it, and returns to 0
  // when the single figure is shown.
  if (engine::Transform* under = shadow.get()) {
    glm::vec3 at = under->localPosition();
    at.x = lean;
    under->setLocalPosition(at);
  }
}

void PlayerController::MoveForward() {
  glm::vec3 p = transform().position();
  p.z += playerSpeed * world().time().deltaTime();
  transform().setPosition(p);
}

// A hold whose press came before steering began (the press that started the run) is anchored
// where the finger is now, so the squad does not jump by the finger's whole screen position.
void PlayerController::Steer(const PointerFrame& pointer) {
  if (pointer.pressed || (pointer.held && !tracking_)) pressPos = pointer.position;
  tracking_ = pointer.held && !pointer.released;
  if (pointer.held) {
    actualPos = pointer.position;
    glm::vec3 p = transform().position();
    p.x = SteeredX(p.x, actualPos.x - pressPos.x, engine::screenSizeOf(world()).x, swipeSpeed, xPosRange);
    transform().setPosition(p);
    // Moving the anchor each frame makes the next difference cover only the new motion: a finger
    // going 300, 310, 325 steers by 10 and then 15, not 25.
    pressPos = actualPos;
  }
  // Comes after the move, so the finger's last motion still counts before the anchor is cleared.
  if (pointer.released) pressPos = actualPos = glm::vec2(0.0f);
}

void PlayerController::Reflect(engine::TypeBuilder<PlayerController>& t) {
  t.field("mainPlayer", &PlayerController::mainPlayer)
      .field("effects", &PlayerController::effects)
      .field("muzzleFlash", &PlayerController::muzzleFlash)
      .field("shadow", &PlayerController::shadow)
      .field("xPosRange", &PlayerController::xPosRange)
      .field("playerSpeed", &PlayerController::playerSpeed)
      .field("swipeSpeed", &PlayerController::swipeSpeed)
      .field("gunLean", &PlayerController::gunLean)
      .field("guns", &PlayerController::guns)
      .state("GameRun", &PlayerController::GameRun, true)
      .state("IsFinish", &PlayerController::IsFinish, true)
      .state("pressPos", &PlayerController::pressPos)
      .state("actualPos", &PlayerController::actualPos)
      .state("stickmanCount", &PlayerController::stickmanCount)
      .state("currentAnimState", &PlayerController::currentAnimState)
      .state("currentGunIndex", &PlayerController::currentGunIndex)
      .state("shifting", &PlayerController::shifting)
      .property("StickmanNumb", &PlayerController::StickmanNumb)
      .property("MainPlayerTransform", &PlayerController::MainPlayerTransformRef)
      .method("IncreaseStickman", &PlayerController::IncreaseStickman)
      .method("DecreaseStickman", &PlayerController::DecreaseStickman)
      .method("GetPercentStickman", &PlayerController::GetPercentStickman)
      .method("Rush", &PlayerController::Rush)
      .method("Win", &PlayerController::Win)
      .method("Dead", &PlayerController::Dead)
      .method("DeactivateGun", &PlayerController::DeactivateGun)
      .method("ChangeAnimState", &PlayerController::ChangeAnimState)
      .method("PlayVfx", &PlayerController::PlayVfx)
      .method("ShowMainPlayer", &PlayerController::ShowMainPlayer)
      .method("SetupStickmanStart", &PlayerController::SetupStickmanStart);
}

}  // namespace game
