#pragma once
// Reading a popup's input values. Each popup documents the layout it expects; a value that is
// missing or of another type is a caller's mistake that must not reach the player as a half-filled
// panel: the reader logs one line naming the popup and the value, and the popup then refuses the
// show (RefuseShow), so nothing is drawn and nothing is paid.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/popups/popup_data.h"

namespace Quorvane {
class Popup;
}

namespace engine {
class RectTransform;
}

namespace game::popup_input {

// The int at `index`; none, with the error line "[<popup>] Input value <index> must be an int", when
// it is missing or not an int.
std::optional<int> Int(const Quorvane::PopupData& data, std::size_t index, std::string_view popup);
// The same for a string.
std::optional<std::string> String(const Quorvane::PopupData& data, std::size_t index, std::string_view popup);
// The same for a rectangle that still exists; nullptr otherwise.
engine::RectTransform* Rect(const Quorvane::PopupData& data, std::size_t index, std::string_view popup);

// Takes a popup that was just shown straight off the screen again: hidden as cancelled (its
// callback learns of it, so the caller's flow goes on), off the open list, and its object inactive
// at once, with no animation.
void RefuseShow(Quorvane::Popup& popup);

}  // namespace game::popup_input
