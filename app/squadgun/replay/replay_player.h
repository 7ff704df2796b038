#pragma once
// Plays a replay through a runtime built for it (GameRuntime(options, &replay)): each frame's
// recorded window events, then the frame with its recorded time step.
namespace squadgun {

class GameRuntime;
struct Replay;

// Returns the number of frames played: all of them, unless the window was closed first.
long long playReplay(GameRuntime& runtime, const Replay& replay);

}  // namespace squadgun
