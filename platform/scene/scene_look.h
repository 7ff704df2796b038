#pragma once
// SceneLook: the fixed look of a scene whose look does not come from a level (the gun scene): on
// creation it writes its sky gradient, fog switch and light into the RenderSettings service, and
// when it goes (with its scene) it puts back what it found, so the next scene starts as it would have.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/scene/render_settings.h"

namespace engine {

template <class T>
class TypeBuilder;

class SceneLook : public Component {
 public:
  static constexpr const char* TypeName = "SceneLook";
  static void Reflect(TypeBuilder<SceneLook>& t);

  void Awake() override;
  void OnDestroy() override;

  glm::vec4 skyTop{0.33f, 0.62f, 0.95f, 1.0f};
  glm::vec4 skyHorizon{0.78f, 0.90f, 1.0f, 1.0f};
  glm::vec4 skyBottom{0.55f, 0.72f, 0.90f, 1.0f};
  bool fog = false;
  glm::vec3 lightDirection{-0.35f, -0.8f, -0.5f};  // the way the light travels
  float lightIntensity = 0.75f;
  glm::vec4 ambient{0.45f, 0.45f, 0.5f, 1.0f};

 private:
  RenderSettings found_;
};

}  // namespace engine
