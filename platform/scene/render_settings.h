#pragma once
// RenderSettings: the look of the scene that is not tied to one object: the sky gradient, the
// fog and the light. The environment of a level writes it; the scene renderer reads it.
#include "platform/render/render_frame.h"

namespace engine {

struct RenderSettings {
  SkyGradient sky;
  Fog fog{true};
  Lighting light;
};

}  // namespace engine
