#pragma once
// Message, popup "message": one line of text handed over by the caller (such as "Not Enough
// Money"), closed by its button or the back key.
#include "framework/popups/popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Message : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "Message";
  static void Reflect(engine::TypeBuilder<Message>& t);

  void Initialize() override;
  // [the text]; anything else logs one line and shows nothing.
  void OnShowing(const Quorvane::PopupData& inData) override;

  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Button> closeButton;
};

}  // namespace game
