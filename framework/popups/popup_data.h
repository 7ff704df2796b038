#pragma once
// The values that travel into a popup when it opens and out of it when it closes: integers,
// strings and UI rectangles, in the order each popup documents. No values is an empty list.
#include <string>
#include <variant>
#include <vector>

#include "platform/core/ref.h"

namespace engine {
class RectTransform;
}

namespace Quorvane {

using PopupValue = std::variant<int, std::string, engine::Ref<engine::RectTransform>>;
using PopupData = std::vector<PopupValue>;

}  // namespace Quorvane
