/*
 * Builds one in-process game and brings it back to a known start before each run. A reload empties
 * and refills the preference store, seeds the random source again and loads the game scene;
 * startRun goes on from there to StartGame. The queries below hold no state of their own: they
 * read the current player or search the world on every call.
 */
#include "bench/game/game_session.h"

#include <string>
#include <vector>

#include "app/squadgun/options.h"
#include "framework/screens/screen_manager.h"
#include "game/player/bullet.h"
#include "game/player/player_controller.h"
#include "game/state/game_manager.h"
#include "game/state/stored_keys.h"
#include "platform/core/world.h"
#include "platform/physics/scene/rigidbody.h"
#include "platform/prefs/pref_store.h"

namespace bench_game {

namespace {
// Guns are indexed from 0, so the keys written for an owned set run from 0 to 13.
constexpr int kGunCount = 14;
constexpr std::uint64_t kSeed = 12345;

squadgun::Options sessionOptions(Drawing drawing) {
  squadgun::Options o;
  o.headless = drawing == Drawing::Headless;
  o.offscreen = drawing == Drawing::Offscreen;
  o.memoryPrefs = true;
  o.seed = kSeed;
  o.assetDir = SQUADGUN_ASSET_DIR;
  return o;
}
}  // namespace

GameSession::GameSession(const SessionSetup& setup, Drawing drawing) : setup_(setup), runtime_(sessionOptions(drawing)) {
  frame();  // the first scene's first frame: the managers start
  reload();
}

void GameSession::resetStore(const std::function<void(engine::PrefStore&)>& prepare) {
  engine::PrefStore& prefs = runtime_.prefs();
  for (const engine::PrefEntry& entry : prefs.all()) prefs.deleteKey(entry.key);
  prefs.setInt(game::stored::kStickman.key, setup_.squadSize);
  prefs.setInt(game::stored::kLevel.key, setup_.level);
  if (setup_.ownAllGuns)
    for (int i = 0; i < kGunCount; ++i) prefs.setInt(game::stored::indexed(game::stored::kGunPrefix, i), 1);
  // Runs last, so a value `prepare` writes replaces the setup's value under the same key.
  if (prepare) prepare(prefs);
}

void GameSession::reload(const std::function<void(engine::PrefStore&)>& prepare) {
  resetStore(prepare);
  // The road's pieces and the run's chance events draw from the world's random source: seeded
  // again here, every load plays the same level, whichever benchmarks ran before it.
  runtime_.world().random().seed(kSeed);
  runtime_.world().LoadSceneNow(game::GameManager::GAME_SCENE_ID);
}

void GameSession::startRun() {
  reload();
  frame();
  game::GameManager::Instance()->StartGame();
  // As the play button does: the HUD shows for the run.
  if (Quorvane::ScreenManager* screens = Quorvane::ScreenManager::Instance()) screens->Show("game");
}

void GameSession::advance(int frames) {
  for (int i = 0; i < frames; ++i) frame();
}

game::PlayerController* GameSession::player() const { return game::PlayerController::Instance(); }

// A missing player counts as not running, so loops on this condition stop instead of reading
// through null.
bool GameSession::running() const {
  const game::PlayerController* p = player();
  return p && p->GameRun;
}

// Returns 0 if no run is going. A result equal to `cap` doesn't tell whether the run ended on that
// very frame; running() does.
int GameSession::runToEnd(int cap) {
  int frames = 0;
  while (frames < cap && running()) {
    frame();
    ++frames;
  }
  return frames;
}

// With no player the -1 lies below every gun index, so a test such as `gunIndex() >= 13` fails.
int GameSession::gunIndex() const { return player() ? player()->currentGunIndex : -1; }

int GameSession::squadSize() const { return player() ? player()->StickmanNumb() : 0; }

int GameSession::bulletsInFlight() {
  std::vector<game::Bullet*> bullets;
  runtime_.world().FindObjectsOfType(bullets);
  int n = 0;
  // The search can return bullets that are not in flight; the flag leaves them out.
  for (const game::Bullet* b : bullets) n += b->active ? 1 : 0;
  return n;
}

int GameSession::dynamicBodies() {
  std::vector<engine::Rigidbody*> bodies;
  runtime_.world().FindObjectsOfType(bodies);
  int n = 0;
  for (const engine::Rigidbody* b : bodies) n += b->isKinematic ? 0 : 1;
  return n;
}

}  // namespace bench_game
