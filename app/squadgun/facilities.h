#pragma once
// Facilities: the platform services one run of the game uses, opened in dependency order and
// handed to the world as services and frame hooks. Destroyed after the world.
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "app/squadgun/options.h"
#include "platform/audio/deferred_audio_device.h"
#include "platform/audio/sound_library.h"
#include "platform/clock/local_clock.h"
#include "platform/haptics/haptics.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label_shield.h"
#include "platform/ui/ui_screen.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/scene/render_settings.h"
#include "platform/tween/tween_engine.h"

namespace engine {
class World;
}

namespace squadgun {

struct Facilities {
  // Declared in the order they open; members are destroyed in reverse.
  std::unique_ptr<engine::Window> window;   // none when headless
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::MeshCatalog> meshes;
  engine::RenderSettings look;
  engine::RenderFrame frame;
  engine::LabelShields labelShields;  // the HUD parts the scene's labels keep clear of
  std::unique_ptr<engine::PrefStore> prefs;
  engine::LocalClock clock;
  std::unique_ptr<engine::DeferredAudioDevice> audio;  // opened once the first frame is shown
  engine::SoundLibrary sounds;
  std::unique_ptr<engine::Haptics> haptics;
  engine::TweenEngine tweens;
  engine::Input input;
  engine::UiScreen uiScreen;
  std::unique_ptr<engine::EventSystem> events;  // routes the pointer to the UI

  // Throws engine::DataError / engine::RenderError with one line.
  void open(const Options& options);
  void attach(engine::World& world);
  // Everything the window reported since the last call (none when headless).
  std::vector<engine::WindowEvent> pollWindow();
  // One window event (or an injected one) into the input, the UI size and fullscreen.
  void handle(const engine::WindowEvent& event);
  // Collects the world's frame to draw; the caller may add to `frame`, then present()s it.
  void collect(engine::World& world);
  void present();
  bool screenshot(const std::filesystem::path& path);
  glm::vec2 screenSize() const;

  Options options;
};

}  // namespace squadgun
