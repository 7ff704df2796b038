// bench_game's one game: headless.
#include "bench/game/game_session.h"

namespace bench_game {

GameSession& sharedSession() {
  static GameSession session;
  return session;
}

}  // namespace bench_game
