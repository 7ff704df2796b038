/*
 * Moves between the registered screens and keeps the ids to go back to. The public navigation
 * calls all lead to showInternal, which hides the current page, announces the switch, shows the
 * new page and then makes it current. Its back flag selects the transition's direction and also
 * decides whether the page being left goes on the stack.
 */
#include "framework/screens/screen_manager.h"

#include <spdlog/spdlog.h>

#include "framework/popups/popup_manager.h"
#include "framework/screens/application_quit.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"

namespace Quorvane {

void ScreenManager::Reflect(engine::TypeBuilder<ScreenManager>& t) {
  t.field("homeScreenId", &ScreenManager::homeScreenId)
      .field("screens", &ScreenManager::screens)
      .state("backStack", &ScreenManager::backStack)
      .state("currentScreen", &ScreenManager::currentScreen)
      .property("HomeScreenId", &ScreenManager::HomeScreenId)
      .property("CurrentScreenId", &ScreenManager::CurrentScreenId)
      .property("currentScreenId", &ScreenManager::CurrentScreenId)
      .method("Show", &ScreenManager::Show)
      .method("ShowScreen", &ScreenManager::ShowScreen)
      .method("Back", &ScreenManager::Back)
      .method("BackTo", &ScreenManager::BackTo)
      .method("Home", &ScreenManager::Home)
      .method("ClearBackStack", &ScreenManager::ClearBackStack);
}

std::string ScreenManager::CurrentScreenId() const { return currentScreen ? currentScreen->Id() : std::string(); }

void ScreenManager::Start() {
  backStack.clear();
  for (const engine::Ref<ScreenLayout>& ref : screens) {
    ScreenLayout* screen = ref.get();
    if (!screen) continue;
    // The Hide below works through the page's canvas group, so a page without one gets it first.
    if (!screen->GetComponent<engine::CanvasGroup>()) screen->gameObject().AddComponent<engine::CanvasGroup>();
    screen->Initialize();
    screen->gameObject().SetActive(true);
    screen->Hide(false, true);
  }
  // With no screen current yet, this hides nothing, pushes nothing and raises only
  // OnShowingScreen.
  showInternal(homeScreenId, false, true);
}

void ScreenManager::Update() {
  const engine::Input* input = world().service<engine::Input>();
  if (input && input->GetKeyDown("Escape")) onBackKey();
}

void ScreenManager::Show(const std::string& screenId) {
  if (screenId == CurrentScreenId()) return;
  showInternal(screenId, false, false);
}

void ScreenManager::ShowScreen(const std::string& screenId, bool addToBackStack) {
  if (screenId == CurrentScreenId()) return;
  // The inverted flag does two jobs: it skips the push and selects the back transition.
  showInternal(screenId, !addToBackStack, false);
}

void ScreenManager::Back() {
  if (backStack.empty()) {
    spdlog::warn("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  // Copied because pop_back destroys the string. Passing back as true then keeps the screen being
  // left off the stack.
  const std::string top = backStack.back();
  backStack.pop_back();
  showInternal(top, true, false);
}

void ScreenManager::BackTo(const std::string& screenId) {
  while (!backStack.empty()) {
    // With main, shop and item stacked, BackTo("main") drops item and shop, then Back pops main
    // and shows it. An id that is not found empties the stack on the way to Home.
    if (backStack.back() == screenId) {
      Back();
      return;
    }
    backStack.pop_back();
  }
  Home();
}

void ScreenManager::Home() {
  // When home is already current the method returns here, without clearing the stack.
  if (currentScreen && CurrentScreenId() == homeScreenId) return;
  showInternal(homeScreenId, true, false);
  ClearBackStack();
}

void ScreenManager::showInternal(const std::string& screenId, bool back, bool immediate) {
  spdlog::info("[ScreenController] Showing screen {}", screenId);
  // Looked up before anything is hidden, so an unknown id leaves the current page showing.
  ScreenLayout* screen = GetScreenById(screenId);
  if (!screen) {
    spdlog::error("[ScreenController] Could not find screen with the given screenId: {}", screenId);
    return;
  }
  if (ScreenLayout* current = currentScreen.get()) {
    const std::string from = current->Id();
    current->Hide(back, immediate);
    if (!back) backStack.push_back(from);
    // Listeners run while currentScreen is still the old page; OnShowingScreen comes after it has
    // changed.
    OnSwitchingScreens.invoke(from, screenId);
  }
  screen->Show(back, immediate);
  currentScreen = screen;
  OnShowingScreen.invoke(screenId);
}

ScreenLayout* ScreenManager::GetScreenById(const std::string& id) const {
  for (const engine::Ref<ScreenLayout>& screen : screens)
    if (screen && screen->Id() == id) return screen.get();
  spdlog::error("[ScreenTransitionController] No Screen exists with the id {}", id);
  return nullptr;
}

// Popups take the key first; a back key while no screen is current does nothing.
void ScreenManager::onBackKey() {
  if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return;
  ScreenLayout* current = currentScreen.get();
  if (!current) return;
  // A home screen that takes the back key itself (immediateBack false) is asked first: the gun
  // scene's only screen goes back to the game scene instead of quitting.
  if (current->Id() == homeScreenId && current->ImmediateBack()) quitApplication();
  else if (current->ImmediateBack()) Back();
  else current->OnBackPressed();
}

void ScreenManager::quitApplication() {
  ApplicationQuit* app = world().service<ApplicationQuit>();
  // Both the service and its function are tested, since calling an empty std::function throws.
  if (!app || !app->quit) {
    spdlog::warn("[ScreenController] No application quit service: the back key on the home screen is ignored.");
    return;
  }
  app->quit();
}

}  // namespace Quorvane
