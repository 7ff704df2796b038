#pragma once
// UIAnimation: animates one property of its scene object (anchored position, scale, rotation, size,
// colour or canvas-group alpha) from a start to an end value over a duration, with an easing style
// and an optional loop, advanced in its own per-frame update. Placed in scenes (played on the
// first frame or by id) or made on demand by the static factories, which keep at most one live
// animation per kind on an object: a new request of a kind reconfigures the live one in place
// (see ui_animation_factory.cpp). A factory-made animation removes itself when its run ends.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "framework/ui_animation/animation_curve.h"
#include "framework/ui_animation/finish_callbacks.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Graphic;
class CanvasGroup;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quorvane {

class UIAnimation : public engine::Component {
 public:
  static constexpr const char* TypeName = "UIAnimation";
  static void Reflect(engine::TypeBuilder<UIAnimation>& t);

  enum class Type { PositionX = 0, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
  enum class LoopType { None = 0, Repeat, Reverse };
  enum class Style { Linear = 0, EaseIn, EaseOut, Custom };

  // Starts (or restarts) a run: resolves and checks the target, reads the start value when asked,
  // applies it at once with startOnFirstFrame, and runs after startDelay.
  void Play();
  // Halts the run where it is; raises nothing.
  void Stop() { isPlaying = false; }
  bool IsPlaying() const { return isPlaying; }

  void Start() override;
  void Update() override;

  // Listeners of the end of a non-looping run; setOnAnimationFinished replaces them all (none clears).
  FinishCallbacks& OnAnimationFinished() { return onAnimationFinished_; }
  void setOnAnimationFinished(FinishCallbacks::Callback callback) { onAnimationFinished_.set(std::move(callback)); }

  // ---- on the animations of one object (not its children) ----
  static void PlayAllById(engine::GameObject& object, const std::string& animationId);
  static void StopAllById(engine::GameObject& object, const std::string& animationId);
  static UIAnimation* GetAnimation(engine::GameObject& object, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(engine::GameObject& object, const std::string& id);
  static void DestroyAllAnimations(engine::GameObject& object);

  // ---- factories: configured, not played (ui_animation_factory.cpp) ----
  static UIAnimation& PositionX(engine::RectTransform& rect, float to, float duration);
  static UIAnimation& PositionX(engine::RectTransform& rect, float from, float to, float duration);
  static UIAnimation& PositionY(engine::RectTransform& rect, float to, float duration);
  static UIAnimation& PositionY(engine::RectTransform& rect, float from, float to, float duration);
  static UIAnimation& ScaleX(engine::RectTransform& rect, float to, float duration);
  static UIAnimation& ScaleX(engine::RectTransform& rect, float from, float to, float duration);
  static UIAnimation& ScaleY(engine::RectTransform& rect, float to, float duration);
  static UIAnimation& ScaleY(engine::RectTransform& rect, float from, float to, float duration);
  static UIAnimation& RotationZ(engine::RectTransform& rect, float to, float duration);
  static UIAnimation& RotationZ(engine::RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Width(engine::RectTransform& rect, float to, float duration);
  static UIAnimation& Width(engine::RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Height(engine::RectTransform& rect, float to, float duration);
  static UIAnimation& Height(engine::RectTransform& rect, float from, float to, float duration);
  static UIAnimation& Alpha(engine::GameObject& object, float to, float duration);
  static UIAnimation& Alpha(engine::GameObject& object, float from, float to, float duration);
  static UIAnimation& Color(engine::Graphic& graphic, glm::vec4 to, float duration);
  static UIAnimation& Color(engine::Graphic& graphic, glm::vec4 from, glm::vec4 to, float duration);
  // Fades the label out, swaps its text, and fades it back in, each half over duration × 0.5.
  static void SwapText(engine::Text& label, const std::string& text, float duration);

  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;
  float startDelay = 0;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  AnimationCurve animationCurve;
  float elapsedTime = 0;
  float fromValue = 0;
  float toValue = 0;
  glm::vec4 fromColor{1.0f};
  glm::vec4 toColor{1.0f};
  bool isPlaying = false;
  bool destroyOnFinish = false;
  bool isDestroyed = false;
  engine::Ref<engine::RectTransform> rectT;
  engine::Ref<engine::Graphic> graphic;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool canvasGroupAdded = false;

 private:
  // The reuse rule: the object's first live animation of `type`, else a new one of that type.
  static UIAnimation& takeFor(engine::GameObject& object, Type type);
  static UIAnimation& configure(engine::GameObject& object, Type type, float duration, bool useCurrentFrom);
  static UIAnimation& animateTo(engine::GameObject& object, Type type, float to, float duration);
  static UIAnimation& animateFromTo(engine::GameObject& object, Type type, float from, float to, float duration);

  void resolveTarget();
  // Whether the target of the type is there; logs the check message when it is not.
  bool checkTarget() const;
  void readCurrentValue();
  float easedProgress(float time) const;
  void applyAt(float time);
  void writeValue(float value);
  void endRun();
  void remove();
  engine::Routine startAfterDelay();

  FinishCallbacks onAnimationFinished_;
};

}  // namespace Quorvane
