/*
 * Keeps a list of known virtual cameras and poses the scene camera from one of them in each
 * LateUpdate(). pickLive() chooses the camera, switchTo() sets up the blend state when the choice
 * changes, and the live camera's pose then reaches the eye through apply(), mixed by blendPoses()
 * while a blend runs. Awake() must come first, since it finds the eye, without which LateUpdate()
 * does nothing.
 */
#include "platform/camera/camera_brain.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/scene/scene_camera.h"

namespace engine {

namespace {

// The curve named on `camera`; an unknown name is logged and blends ease-in-out.
BlendCurve curveOf(const VirtualCamera& camera) {
  if (auto curve = parseBlendCurve(camera.blendCurve)) return *curve;
  spdlog::warn("[CameraBrain] Unknown blend curve \"{}\" on camera {}; using EaseInOut", camera.blendCurve,
               camera.gameObject().name());
  return BlendCurve::EaseInOut;
}

}  // namespace

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
  t.property("LiveCamera", &CameraBrain::LiveCamera).property("IsBlending", &CameraBrain::IsBlending);
}

void CameraBrain::Awake() {
  eye_ = GetComponent<SceneCamera>();
  if (!eye_) spdlog::warn("[CameraBrain] No SceneCamera on {}; the view will not move", gameObject().name());
  world().provide<CameraBrain>(this);
  // Cameras enabled before this point found no brain service to report to, so they are gathered
  // here. Order in the list does not matter, because pickLive() compares activation orders.
  std::vector<VirtualCamera*> active;
  world().FindObjectsOfType(active);
  for (VirtualCamera* camera : active) noteActivated(*camera);
}

void CameraBrain::OnDestroy() {
  // Withdraws the service only if it is still this brain, so a brain that has taken over stays
  // registered.
  if (world().service<CameraBrain>() == this) world().provide<CameraBrain>(nullptr);
}

void CameraBrain::setBlendLimit(std::optional<float> seconds) {
  // The negated test also catches NaN, for which every comparison is false.
  if (seconds && !(*seconds > 0.0f)) seconds = 0.0f;
  blendLimit_ = seconds;
}

void CameraBrain::noteActivated(VirtualCamera& camera) {
  const Ref<VirtualCamera> ref(&camera);
  if (std::find(cameras_.begin(), cameras_.end(), ref) == cameras_.end()) cameras_.push_back(ref);
}

VirtualCamera* CameraBrain::liveCamera() const { return live_.get(); }

std::string CameraBrain::LiveCamera() const {
  const VirtualCamera* live = live_.get();
  return live ? live->gameObject().name() : std::string();
}

VirtualCamera* CameraBrain::pickLive() {
  // References to destroyed cameras go first, because the loop below uses each pointer without a
  // null check.
  std::erase_if(cameras_, [](const Ref<VirtualCamera>& c) { return !c; });
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : cameras_) {
    VirtualCamera* camera = ref.get();
    if (camera->isActiveAndEnabled() && (!best || camera->activationOrder() > best->activationOrder())) best = camera;
  }
  return best;
}

CameraPose CameraBrain::currentPose() const {
  const Transform& t = eye_->transform();
  return {t.position(), t.rotation(), eye_->fieldOfView, shownAim_};
}

void CameraBrain::apply(const CameraPose& pose) {
  Transform& t = eye_->transform();
  t.setPosition(pose.position);
  t.setRotation(pose.rotation);
  eye_->fieldOfView = pose.fieldOfView;
  shownAim_ = pose.aim;
  posed_ = true;
}

void CameraBrain::switchTo(VirtualCamera* next) {
  VirtualCamera* previous = live_.get();
  const bool wasBlending = blending_;
  live_ = next;
  blending_ = false;
  // Before the first pose has been applied there is no camera view to blend from, so the first
  // camera is shown at once.
  if (!next || !posed_) return;
  curve_ = curveOf(*next);
  // A blend time of 2 with a limit of 0.5 lasts 0.5 seconds; a limit of 0 falls into the cut
  // below.
  const float duration = blendLimit_ ? std::min(next->blendTime, *blendLimit_) : next->blendTime;
  if (curve_ == BlendCurve::Cut || !(duration > 0.0f)) return;
  // An interrupted blend starts again from what is on screen, so the view never jumps.
  blendFrom_ = wasBlending ? nullptr : previous;
  frozenFrom_ = currentPose();
  blendDuration_ = duration;
  blendElapsed_ = 0.0f;
  blending_ = true;
}

void CameraBrain::LateUpdate() {
  if (!eye_) return;
  VirtualCamera* next = pickLive();
  if (next != live_.get()) switchTo(next);
  VirtualCamera* live = live_.get();
  if (!live) return;
  const float dt = world().time().deltaTime();
  const CameraPose target = live->evaluate(dt);
  if (!blending_) {
    apply(target);
    return;
  }
  blendElapsed_ += dt;
  // The outgoing camera is evaluated too, so its view keeps following its target during the blend.
  if (VirtualCamera* from = blendFrom_.get()) frozenFrom_ = from->evaluate(dt);
  const float progress = blendElapsed_ / blendDuration_;
  // Progress may pass 1 on the last frame: 0.6 seconds into a 0.5 second blend gives 1.2, which
  // the curve clamps, so the blend ends exactly on the target.
  apply(blendPoses(frozenFrom_, target, evaluateBlendCurve(curve_, progress)));
  if (progress >= 1.0f) blending_ = false;
}

}  // namespace engine
