/*
 * Opens the platform services for one run, lends them to the world and carries each frame from
 * window events to the screen. open() must come before attach(), which hands out raw pointers to
 * what open() created. After that, pollWindow() supplies the events for handle(), and collect()
 * fills `frame` for present() to draw. A null `window` marks a headless run throughout: polling,
 * collecting and presenting then do nothing, and the size comes from the options.
 */
#include "app/squadgun/facilities.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "platform/core/world.h"
#include "platform/render/null_renderer.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/render_cache.h"
#include "platform/scene/scene_renderer.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"

namespace squadgun {

namespace {

// A variable that is set but empty counts as no display.
bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<engine::PrefStore> openPrefs(const Options& options) {
  if (options.memoryPrefs) return engine::makeMemoryPrefStore();
  const std::filesystem::path file = options.prefsPath ? std::filesystem::path(*options.prefsPath) : engine::defaultPrefsPath();
  return engine::openSqlitePrefStore(file);
}

}  // namespace

void Facilities::open(const Options& opts) {
  // Copied first because the rest of open() and later screenSize() read the member, not the
  // parameter.
  options = opts;
  engine::RendererOptions rendererOptions;
  rendererOptions.cacheDir = engine::defaultRenderCacheDir();
  if (!options.headless) {
    engine::WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    // Window mode needs both a display and no request for offscreen; a missing display therefore
    // degrades to offscreen drawing instead of stopping the run. Only that unrequested case is
    // logged.
    w.mode = options.offscreen || !hasDisplay() ? engine::WindowMode::Offscreen : engine::WindowMode::Window;
    if (w.mode == engine::WindowMode::Offscreen && !options.offscreen)
      spdlog::info("[Window] No display found: drawing offscreen");
    window = std::make_unique<engine::Window>(w);
    renderer = std::make_unique<engine::GlRenderer>(*window, rendererOptions);
  } else {
    renderer = std::make_unique<engine::NullRenderer>(rendererOptions);
  }
  // The catalog is built on the renderer's meshes, so the renderer has to exist by now, in
  // headless runs too.
  meshes = std::make_unique<engine::MeshCatalog>(renderer->meshes());
  prefs = openPrefs(options);
  const engine::AudioBackend backend = options.headless ? engine::AudioBackend::Null : engine::AudioBackend::Sdl;
  // `backend` is captured by value because the device keeps this function and may call it after
  // open() has returned.
  audio = std::make_unique<engine::DeferredAudioDevice>([backend] { return engine::createAudioDevice(backend); });
  // Silence costs nothing to open, and a headless run's voices keep their timing from the start.
  if (options.headless) audio->open();
  sounds = engine::SoundLibrary::loadFile(std::filesystem::path(options.assetDir) / "sounds" / "sounds.json");
  haptics = std::make_unique<engine::Haptics>();
  engine::useObjectLiveness(tweens);
  tweens.setSafeMode(true);
  tweens.setWarningSink([](std::string_view message) { spdlog::warn("[Tween] {}", message); });
  if (options.seed) tweens.setSeed(*options.seed);
}

// The world gets plain pointers and owns none of these objects, so this struct must outlive it.
// The hooks also capture `this`, so it must not be moved or copied elsewhere while the world runs.
void Facilities::attach(engine::World& world) {
  world.provide<engine::PrefStore>(prefs.get());
  world.provide<engine::LocalClock>(&clock);
  world.provide<engine::AudioDevice>(audio.get());
  world.provide<engine::SoundLibrary>(&sounds);
  world.provide<engine::Haptics>(haptics.get());
  world.provide<engine::Renderer>(renderer.get());
  world.provide<engine::MeshCatalog>(meshes.get());
  world.provide<engine::RenderSettings>(&look);
  world.provide<engine::TweenEngine>(&tweens);
  input.attach(world);
  events = std::make_unique<engine::EventSystem>(world, input);
  events->attach();
  // The size is set before the screen is provided, so the world does not see a UI screen without
  // its dimensions.
  uiScreen.setSize(screenSize());
  world.provide<engine::UiScreen>(&uiScreen);
  engine::attachCanvasLayout(world);
  engine::AudioDevice* device = audio.get();
  engine::World* w = &world;
  // Tweens receive both the scaled and the unscaled frame time, while the audio device below gets
  // only the scaled one.
  world.addStageHook(engine::FrameStage::Tweens,
                     [this, w] { tweens.update(w->time().deltaTime(), w->time().unscaledDeltaTime()); });
  world.addStageHook(engine::FrameStage::Late, [device, w] { device->update(w->time().deltaTime()); });
}

std::vector<engine::WindowEvent> Facilities::pollWindow() {
  if (!window) return {};
  return window->pollEvents();
}

void Facilities::handle(const engine::WindowEvent& e) {
  // Key repeats are skipped, since holding F11 would otherwise flip fullscreen back and forth. The
  // key press still reaches the input below, like every other event.
  if (window && e.type == engine::WindowEventType::KeyDown && e.key == "F11" && !e.repeat) window->toggleFullscreen();
  if (e.type == engine::WindowEventType::Resize) uiScreen.setSize(glm::vec2(e.size));
  input.handle(e);
}

void Facilities::collect(engine::World& world) {
  if (!window) return;
  // The frame must be filled before the shields fade its labels. The two steps are kept apart from
  // present() so that a caller can add to `frame` in between.
  collectFrame(world, look, *meshes, renderer.get(), screenSize(), frame);
  labelShields.collect(world);
  labelShields.fade(frame, *renderer);
}

void Facilities::present() {
  if (!window) return;
  renderer->render(frame);
  window->present();
}

bool Facilities::screenshot(const std::filesystem::path& path) {
  if (!window) {
    spdlog::warn("[Screenshot] Nothing is drawn in headless mode");
    return false;
  }
  return renderer->screenshot(path);
}

glm::vec2 Facilities::screenSize() const {
  // The real window size wins because it may differ from the requested one after a resize or in
  // fullscreen.
  if (window) return glm::vec2(window->size());
  return glm::vec2(float(options.width), float(options.height));
}

}  // namespace squadgun
