/*
 * Sets the anchors in Awake alone, so this component does not follow a later change of the safe
 * area.
 */
#include "framework/screens/screen_safe_area.h"

#include <cassert>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_screen.h"

namespace Quorvane {

void ScreenSafeArea::Reflect(engine::TypeBuilder<ScreenSafeArea>& t) {
  t.state("rectSafeArea", &ScreenSafeArea::rectSafeArea)
      .state("minAnchor", &ScreenSafeArea::minAnchor)
      .state("maxAnchor", &ScreenSafeArea::maxAnchor);
}

void ScreenSafeArea::Awake() {
  rectTransform = GetComponent<engine::RectTransform>();
  assert(rectTransform && "A ScreenSafeArea fits a UI rectangle: give its object a RectTransform.");
  const glm::vec2 screen = engine::screenSizeOf(world());
  const engine::UiScreen* device = world().service<engine::UiScreen>();
  // Without a UiScreen service the whole screen counts as safe, giving anchors of 0 and 1.
  rectSafeArea = device ? device->safeArea() : engine::UiRect{0, 0, screen.x, screen.y};
  // On a 1000 by 2000 screen, a safe area from y 100 to 1900 gives y anchors of 0.05 and 0.95.
  minAnchor = rectSafeArea.min() / screen;
  maxAnchor = rectSafeArea.max() / screen;
  rectTransform->setAnchors(minAnchor, maxAnchor);
}

}  // namespace Quorvane
