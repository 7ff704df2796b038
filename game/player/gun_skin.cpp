/*
 * Animates a model's parts by flying them between a scattered pose and the resting pose that
 * CaptureOrigins records once. Each flight checks its index with PartReady, draws a random
 * sideways offset and random angles, and hands the motion to JumpAndTurn. Whole parts are shown or
 * hidden by their flights, while joins and leaves fly temporary copies that are destroyed at the
 * end. Between HoldArrivals and ReleaseArrivals, flights in are queued instead of played. Firing
 * and display motions act on the skin or on single transforms and do not use the queue.
 */
#include "game/player/gun_skin.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/player/spinner.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {
constexpr float kPartSeconds = 0.5f;
constexpr float kAddHeight = 4.0f;   // local z the joining parts start from, and their jump power
constexpr float kLoseHeight = 5.0f;  // local z the leaving parts fly to, and their jump power
// Half the width of the scatter: offsets are drawn from -2 to 2 in local x.
constexpr float kScatterX = 2.0f;
constexpr float kDisplayDrop = 2.0f;
constexpr float kDisplayDropSeconds = 0.6f;
// Time for one direction only; the body recoil goes out and back, so it lasts 0.1 s in total.
constexpr float kBodyBounceSeconds = 0.05f;
constexpr float kPartBounceSeconds = 0.08f;
constexpr float kPartTurnSeconds = 0.05f;
constexpr float kSpinnerSlowSeconds = 0.05f;
constexpr float kDisplaySpinDegreesPerSecond = 45.0f;
}  // namespace

// May give null, so every user here tests the result before animating.
engine::TweenEngine* GunSkin::tweens() const { return world().service<engine::TweenEngine>(); }

void GunSkin::Awake() { CaptureOrigins(); }

// A gun stage that was never shown (a squad of one that never grew) is asked to drop its parts
// when the run ends, before its skin ever woke: the parts still stand where the scene put them.
void GunSkin::CaptureOrigins() {
  // A second capture could run while parts are in the air and would record their flight positions
  // as resting places, so the first one stands.
  if (originsCaptured_) return;
  originsCaptured_ = true;
  originLocalPos = transform().localPosition();
  originPositions.clear();
  originRotations.clear();
  // An empty slot still pushes a zero entry, which keeps index i meaning the same part in all
  // three lists.
  for (const auto& part : gunParts) {
    originPositions.push_back(part ? part->transform().localPosition() : glm::vec3(0.0f));
    originRotations.push_back(part ? part->transform().localEulerAngles() : glm::vec3(0.0f));
  }
}

glm::vec3 GunSkin::BarrelTip() const {
  const engine::Transform& model = transform();
  const glm::vec3 origin = model.position(), along = model.forward();
  float reach = 0.0f;
  glm::vec3 tip = origin;
  bool found = false;
  for (const engine::Ref<engine::GameObject>& part : gunParts) {
    if (!part || !part->activeInHierarchy()) continue;
    const glm::vec3 at = part->transform().position();
    // Distance of the part along the forward axis, ignoring sideways offset. With the model at the
    // origin facing +z and shown parts at z 1 and z 3, the second wins, and a muzzleReach of 0.5
    // puts the tip at z 3.5.
    const float ahead = glm::dot(at - origin, along);
    // Without the test of found, a model whose shown parts all lie behind its origin would lose
    // them to the starting reach of 0. On a tie the earlier part is kept.
    if (found && ahead <= reach) continue;
    found = true, reach = ahead, tip = at;
  }
  return found ? tip + along * muzzleReach : origin;
}

void GunSkin::ShiftSideways(float x) {
  if (displayMode) return;
  CaptureOrigins();
  // Added to the recorded place, not the current one, so calling it again with the same x does not
  // add up.
  transform().setLocalPosition(originLocalPos + glm::vec3(x, 0.0f, 0.0f));
}

void GunSkin::OnEnable() {
  if (!displayMode) return;
  // The target is relative to the current place: a model at local y 5 settles at y 3. OnDisable
  // restores the recorded place, without which each showing would end 2 units lower than the last.
  if (engine::TweenEngine* engine = tweens())
    engine::tweens::localMove(*engine, transform(), transform().localPosition() - glm::vec3(0.0f, kDisplayDrop, 0.0f),
                              kDisplayDropSeconds)
        .ease(engine::Ease::OutBack);
}

void GunSkin::Start() {
  // AnimateFiring measures its recoil from this place and returns to it, so it must be read before
  // the first shot moves the transform.
  if (bouncingPart && bouncingTransform) originBouncingPos = bouncingTransform->localPosition();
}

// A motion still running would overwrite the restored place, so it stops here.
void GunSkin::OnDisable() {
  if (engine::TweenEngine* engine = tweens()) engine::tweens::kill(*engine, transform());
  transform().setLocalPosition(originLocalPos);
}

glm::vec3 GunSkin::RandomAngles() {
  // Separate statements fix the order of the draws as x, y, z. As plain function arguments they
  // could be evaluated in any order, and the same random sequence could then give different
  // angles.
  engine::Random& random = world().random();
  const float x = random.range(0.0f, 360.0f);
  const float y = random.range(0.0f, 360.0f);
  return {x, y, random.range(0.0f, 360.0f)};
}

void GunSkin::JumpAndTurn(engine::Transform& part, glm::vec3 to, float power, glm::vec3 angles, float duration,
                          std::function<void()> onComplete) {
  engine::TweenEngine* engine = tweens();
  // With no tween engine the end pose is applied at once and the completion runs inside this call,
  // so copies are still destroyed and leaving parts still end up hidden.
  if (!engine) {
    part.setLocalPosition(to);
    part.setLocalEulerAngles(angles);
    if (onComplete) onComplete();
    return;
  }
  engine::Sequence sequence = engine->sequence();
  sequence.append(engine::tweens::localJump(*engine, part, to, power, 1, duration).ease(engine::Ease::Linear));
  sequence.join(engine::tweens::localRotate(*engine, part, angles, duration, engine::RotateMode::FullTurns));
  // The completion belongs to the sequence, not to the jump, so it runs once both the move and the
  // turn are over.
  if (onComplete) sequence.onComplete(std::move(onComplete));
}

void GunSkin::AddAllPart() {
  for (int i = 0; i < PartCount(); ++i) AddPartAnim(i, kPartSeconds);
}

void GunSkin::LoseAllPart() {
  for (int i = 0; i < PartCount(); ++i) LosePartAnim(i, kPartSeconds);
}

// A part can move only when it exists and its resting place is recorded.
bool GunSkin::PartReady(int i) const {
  // gunParts can be changed from outside after the single capture, so its size alone does not
  // prove that a resting place exists. The range tests must come before gunParts[i] is read.
  return i >= 0 && i < PartCount() && i < int(originPositions.size()) && i < int(originRotations.size()) && gunParts[i];
}

void GunSkin::AddPartAnim(int i, float duration) {
  CaptureOrigins();
  if (!PartReady(i)) return;
  // Drawn before the hold is looked at, so a held flight uses up the same four random numbers as
  // one played at once.
  const float x = world().random().range(-kScatterX, kScatterX);
  const glm::vec3 angles = RandomAngles();
  if (holdArrivals_) heldArrivals_.push_back({i, false, x, angles, duration});
  else FlyPartIn(i, x, angles, duration);
}

void GunSkin::FlyPartIn(int i, float x, glm::vec3 angles, float duration) {
  engine::Transform& part = gunParts[i]->transform();
  // The start pose is set before the part is switched on, so a hidden part does not appear at its
  // resting place first.
  part.setLocalPosition({x, originPositions[i].y, kAddHeight});
  part.setLocalEulerAngles(angles);
  gunParts[i]->SetActive(true);
  JumpAndTurn(part, originPositions[i], kAddHeight, originRotations[i], duration, nullptr);
}

void GunSkin::HoldArrivals() { holdArrivals_ = true; }

void GunSkin::ReleaseArrivals() {
  // Clearing the flag and swapping the queue out come before the early return, so a hidden skin
  // starts afresh with nothing queued. The loop then walks a local list that later arrivals cannot
  // touch.
  holdArrivals_ = false;
  std::vector<HeldArrival> held;
  held.swap(heldArrivals_);
  if (!gameObject().activeInHierarchy()) return;
  for (const HeldArrival& a : held) {
    // Checked again because a part may have gone between being queued and being released.
    if (!PartReady(a.part)) continue;
    if (a.copy) FlyCopyIn(a.part, a.x, a.angles);
    else FlyPartIn(a.part, a.x, a.angles, a.duration);
  }
}

void GunSkin::LosePartAnim(int i, float duration, std::function<void()> onComplete) {
  CaptureOrigins();
  if (!PartReady(i)) return;
  const float x = world().random().range(-kScatterX, kScatterX);
  const glm::vec3 angles = RandomAngles();
  engine::GameObject& part = *gunParts[i];
  part.SetActive(true);
  engine::Ref<engine::GameObject> partRef(&part);
  // Holds the resting pose by value and a Ref to the part, not the skin, so later changes to the
  // part lists do not affect it. If the part has gone by then, the caller's completion is not run
  // either; otherwise it runs last, with the part already back in place and hidden.
  auto putBack = [partRef, position = originPositions[i], rotation = originRotations[i], done = std::move(onComplete)] {
    if (!partRef) return;
    partRef->transform().setLocalPosition(position);
    partRef->transform().setLocalEulerAngles(rotation);
    partRef->SetActive(false);
    if (done) done();
  };
  JumpAndTurn(part.transform(), {x, originPositions[i].y, kLoseHeight}, kLoseHeight, angles, duration, std::move(putBack));
}

// The caller must have passed PartReady(i), as the slot is dereferenced unchecked, and must see
// that the copy is destroyed. Parenting it under the skin lets the recorded local places apply to
// it directly.
engine::GameObject* GunSkin::MakeDummy(int i, glm::vec3 local, glm::vec3 euler) {
  engine::GameObject* copy = world().Instantiate(*gunParts[i], &transform());
  copy->transform().setLocalPosition(local);
  copy->transform().setLocalEulerAngles(euler);
  copy->SetActive(true);
  return copy;
}

void GunSkin::DummyAddPart() {
  if (PartCount() == 0) return;
  CaptureOrigins();
  // The index is open to change from outside and the list may have shrunk, so a value out of range
  // starts again at 0.
  if (dummyIndex < 0 || dummyIndex >= PartCount()) dummyIndex = 0;
  const int i = dummyIndex;
  if (PartReady(i)) {
    const float x = world().random().range(-kScatterX, kScatterX);
    const glm::vec3 angles = RandomAngles();
    if (holdArrivals_) heldArrivals_.push_back({i, true, x, angles, kPartSeconds});
    else FlyCopyIn(i, x, angles);
  }
  // Moves on even when the slot was not ready, so one empty slot cannot block the rest. With four
  // parts, index 3 wraps to 0.
  dummyIndex = (dummyIndex + 1) % PartCount();
}

void GunSkin::FlyCopyIn(int i, float x, glm::vec3 angles) {
  engine::GameObject* copy = MakeDummy(i, {x, originPositions[i].y, kAddHeight}, angles);
  engine::World* w = &world();
  engine::Ref<engine::GameObject> copyRef(copy);
  // The closure needs only the world and a Ref to the copy; the Ref is tested in case the copy
  // went before it landed.
  JumpAndTurn(copy->transform(), originPositions[i], kAddHeight, originRotations[i], kPartSeconds, [w, copyRef] {
    if (copyRef) w->Destroy(copyRef.get());
  });
}

void GunSkin::DummyLosePart() {
  if (PartCount() == 0) return;
  CaptureOrigins();
  if (dummyIndex < 0 || dummyIndex >= PartCount()) dummyIndex = 0;
  const int i = dummyIndex;
  if (PartReady(i)) {
    const float x = world().random().range(-kScatterX, kScatterX);
    const glm::vec3 angles = RandomAngles();
    const engine::Transform& original = gunParts[i]->transform();
    // The copy starts from the original's present pose, and the original itself is neither moved
    // nor hidden.
    engine::GameObject* copy = MakeDummy(i, original.localPosition(), original.localEulerAngles());
    engine::World* w = &world();
    engine::Ref<engine::GameObject> copyRef(copy);
    JumpAndTurn(copy->transform(), {x, originPositions[i].y, kLoseHeight}, kLoseHeight, angles, kPartSeconds, [w, copyRef] {
      if (copyRef) w->Destroy(copyRef.get());
    });
  }
  dummyIndex -= 1;
  if (dummyIndex <= 0) dummyIndex = PartCount() - 1;
}

void GunSkin::AnimateFiring() {
  engine::TweenEngine* engine = tweens();
  if (!engine) return;
  if (bodyBouncing)
    engine::tweens::localMoveZ(*engine, transform(), transform().localPosition().z - bounceValue, kBodyBounceSeconds)
        .loops(2, engine::LoopType::Yoyo);
  // The target is taken from the recorded rest, so a shot during an earlier bounce does not push
  // the part further out: rest z 1 with bounceValue 0.75 always aims for 0.25. The completion then
  // snaps it back to rest.
  if (bouncingPart && bouncingTransform) {
    engine::Ref<engine::Transform> bouncing = bouncingTransform;
    const glm::vec3 rest = originBouncingPos;
    engine::tweens::localMoveZ(*engine, *bouncingTransform, rest.z - bounceValue, kPartBounceSeconds).onComplete([bouncing, rest] {
      if (bouncing) bouncing->setLocalPosition(rest);
    });
  }
  if (spinningPart && spinningTransform)
    engine::tweens::localRotate(*engine, *spinningTransform, spinningTransform->eulerAngles() + glm::vec3(0.0f, 0.0f, spinValue),
                                kPartTurnSeconds);
  if (hasSpinner && spinner) spinner->IncreaseSpeedTemporarily(kSpinnerSlowSeconds);
}

// A second start while spinning keeps the one spin, so that Spin(false) can always stop it.
void GunSkin::Spin(bool spin) {
  if (spinRoutine) StopRoutine(spinRoutine);
  spinRoutine = {};
  if (spin) spinRoutine = StartRoutine(SpinForever());
}

// Has no end of its own and runs until Spin stops it. An upright model turns 45° times the frame
// time, so 0.9° in a frame of 0.02 s; without the wait for the next frame the loop would never
// give control back.
engine::Routine GunSkin::SpinForever() {
  while (true) {
    engine::Transform& t = transform();
    const glm::vec3 euler = t.up() * kDisplaySpinDegreesPerSecond * world().time().deltaTime();
    t.setLocalRotation(t.localRotation() * glm::quat(glm::radians(euler)));
    co_await engine::NextFrame{};
  }
}

void GunSkin::Reflect(engine::TypeBuilder<GunSkin>& t) {
  // LosePartAnim is registered through the two-argument LosePart, because a member pointer does
  // not carry the default for the completion argument.
  t.field("displayMode", &GunSkin::displayMode)
      .field("bodyBouncing", &GunSkin::bodyBouncing)
      .field("bouncingPart", &GunSkin::bouncingPart)
      .field("bounceValue", &GunSkin::bounceValue)
      .field("bouncingTransform", &GunSkin::bouncingTransform)
      .field("spinningPart", &GunSkin::spinningPart)
      .field("spinValue", &GunSkin::spinValue)
      .field("spinningTransform", &GunSkin::spinningTransform)
      .field("hasSpinner", &GunSkin::hasSpinner)
      .field("spinner", &GunSkin::spinner)
      .field("gunParts", &GunSkin::gunParts)
      .field("muzzleReach", &GunSkin::muzzleReach)
      .state("originPositions", &GunSkin::originPositions)
      .state("originRotations", &GunSkin::originRotations)
      .state("dummyIndex", &GunSkin::dummyIndex)
      .state("originLocalPos", &GunSkin::originLocalPos)
      .state("originBouncingPos", &GunSkin::originBouncingPos)
      .method("AddAllPart", &GunSkin::AddAllPart)
      .method("LoseAllPart", &GunSkin::LoseAllPart)
      .method("AddPartAnim", &GunSkin::AddPartAnim)
      .method("LosePartAnim", &GunSkin::LosePart)
      .method("DummyAddPart", &GunSkin::DummyAddPart)
      .method("DummyLosePart", &GunSkin::DummyLosePart)
      .method("AnimateFiring", &GunSkin::AnimateFiring)
      .method("Spin", &GunSkin::Spin);
}

}  // namespace game
