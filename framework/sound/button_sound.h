#pragma once
// ButtonSound: gives the Button on its own object a click sound. On creation it adds a click
// listener to that button (removed again when it is destroyed); each click plays `soundId` through
// the SoundManager, if there is one.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/callback_list.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
}  // namespace engine

namespace Quorvane {

class ButtonSound : public engine::Component {
 public:
  static constexpr const char* TypeName = "ButtonSound";
  static void Reflect(engine::TypeBuilder<ButtonSound>& t);

  void Awake() override;
  void OnDestroy() override;

  std::string soundId;

 private:
  void OnClick();

  engine::Ref<engine::Button> button_;
  engine::CallbackHandle listener_;
};

}  // namespace Quorvane
