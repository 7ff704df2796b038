#pragma once
// DevRunControls: the development bindings of the window until the home screen exists. A press
// on the road starts the run; once a run has ended and its popup is due, Enter reloads the game
// scene for the next level.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class DevRunControls : public engine::Component {
 public:
  static constexpr const char* TypeName = "DevRunControls";
  static void Reflect(engine::TypeBuilder<DevRunControls>& t);

  void Update() override;

  // Shown until the run starts (a "tap to play" line on the canvas).
  engine::Ref<engine::GameObject> hint;

 private:
  bool started_ = false;
};

}  // namespace game
