/*
 * Window events drive a small state machine that pauses the game and brings it back. An event
 * handler picks the pause or resume, the per-frame advance runs the countdown, and one finishing
 * step undoes the pause whether or not a countdown ran. The clock's time scale is borrowed during
 * the countdown, and sound stays paused until the finishing step. The overlay only reads this
 * state.
 */
#include "app/squadgun/suspension.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/audio/audio_device.h"
#include "platform/core/frame_clock.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/render_frame.h"
#include "platform/render/window_event.h"

namespace squadgun {

namespace {

bool isPlayerAction(const engine::WindowEvent& e) {
  switch (e.type) {
    // A key held down since before the pause keeps sending repeats, which must not end the wait by
    // themselves.
    case engine::WindowEventType::KeyDown: return !e.repeat;
    case engine::WindowEventType::PointerDown:
    case engine::WindowEventType::GamepadButtonDown:
    case engine::WindowEventType::GamepadAdded: return true;
    default: return false;
  }
}

}  // namespace

void Suspension::handle(const engine::WindowEvent& e) {
  using Type = engine::WindowEventType;
  if (e.type == Type::Hidden) {
    if (state_ != State::Hidden) pause(State::Hidden);
  } else if (e.type == Type::Shown) {
    if (state_ == State::Hidden) resume();
  } else if (e.type == Type::GamepadRemoved) {
    // Losing a pad matters only while the world is stepped, so a hidden game stays Hidden and
    // still answers to Shown.
    if (stepsWorld() && services_.runGoing && services_.runGoing()) pause(State::WaitingForPlayer);
  } else if (state_ == State::WaitingForPlayer && isPlayerAction(e)) {
    resume();
  }
}

void Suspension::pause(State why) {
  // Must be read before state_ changes. A countdown counts as paused because its sound is still
  // off.
  const bool wasPaused = !stepsWorld() || state_ == State::CountingDown;
  state_ = why;
  if (wasPaused) return;  // sound and store were dealt with when the first pause began
  if (services_.audio) services_.audio->setPaused(true);
  if (services_.prefs) services_.prefs->save();
  spdlog::info("[Suspend] {}: the game is paused", why == State::Hidden ? "Hidden" : "Gamepad lost");
}

void Suspension::resume() {
  if (!(services_.runGoing && services_.runGoing())) {
    finishCountdown();
    return;
  }
  // If a countdown is interrupted, the scale is still 0 on the next resume; frozen_ keeps that 0
  // from replacing the saved value, say 1.0. The countdown itself starts again from 3.
  if (!frozen_ && services_.clock) {
    savedScale_ = services_.clock->timeScale();
    services_.clock->setTimeScale(0.0f);
    frozen_ = true;
  }
  state_ = State::CountingDown;
  countdown_ = kCountdownSeconds;
}

void Suspension::advance(float realSeconds) {
  if (state_ != State::CountingDown) return;
  if (realSeconds > 0.0f) countdown_ -= realSeconds;
  if (countdown_ <= 0.0f) finishCountdown();
}

void Suspension::finishCountdown() {
  // A resume outside a run can come here with nothing frozen, and then the clock's scale is left
  // alone.
  if (frozen_ && services_.clock) services_.clock->setTimeScale(savedScale_);
  frozen_ = false;
  if (services_.audio) services_.audio->setPaused(false);
  if (state_ != State::Running) spdlog::info("[Suspend] Resumed");
  state_ = State::Running;
  countdown_ = 0.0f;
}

std::string Suspension::banner() const {
  switch (state_) {
    // Rounding up shows 2.1 as "3" and 0.3 as "1"; "0" does not appear because advance finishes at
    // zero.
    case State::CountingDown: return std::to_string(int(std::ceil(countdown_)));
    case State::WaitingForPlayer: return "PAUSED";
    default: return {};
  }
}

void Suspension::drawOverlay(engine::RenderFrame& frame, glm::vec2 screen) const {
  const std::string text = banner();
  if (text.empty()) return;
  engine::UiQuad dim;
  dim.rect = {0.0f, 0.0f, screen.x, screen.y};
  dim.color = {0.0f, 0.0f, 0.0f, 0.35f};
  frame.addQuad(dim);
  engine::UiText label;
  // The shorter side sets the size, so the text fits either orientation. At 1920 × 1080 it is
  // 194.4 pixels, and the box runs from 345.6 to 734.4, centred on 540.
  const float size = std::min(screen.x, screen.y) * 0.18f;
  label.rect = {0.0f, screen.y * 0.5f - size, screen.x, size * 2.0f};
  label.pixelSize = size;
  label.color = {1.0f, 1.0f, 1.0f, 1.0f};
  label.outline = {{0.0f, 0.0f, 0.0f, 0.8f}, size * 0.06f};
  frame.addText(text, label);
}

}  // namespace squadgun
