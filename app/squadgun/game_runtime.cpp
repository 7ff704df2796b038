#include "app/squadgun/game_runtime.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "app/squadgun/register_types.h"
#include "app/squadgun/facilities.h"
#include "framework/screens/application_quit.h"
#include "platform/core/world.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/prefs/pref_store.h"

namespace squadgun {

struct GameRuntime::Parts {
  Options options;
  Facilities facilities;
  Quorvane::ApplicationQuit quit;
  std::unique_ptr<engine::World> world;  // destroyed before the facilities it uses
  std::unique_ptr<engine::PhysicsSystem> physics;  // destroyed first: it hooks into the world
};

GameRuntime::GameRuntime(const Options& options) : parts_(std::make_unique<Parts>()) {
  parts_->options = options;
  registerAllTypes();
  parts_->facilities.open(options);
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  parts_->world = std::make_unique<engine::World>(options.assetDir, seed);
  parts_->facilities.attach(*parts_->world);
  parts_->physics = std::make_unique<engine::PhysicsSystem>(*parts_->world);
  parts_->quit.quit = [this] { requestQuit(); };
  parts_->world->provide<Quorvane::ApplicationQuit>(&parts_->quit);
  parts_->world->LoadSceneNow(options.scene);
}

GameRuntime::~GameRuntime() {
  if (!parts_) return;
  parts_->physics.reset();
  parts_->world.reset();
}

engine::World& GameRuntime::world() { return *parts_->world; }

engine::PrefStore& GameRuntime::prefs() { return *parts_->facilities.prefs; }

engine::Input& GameRuntime::input() { return parts_->facilities.input; }

const engine::EventSystem& GameRuntime::uiEvents() const { return *parts_->facilities.events; }

bool GameRuntime::headless() const { return !parts_->facilities.window; }

void GameRuntime::frame(float dt) {
  if (parts_->facilities.pumpWindow()) quit_ = true;
  parts_->world->step(dt);
  parts_->facilities.draw(*parts_->world);
}

bool GameRuntime::screenshot(const std::filesystem::path& path) { return parts_->facilities.screenshot(path); }

glm::vec2 GameRuntime::screenSize() const { return parts_->facilities.screenSize(); }

}  // namespace squadgun
