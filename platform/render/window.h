#pragma once
// The game's window and its OpenGL 3.3 core context, or the same context with no display at all
// (Offscreen: SDL's offscreen video driver on EGL), for screenshots in CI.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/window_event.h"

namespace engine {

enum class WindowMode { Window, Offscreen };

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "squadgun";
  bool resizable = true;
  bool highDpi = true;
  bool fullscreen = false;
  bool vsync = true;  // window mode only
  WindowMode mode = WindowMode::Window;
  // An OpenGL ES 3.0 context instead of desktop GL 3.3 core: the phones' API, to check on the desktop.
  bool openGlEs = false;
};

class Window {
 public:
  // Throws RenderError with one line: no display for window mode (suggesting --headless), or no GL.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Everything that happened since the last call.
  std::vector<WindowEvent> pollEvents();
  void present();

  glm::ivec2 size() const;          // window pixels: what pointer positions use
  glm::ivec2 drawableSize() const;  // GL pixels, larger on high-DPI screens
  WindowMode mode() const { return mode_; }
  std::string videoDriver() const;

  void setFullscreen(bool fullscreen);
  bool fullscreen() const;
  void toggleFullscreen() { setFullscreen(!fullscreen()); }

 private:
  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  WindowMode mode_;
};

}  // namespace engine
