#pragma once
// Stepper: the home screen's level stepper for the current block of five levels: the pictures of
// this environment and the next (wrapping to the first after the last), a progress bar through the
// block and one marker per level: passed levels checked, the current one pulsing, later ones plain.
// Stored values outside their ranges (environment, level, step) are read into range, so a damaged
// store always shows a valid picture and marker.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace engine {
template <class T>
class TypeBuilder;
class UiImage;
}  // namespace engine

namespace game {

class StepView;

class Stepper : public engine::Component {
 public:
  static constexpr const char* TypeName = "Stepper";
  static void Reflect(engine::TypeBuilder<Stepper>& t);

  // Pictures, progress fill and markers from the stored progress.
  void Setup();
  // Marks `step` (0-based) as the current level of the block; markers read the block's levels.
  void SetStep(int step);
  // Stops the current marker's pulse where it is.
  void KillTween();

  engine::Ref<engine::UiImage> imgItemStart;
  engine::Ref<engine::UiImage> imgItemEnd;
  engine::Ref<engine::UiImage> imgProgressFill;
  std::vector<std::string> itemsSprite;
  std::vector<engine::Ref<StepView>> steps;
  glm::vec4 colorNormal{1.0f};
  glm::vec4 colorActive{1.0f};
  glm::vec4 colorPassed{1.0f};
  int stepId = 0;

 private:
  engine::Tween pulse;
};

}  // namespace game
