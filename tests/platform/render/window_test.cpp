/*
 * Checks the SDL window without needing a real display: its size on the offscreen driver, its
 * translation of input, and the error when window mode finds no display. Small helpers build SDL
 * events, which the translation test pushes onto SDL's own queue. One pollEvents call then returns
 * them as WindowEvents, and these are compared in order with a table of expected ones.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/render/render_error.h"
#include "platform/render/window.h"

namespace engine {
namespace {

WindowOptions offscreen(int width = 300, int height = 400) {
  WindowOptions options;
  options.width = width;
  options.height = height;
  options.mode = WindowMode::Offscreen;
  return options;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, not pixels. In the 300 by 400 window,
// (0.5, 0.25) must come out as (150, 100).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event padButton(Uint8 button) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = button;
  return e;
}

TEST(Window, OffscreenRunsWithoutADisplayAtItsSize) {
  Window window(offscreen());
  EXPECT_EQ(window.videoDriver(), "offscreen");
  EXPECT_EQ(window.size(), glm::ivec2(300, 400));
  EXPECT_EQ(window.drawableSize(), glm::ivec2(300, 400));
  window.present();
}

TEST(Window, TranslatesInputIntoNeutralEvents) {
  Window window(offscreen());
  // Takes away whatever opening the window has queued, so that the next poll starts with the
  // events pushed below.
  window.pollEvents();
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 320;
  resize.window.data2 = 480;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event events[] = {
      mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
      mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),                   // not the pointer
      mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID),  // SDL's copy of a touch
      mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22),
      finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
      finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),  // a second finger is not the pointer
      finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f),
      finger(SDL_FINGERUP, 7, 0.6f, 0.5f),
      key(SDL_KEYDOWN, SDLK_ESCAPE),
      key(SDL_KEYDOWN, SDLK_AC_BACK),
      key(SDL_KEYDOWN, SDLK_u),
      key(SDL_KEYUP, SDLK_F11),
      key(SDL_KEYDOWN, SDLK_RETURN),
      padButton(SDL_CONTROLLER_BUTTON_BACK),
      padButton(SDL_CONTROLLER_BUTTON_X),
      resize,
      quit,
  };
  // SDL_PushEvent returns 1 on success, 0 when a filter drops the event and a negative number on
  // an error, so anything but 1 stops the test.
  for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();

  struct Expected { WindowEventType type; glm::vec2 position; std::string key; };
  // Of the 17 events pushed, 14 are expected: the right button, the mouse copy of a touch and the
  // second finger leave no trace. The back key and the gamepad's back button both arrive with the
  // key name "Escape", so one name covers every way of going back, while a button with no such
  // meaning has an empty key.
  const Expected expected[] = {
      {WindowEventType::PointerDown, {10, 20}, ""},
      {WindowEventType::PointerUp, {12, 22}, ""},
      {WindowEventType::PointerDown, {150, 100}, ""},
      {WindowEventType::PointerMove, {180, 100}, ""},
      {WindowEventType::PointerUp, {180, 200}, ""},
      {WindowEventType::KeyDown, {}, "Escape"},
      {WindowEventType::KeyDown, {}, "Escape"},
      {WindowEventType::KeyDown, {}, "U"},
      {WindowEventType::KeyUp, {}, "F11"},
      {WindowEventType::KeyDown, {}, "Return"},
      {WindowEventType::GamepadButtonDown, {}, "Escape"},
      {WindowEventType::GamepadButtonDown, {}, ""},
      {WindowEventType::Resize, {}, ""},
      {WindowEventType::Quit, {}, ""},
  };
  std::vector<WindowEvent> got;
  for (const WindowEvent& e : window.pollEvents()) {
    // Only the pushed 320 by 480 resize is kept. A resize of another size, such as one from the
    // window itself, would shift every later index.
    if (e.type != WindowEventType::Resize || e.size == glm::ivec2(320, 480)) got.push_back(e);
  }
  // This has to stop the test on a mismatch, because the loop uses got's size to index the
  // expected table.
  ASSERT_EQ(got.size(), std::size(expected));
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].type, expected[i].type) << "event " << i;
    EXPECT_EQ(got[i].position, expected[i].position) << "event " << i;
    EXPECT_EQ(got[i].key, expected[i].key) << "event " << i;
  }
  // Five pointer events and five key events come first, so the two gamepad buttons are at 10 and
  // 11.
  EXPECT_EQ(got[10].button, "back");
  EXPECT_EQ(got[11].button, "x");
}

TEST(Window, WindowModeWithoutADisplayFailsSuggestingHeadless) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display. With a real one the window could open,
  // so there would be no error to check.
  if ((display && *display) || (wayland && *wayland)) GTEST_SKIP() << "a display is available here";
  WindowOptions options;
  try {
    Window window(options);
    FAIL() << "window mode opened with no display, on driver " << window.videoDriver();
  } catch (const RenderError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace
}  // namespace engine
