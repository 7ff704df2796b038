#pragma once
// SceneCamera: the eye the 3D scene is drawn from (its object's transform; forward is +Z, and
// +X shows to the right of the screen).
// The camera brain moves it; the first active one is used.
#include "platform/core/component.h"

namespace engine {

template <class T>
class TypeBuilder;
struct Camera;

class SceneCamera : public Component {
 public:
  static constexpr const char* TypeName = "SceneCamera";
  static void Reflect(TypeBuilder<SceneCamera>& t);

  // The view and projection for a drawable of `aspect` = width / height.
  Camera view(float aspect) const;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 400.0f;
};

}  // namespace engine
