#pragma once
// ClickableListItem: one row or tile of a list. On its first frame it listens to its own button;
// a click hands the item's Index and Data to OnListItemClicked. The list that fills the item sets
// both and the callback (one callback: setting it replaces the earlier one). An item without a
// button, or clicked before a callback is set, says so in one tagged log line.
#include <any>
#include <functional>

#include "framework/ui_animation/ui_element.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
}

namespace Quorvane {

class ClickableListItem : public UIElement {
 public:
  static constexpr const char* TypeName = "ClickableListItem";
  static void Reflect(engine::TypeBuilder<ClickableListItem>& t);

  using ClickHandler = std::function<void(int index, const std::any& data)>;

  void Start() override;

  // The item's own button, looked up on first use; none when the object has no Button.
  engine::Button* UiButton();
  // What a click of the button does: OnListItemClicked(Index, Data), or a warning when unset.
  void Click();

  int Index = 0;
  std::any Data;
  ClickHandler OnListItemClicked;

 protected:
  template <class T>
  static void reflectClickable(engine::TypeBuilder<T>& t);

 private:
  engine::Ref<engine::Button> uiButton;
};

}  // namespace Quorvane
