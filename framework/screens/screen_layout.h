#pragma once
// ScreenLayout: the base of every full-size UI page. It owns the page's visibility (canvas-group
// alpha, input and raycast blocking) and its two transitions. A hidden page stays active with
// alpha 0 and takes no input; a leaving page stays visible and interactive while it animates out.
// Derived screens override the four virtual operations and call the base first.
#include <string>

#include "framework/screens/transition_info.h"
#include "framework/ui_animation/ui_element.h"

namespace Quorvane {

class ScreenLayout : public UIElement {
 public:
  static constexpr const char* TypeName = "ScreenLayout";
  static void Reflect(engine::TypeBuilder<ScreenLayout>& t);

  const std::string& Id() const { return id; }
  bool ImmediateBack() const { return immediateBack; }

  // Called once per scene load by the manager, before any show.
  virtual void Initialize() {}
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);
  // The back key on this screen when immediateBack is false.
  virtual void OnBackPressed() {}

  std::string id;
  bool immediateBack = true;
  TransitionInfo showTransition;
  TransitionInfo hideTransition;

 protected:
  template <class T>
  static void reflectScreen(engine::TypeBuilder<T>& t);

 private:
  void runTransition(TransitionInfo& transition, bool back, bool immediate, bool show);
  void playFade(const TransitionInfo& transition, float duration, bool show);
  void playSwipe(const TransitionInfo& transition, float duration, bool back, bool show);
  void configureAndPlay(UIAnimation& animation, const TransitionInfo& transition, bool show);
  void setVisible(bool visible);
};

}  // namespace Quorvane
