#pragma once
// Popup: the base of every modal panel. Shown (normally by id through the PopupManager) with input
// values and a closed-callback; hidden with a cancelled flag and output values, which reach the
// callback before the hide animation starts. The object is active from the show until the hide
// animation ends; `isShowing` changes at once on both. Derived popups override Initialize,
// OnShowing and OnHiding and call the base first.
#include <functional>

#include "framework/popups/popup_data.h"
#include "framework/ui_animation/animation_curve.h"
#include "framework/ui_animation/ui_element.h"

namespace Quorvane {

class Popup : public UIElement {
 public:
  static constexpr const char* TypeName = "Popup";
  static void Reflect(engine::TypeBuilder<Popup>& t);

  enum class AnimType { Fade = 0, FadeUp, FadeDown, Zoom, SlideUp, SlideDown };
  using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

  // Records the panel's rest position; called once by the manager when it is created.
  virtual void Initialize();
  virtual void OnShowing(const PopupData& inData) {}
  // Tells the manager that this popup is closing.
  virtual void OnHiding();

  void Show() { Show({}, nullptr); }
  // Keeps the callback even when already showing (the newest caller's replaces the earlier one).
  void Show(PopupData inData, PopupClosed callback);
  void Hide(bool cancelled) { Hide(cancelled, {}); }
  // Ignored when not showing: no callback, no change to the open list.
  void Hide(bool cancelled, PopupData outData);
  void HideWithAction(const std::string& action) { Hide(false, {action}); }
  bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
  bool IsShowing() const { return isShowing; }

  bool canAndroidBackClosePopup = false;
  float animDuration = 0;
  AnimType animType = AnimType::Fade;
  AnimationCurve animCurve;
  engine::Ref<engine::RectTransform> animContainer;
  bool isShowing = false;
  PopupClosed callback;
  float posY = 0;

 protected:
  // The fields shared by every popup, for derived types' Reflect.
  template <class T>
  static void reflectPopup(engine::TypeBuilder<T>& t);
};

}  // namespace Quorvane
