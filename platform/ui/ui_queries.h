#pragma once
// Questions about the UI asked from outside a frame's drawing: by the framework (pointer positions
// in a rectangle's space) and by the automation protocol (where to click, what text is showing).
// Screen points are pixels with the origin top-left, as the pointer reports them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class World;
class RectTransform;

// The point in `rect`'s own space (canvas units, pivot at the origin, y up) under `screenPoint`;
// none when the rectangle is outside any canvas or scaled to nothing.
std::optional<glm::vec2> screenPointToLocalPoint(const RectTransform& rect, glm::vec2 screenPoint);
// Where a point of `rect`'s own space shows on screen; none outside any canvas.
std::optional<glm::vec2> localPointToScreenPoint(const RectTransform& rect, glm::vec2 localPoint);

// The screen point at the centre of the rectangle of the active object at `path` ("Canvas/Main/Play"),
// after laying its canvas out; none when there is no such object or it is not a UI element.
std::optional<glm::vec2> rectCenterOnScreen(World& world, std::string_view path);

// A rectangle on screen: pixels, origin top-left, `left` < `right` and `top` < `bottom`.
struct ScreenBox {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// The screen box the rectangle of the active object at `path` covers (the bounds of its four
// corners), after laying its canvas out; none as for rectCenterOnScreen.
std::optional<ScreenBox> rectOnScreen(World& world, std::string_view path);

struct VisibleText {
  std::string path;
  std::string text;
};

// Every UI text that shows this frame (active, enabled, not empty, not fully transparent after the
// canvas groups), in hierarchy order, after laying the canvases out.
void collectVisibleTexts(World& world, std::vector<VisibleText>& out);

}  // namespace engine
