// bench_run_drawn's one game: drawn offscreen with the real renderer.
#include "bench/game/game_session.h"

namespace bench_game {

GameSession& sharedSession() {
  static GameSession session({}, Drawing::Offscreen);
  return session;
}

}  // namespace bench_game
