#pragma once
// A UI world with a screen manager over full-size screens that record the calls they receive.
#include <string>
#include <vector>

#include "framework/screens/application_quit.h"
#include "framework/screens/screen_layout_reflect.h"
#include "framework/screens/screen_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/canvas_group.h"
#include "tests/framework/popups/popup_world.h"

namespace fwtest {

class RecordingScreen : public Quorvane::ScreenLayout {
 public:
  static constexpr const char* TypeName = "RecordingScreen";
  static void Reflect(engine::TypeBuilder<RecordingScreen>& t) { reflectScreen(t); }

  void Initialize() override { ++initializations; }
  void OnBackPressed() override { ++backPresses; }

  int initializations = 0;
  int backPresses = 0;
};

class ScreenWorld : public PopupWorld {
 protected:
  ScreenWorld() {
    engine::registerType<RecordingScreen>();
    world.provide(&quit);
    quit.quit = [this] { ++quits; };
  }

  // Screens with the given ids (the first is the home screen "main" unless told otherwise), all
  // swiping over `duration` in both directions. The manager starts on the next frame.
  void makeScreens(const std::vector<std::string>& ids, Quorvane::TransitionInfo transition = swipe(0.25f)) {
    step();  // lay the canvas out first, so screens know their width
    engine::GameObject* holder = world.CreateObject("ScreenManager");
    holder->SetActive(false);
    manager = holder->AddComponent<Quorvane::ScreenManager>();
    for (const std::string& id : ids) {
      auto* screen = addFullRect(id)->gameObject().AddComponent<RecordingScreen>();
      screen->id = id;
      screen->showTransition = transition;
      screen->hideTransition = transition;
      manager->screens.push_back(screen);
      screens.push_back(screen);
    }
    holder->SetActive(true);
    step();
  }
  static Quorvane::TransitionInfo swipe(float duration) {
    Quorvane::TransitionInfo t;
    t.animate = true;
    t.animationType = Quorvane::TransitionInfo::Type::Swipe;
    t.animationDuration = duration;
    return t;
  }
  static Quorvane::TransitionInfo fade(float duration) {
    Quorvane::TransitionInfo t = swipe(duration);
    t.animationType = Quorvane::TransitionInfo::Type::Fade;
    return t;
  }

  RecordingScreen& screen(std::size_t i) { return *screens[i]; }
  float x(std::size_t i) { return screen(i).RectT()->anchoredPosition().x; }
  float width() { return screen(0).RectT()->size().x; }
  engine::CanvasGroup& group(std::size_t i) { return *screen(i).gameObject().GetComponent<engine::CanvasGroup>(); }
  bool visible(std::size_t i) {
    engine::CanvasGroup& g = group(i);
    return g.alpha() == 1 && g.interactable() && g.blocksRaycasts();
  }
  bool hidden(std::size_t i) {
    engine::CanvasGroup& g = group(i);
    return g.alpha() == 0 && !g.interactable() && !g.blocksRaycasts();
  }

  Quorvane::ScreenManager* manager = nullptr;
  std::vector<RecordingScreen*> screens;
  Quorvane::ApplicationQuit quit;
  int quits = 0;
};

}  // namespace fwtest
