#pragma once
// ScreenManager: the scene's registry of screens. Exactly one screen is current; showing another
// hides the current one (forward: its id goes on the back stack) and shows the new one, each with
// its transition. Answers the device back key every frame: open popups first, then the current
// screen's OnBackPressed when the screen takes the key itself (immediateBack false, also on the
// home screen), else quitting on the home screen or back navigation. Unknown ids log and change
// nothing.
#include <string>
#include <vector>

#include "framework/screens/screen_layout.h"
#include "framework/singletons/singleton_component.h"
#include "platform/core/callback_list.h"

namespace Quorvane {

class ScreenManager : public SingletonComponent<ScreenManager> {
 public:
  static constexpr const char* TypeName = "ScreenManager";
  static void Reflect(engine::TypeBuilder<ScreenManager>& t);

  // Hides every screen at once, then shows the home screen without animation.
  void Start() override;
  // Polls the back key.
  void Update() override;

  // Forward navigation; the current screen is ignored.
  void Show(const std::string& screenId);
  // Like Show, but only pushes the current screen when `addToBackStack`; without it the screens
  // move with the back transition.
  void ShowScreen(const std::string& screenId, bool addToBackStack);
  // To the top of the back stack; a warning when it is empty.
  void Back();
  // Pops until `screenId` is on top and goes back to it; home when it is not on the stack.
  void BackTo(const std::string& screenId);
  void Home();
  void ClearBackStack() { backStack.clear(); }

  const std::string& HomeScreenId() const { return homeScreenId; }
  // Empty when no screen is current.
  std::string CurrentScreenId() const;

  std::string homeScreenId = "main";
  std::vector<engine::Ref<ScreenLayout>> screens;
  std::vector<std::string> backStack;
  engine::Ref<ScreenLayout> currentScreen;
  engine::CallbackList<const std::string&, const std::string&> OnSwitchingScreens;
  engine::CallbackList<const std::string&> OnShowingScreen;

 private:
  void showInternal(const std::string& screenId, bool back, bool immediate);
  ScreenLayout* GetScreenById(const std::string& id) const;
  void onBackKey();
  void quitApplication();
};

}  // namespace Quorvane
