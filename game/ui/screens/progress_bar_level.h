#pragma once
// ProgressBarLevel: one of the HUD's two progress bars. The run bar (inFinal false) runs from the
// start of the road to the finish gate, the final-platform bar (inFinal true) from the finish gate to
// the treasure; while active, the bar's slider follows the squad's z. Activating takes both
// distances from the level generator and fades and slides the bar in; deactivating leaves the value
// where it was and fades and slides it out.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class CanvasGroup;
class RectTransform;
class Slider;
}  // namespace engine

namespace game {

class ProgressBarLevel : public engine::Component {
 public:
  static constexpr const char* TypeName = "ProgressBarLevel";
  static void Reflect(engine::TypeBuilder<ProgressBarLevel>& t);

  // Finds its own rectangle and canvas group.
  void Awake() override;
  // Empty and transparent; a bar activated earlier in the same frame still fades in, as its
  // fade runs on from here.
  void Start() override;
  void Update() override;

  void Activate();
  void Deactivate();

  // The bar's value for a squad at `z`: the share of the road (or of the final platform) behind it
  // (the slider clamps it); a length of zero (no finish or treasure in the level) counts as
  // covered once reached, instead of dividing by zero.
  static float Progress(float z, float start, float length);

  engine::Ref<engine::Slider> progressSlider;
  bool inFinal = false;

  bool isActive = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float finishDistance = 0.0f;
  float treasureDistance = 0.0f;

 private:
  // Fades the canvas group and slides the rectangle's anchored y between the two values.
  void slide(float alphaFrom, float alphaTo, float yFrom, float yTo);
};

}  // namespace game
