/*
 * Hands a runtime its recorded input frame by frame, in a fixed order: clock first, then window
 * events, then the step, so both are set before the frame runs.
 */
#include "app/squadgun/replay/replay_player.h"

#include "app/squadgun/game_runtime.h"
#include "app/squadgun/replay/replay_file.h"

namespace squadgun {

long long playReplay(GameRuntime& runtime, const Replay& replay) {
  long long played = 0;
  for (const ReplayFrame& frame : replay.frames) {
    if (runtime.quitRequested()) break;
    if (frame.clock) runtime.localClock().set(*frame.clock);
    for (const engine::WindowEvent& e : frame.events) runtime.handleWindowEvent(e);
    runtime.frame(frame.dt);
    ++played;
  }
  return played;
}

}  // namespace squadgun
