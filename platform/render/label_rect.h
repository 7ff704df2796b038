#pragma once
// Where a text label that faces the camera shows on screen: the one rule the scene's labels, the
// frame's label pass and the automation protocol share.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/render_frame.h"

namespace engine {

// The screen rectangle (pixels, origin top-left) of a text block `size` world units wide and tall
// centred on `centre` along the view's right and up axes, drawn from `camera` on a screen of
// `screenSize` pixels; none when a corner stands behind the eye.
std::optional<Rect> labelScreenRect(const Camera& camera, glm::vec3 centre, glm::vec2 size, glm::vec2 screenSize);

}  // namespace engine
