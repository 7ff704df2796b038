#pragma once
// StepView: one marker of the level stepper. It shows the level's number (stepType 0) or an icon
// (stepType 1), or a checkmark once the level is passed, on a background whose colour tells future,
// current and passed levels apart.
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class StepView : public engine::Component {
 public:
  static constexpr const char* TypeName = "StepView";
  static void Reflect(engine::TypeBuilder<StepView>& t);

  void SetBackgroundColor(glm::vec4 color);
  void SetStepText(std::string text);
  // The checkmark when `show`; otherwise the icon (stepType 1) or the number (stepType 0).
  void ShowCheckmark(bool show);

  int stepType = 0;
  engine::Ref<engine::UiImage> imgBackground;
  engine::Ref<engine::UiImage> imgCheckmark;
  engine::Ref<engine::UiImage> iconStep;
  engine::Ref<engine::Text> textStep;
};

}  // namespace game
