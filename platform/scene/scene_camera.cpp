#include "platform/scene/scene_camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/render/render_frame.h"

namespace engine {

void SceneCamera::Reflect(TypeBuilder<SceneCamera>& t) {
  t.field("fieldOfView", &SceneCamera::fieldOfView).field("nearClip", &SceneCamera::nearClip).field("farClip", &SceneCamera::farClip);
}

Camera SceneCamera::view(float aspect) const {
  Camera c;
  c.position = transform().position();
  const glm::vec3 forward = transform().forward();
  // The scene is shown left-handed: +X to the right of the screen, +Y up, +Z into it (the road).
  // The mirror turns triangle winding around; the renderer reads it off the view's determinant.
  c.view = glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) *
           glm::lookAt(c.position, c.position + forward, transform().up());
  c.projection = glm::perspective(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f, nearClip, farClip);
  return c;
}

}  // namespace engine
