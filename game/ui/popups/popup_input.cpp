#include "game/ui/popups/popup_input.h"

#include <spdlog/spdlog.h>

#include "framework/popups/popup.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

template <class T>
const T* valueAt(const Quorvane::PopupData& inData, std::size_t index, std::string_view popup, const char* kind) {
  const T* value = index < inData.size() ? std::get_if<T>(&inData[index]) : nullptr;
  if (!value) spdlog::warn("[{}] Input value {} is missing or not {}: the popup is not shown", popup, index, kind);
  return value;
}

}  // namespace

std::optional<int> InputInt(const Quorvane::PopupData& inData, std::size_t index, std::string_view popup) {
  const int* value = valueAt<int>(inData, index, popup, "an integer");
  return value ? std::optional<int>(*value) : std::nullopt;
}

std::optional<std::string> InputString(const Quorvane::PopupData& inData, std::size_t index, std::string_view popup) {
  const std::string* value = valueAt<std::string>(inData, index, popup, "a text");
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

engine::RectTransform* InputRect(const Quorvane::PopupData& inData, std::size_t index, std::string_view popup) {
  using RectRef = engine::Ref<engine::RectTransform>;
  const RectRef* value = index < inData.size() ? std::get_if<RectRef>(&inData[index]) : nullptr;
  if (!value || !value->get()) {
    spdlog::warn("[{}] Input value {} is missing or not a live rectangle: the popup is not shown", popup, index);
    return nullptr;
  }
  return value->get();
}

void DismissUnshown(Quorvane::Popup& popup) {
  popup.callback = nullptr;
  popup.Hide(true);
  popup.gameObject().SetActive(false);
}

}  // namespace game
