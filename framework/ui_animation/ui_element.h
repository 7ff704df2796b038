#pragma once
// UIElement: the framework's base of UI components (screens, popups, the toggle slider): cached
// access to the object's rectangle and canvas group, and three ready-made effects on UIAnimation
// (shake, pulse, twist), each a timed routine that replaces a running one of the same effect.
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class RectTransform;
class CanvasGroup;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quorvane {

class UIElement : public engine::Component {
 public:
  // The object's rectangle; none when it is not a UI rectangle.
  engine::RectTransform* RectT() const;
  // The object's canvas group, added on first use when it has none; cached.
  engine::CanvasGroup* CG();

  // Moves the anchored x to origX ∓ shakeForce, alternating, shakeAmount times, then back to origX.
  void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  // Scales to origScale × pulseForce and back, pulseAmount times.
  void Pulse(glm::vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  // Turns about z to −twistForce, swings between ±twistForce twistAmount times, then back to 0.
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);

 protected:
  engine::RoutineHandle shakeRoutine;
  engine::RoutineHandle pulseRoutine;
  engine::RoutineHandle twistRoutine;
  engine::Ref<engine::CanvasGroup> canvasGroup;

 private:
  engine::RectTransform& requireRect() const;
  engine::Routine shakeSteps(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  engine::Routine pulseSteps(glm::vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  engine::Routine twistSteps(int twistAmount, float twistForce, float twistAnimDuration);
};

// A UIElement for scenes that want the effects' owner without any behaviour of its own.
class UIAnimationBehaviour : public UIElement {
 public:
  static constexpr const char* TypeName = "UIAnimationBehaviour";
  static void Reflect(engine::TypeBuilder<UIAnimationBehaviour>& t);

  using UIElement::Shake;
  void Shake() {}
};

}  // namespace Quorvane
