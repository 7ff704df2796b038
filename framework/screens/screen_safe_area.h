#pragma once
// ScreenSafeArea: fits its rectangle to the device's safe area once, on creation, through its
// anchors (the safe area as fractions of the screen).
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_rect.h"

namespace engine {
class RectTransform;
}

namespace Quorvane {

class ScreenSafeArea : public engine::Component {
 public:
  static constexpr const char* TypeName = "ScreenSafeArea";
  static void Reflect(engine::TypeBuilder<ScreenSafeArea>& t);

  void Awake() override;

  engine::Ref<engine::RectTransform> rectTransform;
  engine::UiRect rectSafeArea;
  glm::vec2 minAnchor{0.0f};
  glm::vec2 maxAnchor{1.0f};
};

}  // namespace Quorvane
