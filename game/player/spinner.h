#pragma once
// Spinner: a part that turns about one of its own axes at a steady speed (degrees per second);
// a shot slows it to a third for a moment.
#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class Spinner : public engine::Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static constexpr const char* TypeName = "Spinner";
  static void Reflect(engine::TypeBuilder<Spinner>& t);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // actualSpeed becomes a third of itself; "ResetSpeed" restores `speed` after `duration` seconds.
  void IncreaseSpeedTemporarily(float duration);
  void ResetSpeed();

  float speed = 60.0f;
  Axis axis = Axis::Y;
  bool isActive = false;
  float actualSpeed = 0.0f;
};

}  // namespace game
