/*
 * Shows a text given by the caller and hides again on the close button, whose listener is added
 * once in Initialize.
 */
#include "game/state/run.h"
#include "game/ui/popups/message.h"

#include "framework/popups/popup_reflect.h"
#include "game/ui/popups/popup_input.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

void Message::Reflect(engine::TypeBuilder<Message>& t) {
  reflectPopup(t);
  t.field("textMessage", &Message::textMessage).field("closeButton", &Message::closeButton);
}

void Message::Initialize() {
  Popup::Initialize();
  if (closeButton)
    closeButton->onClick.add([this] {
      run::PlaySound("click");
      Hide(false);
    });
}

void Message::OnShowing(const Quorvane::PopupData& inData) {
  std::optional<std::string> text = popup_input::String(inData, 0, TypeName);
  if (!text) {
    // Refusing before the label is touched means that input without a string at position 0 leaves
    // the previous text in place.
    popup_input::RefuseShow(*this);
    return;
  }
  if (textMessage) textMessage->setText(std::move(*text));
}

}  // namespace game
