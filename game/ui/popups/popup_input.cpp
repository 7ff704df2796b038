/*
 * Three thin readers share one template that checks the index, then the type held by the value,
 * and logs one error when either check fails. Rect adds a test of its own, because a reference of
 * the right type can still point at something that has been destroyed.
 */
#include "game/ui/popups/popup_input.h"

#include <spdlog/spdlog.h>

#include "framework/popups/popup.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace game::popup_input {

namespace {

template <class T>
std::optional<T> read(const Quorvane::PopupData& data, std::size_t index, std::string_view popup,
                      std::string_view kind) {
  if (index < data.size())
    if (const T* v = std::get_if<T>(&data[index])) return *v;
  spdlog::error("[{}] Input value {} must be {}", popup, index, kind);
  return std::nullopt;
}

}  // namespace

std::optional<int> Int(const Quorvane::PopupData& data, std::size_t index, std::string_view popup) {
  return read<int>(data, index, popup, "an int");
}

std::optional<std::string> String(const Quorvane::PopupData& data, std::size_t index, std::string_view popup) {
  return read<std::string>(data, index, popup, "a string");
}

engine::RectTransform* Rect(const Quorvane::PopupData& data, std::size_t index, std::string_view popup) {
  const std::optional<engine::Ref<engine::RectTransform>> rect =
      read<engine::Ref<engine::RectTransform>>(data, index, popup, "a rectangle");
  if (!rect) return nullptr;
  // Both failures end in nullptr, but the log tells them apart: read has already reported a
  // missing or mistyped value, and this line reports a dead reference.
  if (!rect->get()) spdlog::error("[{}] Input value {} is a rectangle that no longer exists", popup, index);
  return rect->get();
}

void RefuseShow(Quorvane::Popup& popup) {
  popup.Hide(true);
  popup.gameObject().SetActive(false);
}

}  // namespace game::popup_input
