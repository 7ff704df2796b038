#pragma once
// Typed reads of the values a popup is shown with. A value that is missing or of another type is
// the caller's mistake: it logs one warning naming the popup and the position, and reads as none.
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

namespace game {

std::optional<int> InputInt(const Quorvane::PopupData& inData, std::size_t index, std::string_view popup);
std::optional<std::string> InputString(const Quorvane::PopupData& inData, std::size_t index, std::string_view popup);
// A live rectangle, or nullptr (also for a rectangle that is gone).
engine::RectTransform* InputRect(const Quorvane::PopupData& inData, std::size_t index, std::string_view popup);

// Takes back a show that cannot go on: the popup closes at once, unseen, without calling the
// caller's closed-callback.
void DismissUnshown(Quorvane::Popup& popup);

}  // namespace game
