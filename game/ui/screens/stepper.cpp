/*
 * Turns the stored progress into the stepper's look. Setup reads the environment and the step
 * within the block, sets pictures and fill, then hands the 0-based step to SetStep, which numbers
 * and colours the markers and starts the pulse on the current one. `pulse` holds a single tween,
 * so SetStep stops the old one before it touches the markers.
 */
#include "game/ui/screens/stepper.h"

#include <cstdint>

#include "game/state/run.h"
#include "game/ui/screens/step_view.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {
constexpr int kLevelsPerBlock = 5;
constexpr float kFillDivisor = 6.0f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 1.0f;
}  // namespace

void Stepper::Reflect(engine::TypeBuilder<Stepper>& t) {
  using C = Stepper;
  t.field("imgItemStart", &C::imgItemStart)
      .field("imgItemEnd", &C::imgItemEnd)
      .field("imgProgressFill", &C::imgProgressFill)
      .field("itemsSprite", &C::itemsSprite)
      .field("steps", &C::steps)
      .field("colorNormal", &C::colorNormal)
      .field("colorActive", &C::colorActive)
      .field("colorPassed", &C::colorPassed)
      .state("stepId", &C::stepId)
      .method("Setup", &C::Setup)
      .method("SetStep", &C::SetStep)
      .method("KillTween", &C::KillTween);
}

void Stepper::Setup() {
  const int count = int(itemsSprite.size());
  if (count > 0) {
    // More environments in the store's range than pictures: the pictures repeat.
    const int e = run::EnvironmentIndex() % count;
    // With three pictures, e = 2 gives next = 0, and a lone picture stands at both ends.
    const int next = e + 1 < count ? e + 1 : 0;
    if (imgItemStart) imgItemStart->setSprite(itemsSprite[std::size_t(e)]);
    if (imgItemEnd) imgItemEnd->setSprite(itemsSprite[std::size_t(next)]);
  }
  // LevelStep counts from 1 here while SetStep counts from 0: a step of 3 fills 3 / 6 = 0.5 of the
  // bar and makes marker index 2 the current one.
  const int levelStep = run::LevelStep();
  if (imgProgressFill) imgProgressFill->setFillAmount(float(levelStep) / kFillDivisor);
  SetStep(levelStep - 1);
}

void Stepper::SetStep(int step) {
  // This must come before the loop: a pulse still running would go on scaling its marker after the
  // reset to size 1, and assigning a new tween to `pulse` would lose the handle to the old one.
  KillTween();
  stepId = step;
  // 64-bit: the block of the largest stored level reads past the 32-bit limit.
  const std::int64_t level = run::Level();
  // The stored level is treated as 0-based: levels 5 to 9 all give first = 6, so the markers read
  // 6, 7, 8 and so on.
  const std::int64_t first = level - level % kLevelsPerBlock + 1;
  // A step below 0 leaves every marker plain, and one past the last marker checks them all; in
  // both cases nothing pulses.
  for (int i = 0; i < int(steps.size()); ++i) {
    StepView* view = steps[std::size_t(i)].get();
    if (!view) continue;
    view->SetStepText(std::to_string(first + i));
    // A marker whose pulse was stopped midway comes back to its size.
    view->transform().setLocalScale(glm::vec3(1.0f));
    if (i < step) {
      view->SetBackgroundColor(colorPassed);
      view->ShowCheckmark(true);
    } else if (i > step) {
      view->SetBackgroundColor(colorNormal);
      view->ShowCheckmark(false);
    } else {
      view->SetBackgroundColor(colorActive);
      view->ShowCheckmark(false);
      if (auto* tweens = world().service<engine::TweenEngine>())
        pulse = engine::tweens::scale(*tweens, view->transform(), kPulseScale, kPulseSeconds)
                    .loops(-1, engine::LoopType::Yoyo)
                    .id(stepId);
    }
  }
}

void Stepper::KillTween() {
  if (pulse.isActive()) pulse.kill();
}

}  // namespace game
