#pragma once
// The balance simulation: bots play the real game headless, at a fixed frame time and as fast as
// the machine goes, and every run they play becomes a RunRecord.
#include <functional>
#include <string>
#include <vector>

#include "app/squadgun/options.h"
#include "app/squadgun/simulate/run_record.h"

namespace squadgun {

// Levels done so far (cleared, or given up by a player who could not clear one) of `total`.
using SimulationProgress = std::function<void(int done, int total)>;

// Plays `options.levels` levels for each of `options.runs` players, player r (0-based) from a
// fresh store in memory with seed `options.seed + r`, on the assets in `assetDir`. A player who
// loses one level kMaxAttempts times in a row, or whose run does not end, stops there.
// Throws engine::DataError when the assets do not load.
std::vector<RunRecord> runSimulation(const SimulateOptions& options, const std::string& assetDir,
                                     const SimulationProgress& progress);

inline constexpr int kMaxAttempts = 5;
inline constexpr float kSimulatedFrameTime = 1.0f / 60.0f;

}  // namespace squadgun
