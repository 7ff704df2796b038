/*
 * Keeps the clocks of the current state and of the one a cross-fade is leaving, and hands both to
 * the rig as one sample per frame. Play and CrossFade choose the state through motionFor, which
 * binds the figure on demand, so they work before Awake has run. advance then moves the clocks,
 * poses the rig and stops working once a one-shot state has reached its end with no fade left.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace engine {

namespace {

// A one-shot state's clock stops at its end; a looping one runs on.
float advanceClock(const FigureMotion& motion, float time, float dt) {
  const float next = time + dt;
  // With a duration of 0.7, a clock at 0.65 moved by 0.1 stops at 0.7; a duration of 0 marks a
  // loop and is not capped.
  return motion.duration > 0.0f ? std::min(next, motion.duration) : next;
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.field("figure", &Animator::figure)
      .field("speed", &Animator::speed)
      .property("CurrentState", &Animator::CurrentState)
      .method("Play", &Animator::Play)
      .method("CrossFade", &Animator::CrossFade);
}

void Animator::Awake() {
  // A state chosen by an earlier Play or CrossFade is kept; the initial state only fills the gap.
  if (!bind() || current_) return;
  const FigureMotion* initial = figure_->findMotion(figure_->initialState);
  assert(initial && "A figure's initial state must be one of its motions.");
  enter(*initial);
}

void Animator::Update() { advance(world().time().deltaTime()); }

// Parts that outlive their animator keep the pose it last reached.
void Animator::OnDestroy() { rig_.settle(); }

bool Animator::bind() {
  if (bound_) return figure_ != nullptr;
  // Set before the lookup, so a failed lookup is not repeated and is logged once. It also means
  // that changing `figure` after the first use has no effect.
  bound_ = true;
  figure_ = findFigure(figure);
  if (!figure_) {
    spdlog::warn("[Animator] Unknown figure \"{}\" on {}", figure, gameObject().name());
    return false;
  }
  rig_.bind(transform(), *figure_);
  return true;
}

const FigureMotion* Animator::motionFor(const std::string& state) {
  if (!bind()) return nullptr;
  const FigureMotion* motion = figure_->findMotion(state);
  if (!motion) spdlog::warn("[Animator] Unknown state \"{}\" for figure {} on {}", state, figure, gameObject().name());
  return motion;
}

// Leaves the fade fields alone: Play clears them and CrossFade fills them before calling here.
void Animator::enter(const FigureMotion& motion) {
  current_ = &motion;
  currentName_ = motion.state;
  time_ = 0.0f;
  holding_ = false;
}

void Animator::Play(const std::string& state) {
  const FigureMotion* motion = motionFor(state);
  if (!motion) return;
  fadingOut_ = nullptr;
  enter(*motion);
}

void Animator::CrossFade(const std::string& state, float seconds) {
  const FigureMotion* motion = motionFor(state);
  if (!motion) return;
  if (seconds <= 0.0f || !current_) {
    Play(state);
    return;
  }
  // The outgoing state and its clock are copied before enter() overwrites them. A fade begun
  // during another drops the oldest state, as only two can be blended.
  fadingOut_ = current_;
  fadingOutTime_ = time_;
  fadeElapsed_ = 0.0f;
  fadeDuration_ = seconds;
  enter(*motion);
}

void Animator::advance(float dt) {
  if (!current_ || holding_) return;
  const MotionStyle& style = figure_->style;
  const float step = dt * speed * style.tempo;
  time_ = advanceClock(*current_, time_, step);
  PoseSample sample{current_, time_};
  if (fadingOut_) {
    fadingOutTime_ = advanceClock(*fadingOut_, fadingOutTime_, step);
    // The fade counts plain engine seconds, without speed or tempo: at 0.2 seconds, a 0.05 step
    // gives a weight of 0.25 for a slow giant as well.
    fadeElapsed_ += dt;
    sample.fadingOut = fadingOut_;
    sample.fadingOutTime = fadingOutTime_;
    sample.fadeWeight = std::min(fadeElapsed_ / fadeDuration_, 1.0f);
    // Clearing the member leaves the sample intact, so the frame that completes the fade is still
    // posed with full weight.
    if (sample.fadeWeight >= 1.0f) fadingOut_ = nullptr;
  }
  rig_.pose(sample, style);
  // Decided after posing, so the end pose reaches the rig before advance starts returning early.
  holding_ = !fadingOut_ && current_->duration > 0.0f && time_ >= current_->duration;
}

}  // namespace engine
