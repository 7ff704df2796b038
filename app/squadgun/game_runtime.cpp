/*
 * Assembles one run in the constructor and then advances it a frame at a time. Window events pass
 * through handleWindowEvent to the recorder, the facilities and the suspension; after them frame()
 * steps the world if the suspension allows it, closes the recorded frame and draws. The long-lived
 * objects sit in Parts and point at each other, so the order of building and tearing down matters.
 * A quit, from the window or from the game, only raises quit_, which the caller's loop reads.
 */
#include "app/squadgun/game_runtime.h"

#include <cstdlib>

#include <spdlog/spdlog.h>

#include "app/squadgun/register_types.h"
#include "app/squadgun/build_info.h"
#include "app/squadgun/facilities.h"
#include "app/squadgun/replay/replay_file.h"
#include "app/squadgun/suspension.h"
#include "game/player/player_controller.h"
#include "framework/screens/application_quit.h"
#include "framework/ui_animation/ui_motion.h"
#include "platform/core/world.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/prefs/pref_store.h"

namespace squadgun {

// If the constructor throws, for example while the scene loads, ~GameRuntime does not run and
// these members go in reverse order of declaration. quit and uiMotion stand before world because
// the world is given pointers to them.
struct GameRuntime::Parts {
  Options options;
  Facilities facilities;
  Quorvane::ApplicationQuit quit;
  Quorvane::UiMotion uiMotion;
  std::unique_ptr<engine::World> world;  // destroyed before the facilities it uses
  std::unique_ptr<engine::PhysicsSystem> physics;  // destroyed first: it hooks into the world
  std::unique_ptr<Suspension> suspension;
  std::unique_ptr<ReplayRecorder> recorder;
};

namespace {

// Exists() is asked first because Instance() is dereferenced straight away.
bool runGoing() { return game::PlayerController::Exists() && game::PlayerController::Instance()->GameRun; }

// Fields not overwritten here, such as scene and assetDir, still come from the command line.
// Clearing record keeps a replay from being recorded in turn.
Options replayedStart(Options options, const Replay& replay) {
  options.seed = replay.seed;
  options.width = replay.size.x;
  options.height = replay.size.y;
  options.memoryPrefs = true;
  options.prefsPath.reset();
  options.record.reset();
  return options;
}

void fillStore(engine::PrefStore& store, const std::vector<engine::PrefEntry>& entries) {
  for (const engine::PrefEntry& entry : entries) {
    // Any alternative other than an int is taken as a string; with a third kind of value std::get
    // would throw.
    if (const auto* i = std::get_if<std::int32_t>(&entry.value)) store.setInt(entry.key, *i);
    else store.setString(entry.key, std::get<std::string>(entry.value));
  }
}

}  // namespace

GameRuntime::GameRuntime(const Options& given, const Replay* replay)
    : parts_(std::make_unique<Parts>()), replaying_(replay != nullptr) {
  Options options = replay ? replayedStart(given, *replay) : given;
  // Every start has a seed, so the tweens draw from it too and a recording can name it.
  if (!options.seed) options.seed = std::random_device{}();
  parts_->options = options;
  registerAllTypes();
  parts_->facilities.open(options);
  // Filled before the scene loads, so whatever reads the store on loading finds the recorded
  // values.
  if (replay) fillStore(*parts_->facilities.prefs, replay->store);
  if (options.record) {
    // Taken before the world exists, so the entries are those the game starts from, not ones it
    // has changed.
    Replay header;
    header.version = buildDescription();
    header.seed = *options.seed;
    header.size = glm::ivec2(parts_->facilities.screenSize());
    header.store = parts_->facilities.prefs->all();
    parts_->recorder = std::make_unique<ReplayRecorder>(*options.record, header);
  }
  parts_->world = std::make_unique<engine::World>(options.assetDir, *options.seed);
  parts_->facilities.attach(*parts_->world);
  parts_->physics = std::make_unique<engine::PhysicsSystem>(*parts_->world);
  // Captures this, so the runtime must stay at one address; its declared destructor and unique_ptr
  // member already rule out moves and copies.
  parts_->quit.quit = [this] { requestQuit(); };
  parts_->world->provide<Quorvane::ApplicationQuit>(&parts_->quit);
  parts_->world->provide<Quorvane::UiMotion>(&parts_->uiMotion);
  parts_->suspension = std::make_unique<Suspension>(Suspension::Services{
      &parts_->world->time(), parts_->facilities.audio.get(), parts_->facilities.prefs.get(), runGoing});
  parts_->world->LoadSceneNow(options.scene);
}

// The explicit resets take physics and world down ahead of suspension and recorder, which member
// order alone would destroy first.
GameRuntime::~GameRuntime() {
  if (!parts_) return;
  parts_->physics.reset();
  parts_->world.reset();
}

engine::World& GameRuntime::world() { return *parts_->world; }

engine::PrefStore& GameRuntime::prefs() { return *parts_->facilities.prefs; }

engine::Input& GameRuntime::input() { return parts_->facilities.input; }

engine::LocalClock& GameRuntime::localClock() { return parts_->facilities.clock; }

const engine::EventSystem& GameRuntime::uiEvents() const { return *parts_->facilities.events; }

bool GameRuntime::headless() const { return !parts_->facilities.window; }

void GameRuntime::frame(float dt, bool draw) {
  for (const engine::WindowEvent& e : parts_->facilities.pollWindow()) {
    // A replay plays the recorded input alone; closing the window still ends it.
    if (replaying_ && e.type != engine::WindowEventType::Quit) continue;
    handleWindowEvent(e);
  }
  if (parts_->recorder) parts_->recorder->clock(parts_->facilities.clock.now());
  Suspension& suspension = *parts_->suspension;
  if (suspension.stepsWorld()) {
    suspension.advance(dt);
    parts_->world->step(dt);
  }
  // Suspended and hidden frames are recorded too, so the frame numbers in the file match the
  // frames run.
  if (parts_->recorder) parts_->recorder->endFrame(dt);
  if (suspension.state() == Suspension::State::Hidden) return;  // nothing to see: nothing drawn
  // this-> is needed because the bool parameter hides the method.
  if (draw) this->draw();
  // After the frame is shown, so the first frame waits neither for the sound card nor for sounds
  // nobody plays yet.
  parts_->facilities.audio->open();
  parts_->facilities.sounds.synthesizeNext();
}

void GameRuntime::draw() {
  Suspension& suspension = *parts_->suspension;
  if (suspension.state() == Suspension::State::Hidden) return;
  parts_->facilities.collect(*parts_->world);
  suspension.drawOverlay(parts_->facilities.frame, parts_->facilities.screenSize());
  parts_->facilities.present();
}

void GameRuntime::handleWindowEvent(const engine::WindowEvent& e) {
  if (e.type == engine::WindowEventType::Quit) quit_ = true;
  if (parts_->recorder) parts_->recorder->event(e);
  parts_->facilities.handle(e);
  parts_->suspension->handle(e);
}

bool GameRuntime::suspended() const { return !parts_->suspension->stepsWorld(); }

const Suspension& GameRuntime::suspension() const { return *parts_->suspension; }

bool GameRuntime::screenshot(const std::filesystem::path& path) { return parts_->facilities.screenshot(path); }

glm::vec2 GameRuntime::screenSize() const { return parts_->facilities.screenSize(); }

}  // namespace squadgun
