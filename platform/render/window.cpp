/*
 * Opens an SDL window with an OpenGL context and translates SDL's events into the engine's own.
 * The constructor starts SDL, checks which video driver it got, sets the context attributes, and
 * then creates the window and the context, throwing at the first step that fails. Sdl owns all of
 * these and releases them even after a half-finished construction. It also keeps the open gamepads
 * and the finger acting as pointer, which pollEvents needs from one event to the next.
 */
#include "platform/render/window.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>

#include <spdlog/spdlog.h>

#include "platform/render/render_error.h"

namespace engine {

namespace {

// Used for both starting and quitting, since SDL counts each subsystem's users and the two calls
// must match.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// SDL can start successfully on these drivers although nothing would be seen, so the constructor
// asks this separately.
bool isDisplaylessDriver(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Keeps every library loaded now (the GL driver among them) for the rest of the process. Unloading
// the driver when a window closes gains nothing, and leak checkers cannot see into unloaded code,
// so they would report the driver's live allocations as leaks.
void pinLoadedLibraries() {
#if defined(__linux__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE marks it to
        // stay. The main program usually has an empty name and is skipped. Returning 0 continues
        // the walk.
        if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

// Gives an empty string for a key SDL has no name for, which translate then drops.
std::string keyName(SDL_Keycode key) {
  // The device back key is the game's Escape.
  if (key == SDLK_AC_BACK) return "Escape";
  return SDL_GetKeyName(key);
}

// Maps pad buttons to the key names that keyName uses, so a pad can act as a keyboard; other
// buttons give an empty string.
std::string gamepadKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_BACK: return "Escape";
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_START: return "Return";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
    default: return {};
  }
}

}  // namespace

struct Window::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool initialised = false;
  // Keyed by instance id, because that is what a removal event carries; an added event carries a
  // device index instead.
  std::map<SDL_JoystickID, SDL_GameController*> gamepads;
  std::optional<SDL_FingerID> primaryFinger;

  // The context goes before its window and the subsystems go last, since everything else depends
  // on them. The checks matter when the Window constructor throws midway: the `sdl_` member is
  // still destroyed, with only some fields set.
  ~Sdl() {
    for (auto& [id, pad] : gamepads) SDL_GameControllerClose(pad);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (initialised) SDL_QuitSubSystem(kSubsystems);
  }

  // SDL reports touches as fractions of the window; scaling by its size gives the units of mouse
  // positions. On a 540 wide window, 0.5 becomes 270.
  glm::vec2 fingerPosition(const SDL_TouchFingerEvent& finger) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {finger.x * float(w), finger.y * float(h)};
  }

  // Returns false for events that are not ours to report.
  bool translate(const SDL_Event& e, WindowEvent& out);
};

// Fills only the fields that belong to the event's type. `out` may already be changed when this
// returns false, so the caller must discard it then.
bool Window::Sdl::translate(const SDL_Event& e, WindowEvent& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.type = WindowEventType::Quit;
      return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        // Sent for every size change, whether from the user or from a call such as setFullscreen.
        // The size is in window units, not GL pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          out.type = WindowEventType::Resize;
          out.size = {e.window.data1, e.window.data2};
          return true;
        // Minimising can also take the focus away, so Hidden may arrive more than once in a row.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.type = WindowEventType::Hidden;
          return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.type = WindowEventType::Shown;
          return true;
        default:
          return false;
      }
    case SDL_APP_WILLENTERBACKGROUND:
      out.type = WindowEventType::Hidden;
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      out.type = WindowEventType::Shown;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; SDL's mouse copies of them would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::PointerDown : WindowEventType::PointerUp;
      out.position = {float(e.button.x), float(e.button.y)};
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.type = WindowEventType::PointerMove;
      out.position = {float(e.motion.x), float(e.motion.y)};
      return true;
    case SDL_FINGERDOWN:
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (primaryFinger) return false;
      primaryFinger = e.tfinger.fingerId;
      out.type = WindowEventType::PointerDown;
      out.position = fingerPosition(e.tfinger);
      return true;
    case SDL_FINGERMOTION:
      // An empty optional equals no finger id, so movement is ignored while there is no pointer.
      if (primaryFinger != e.tfinger.fingerId) return false;
      out.type = WindowEventType::PointerMove;
      out.position = fingerPosition(e.tfinger);
      return true;
    case SDL_FINGERUP:
      if (primaryFinger != e.tfinger.fingerId) return false;
      // Fingers still down do not take over; the next finger to touch becomes the pointer.
      primaryFinger.reset();
      out.type = WindowEventType::PointerUp;
      out.position = fingerPosition(e.tfinger);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.type = e.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
      out.key = keyName(e.key.keysym.sym);
      out.repeat = e.key.repeat != 0;
      return !out.key.empty();
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        // The device index from the event can change as pads come and go, so the instance id is
        // looked up for the map.
        gamepads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        out.type = WindowEventType::GamepadAdded;
        return true;
      }
      return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A pad that failed to open is not in the map, so its removal goes unreported, as its
      // arrival did.
      if (auto it = gamepads.find(e.cdevice.which); it != gamepads.end()) {
        SDL_GameControllerClose(it->second);
        gamepads.erase(it);
        out.type = WindowEventType::GamepadRemoved;
        return true;
      }
      return false;
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
      out.type = WindowEventType::GamepadAxis;
      out.button = name ? name : "";
      // SDL's range is -32768 to 32767, so the lowest value divides to just under -1 and is
      // clamped.
      out.value = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto button = SDL_GameControllerButton(e.cbutton.button);
      const char* name = SDL_GameControllerGetStringForButton(button);
      out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? WindowEventType::GamepadButtonDown
                                                    : WindowEventType::GamepadButtonUp;
      out.button = name ? name : "";
      // The button's own name and its keyboard twin travel in one event. An empty key does not
      // drop the event here, unlike on the keyboard.
      out.key = gamepadKey(e.cbutton.button);
      return true;
    }
    default:
      return false;
  }
}

Window::Window(const WindowOptions& options) : sdl_(std::make_unique<Sdl>()), mode_(options.mode) {
  const bool offscreen = options.mode == WindowMode::Offscreen;
  // Override priority makes the hint win over an SDL_VIDEODRIVER environment variable. It is reset
  // right after the start so that it does not affect a later one.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const int initResult = SDL_InitSubSystem(kSubsystems);
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (initResult != 0) {
    throw RenderError(offscreen ? std::string("[Window] SDL's offscreen video driver cannot start: ") + SDL_GetError()
                                : std::string("[Window] No display to open a window on (") + SDL_GetError() +
                                      "); run with --headless");
  }
  // Set only after a successful start, so the destructor never quits subsystems that this window
  // did not start.
  sdl_->initialised = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!offscreen && isDisplaylessDriver(driver)) {
    throw RenderError(std::string("[Window] No display to open a window on (SDL video driver: ") +
                      (driver ? driver : "none") + "); run with --headless");
  }
  // If video was already running, SDL keeps its driver and the hint has no effect, so the driver
  // in use is checked.
  if (offscreen && (driver == nullptr || std::strcmp(driver, "offscreen") != 0)) {
    throw RenderError(std::string("[Window] Offscreen mode needs SDL's offscreen video driver, but video already runs on ") +
                      (driver ? driver : "none"));
  }

  // SDL reads these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      options.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.openGlEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws (with multisampling) into its own framebuffer and copies the result here.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (offscreen) flags |= SDL_WINDOW_HIDDEN;
  sdl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
  if (!sdl_->window) throw RenderError(std::string("[Window] Cannot create the window: ") + SDL_GetError());
  sdl_->context = SDL_GL_CreateContext(sdl_->window);
  if (!sdl_->context) {
    throw RenderError(std::string("[Window] Cannot create an ") + (options.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                      " context: " + SDL_GetError());
  }
  SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
  // Runs after the context exists, because the GL driver is loaded by then.
  pinLoadedLibraries();
  // Applies to the current context, so it must follow SDL_GL_MakeCurrent. Offscreen frames do not
  // wait for a display.
  SDL_GL_SetSwapInterval(options.vsync && !offscreen ? 1 : 0);
  spdlog::debug("[Window] {}×{} on video driver {}", options.width, options.height, driver);
}

// Defined here because deleting `sdl_` needs the complete Sdl type, which the header only
// declares.
Window::~Window() = default;

std::vector<WindowEvent> Window::pollEvents() {
  std::vector<WindowEvent> events;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // A new event each time, so no field carries over from the one before.
    WindowEvent out;
    if (sdl_->translate(e, out)) events.push_back(std::move(out));
  }
  return events;
}

void Window::present() { SDL_GL_SwapWindow(sdl_->window); }

glm::ivec2 Window::size() const {
  glm::ivec2 s{0};
  SDL_GetWindowSize(sdl_->window, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 s{0};
  SDL_GL_GetDrawableSize(sdl_->window, &s.x, &s.y);
  return s;
}

std::string Window::videoDriver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

void Window::setFullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(sdl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::fullscreen() const {
  // Asks SDL instead of keeping a flag, so toggleFullscreen works from the window's actual state.
  return (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace engine
