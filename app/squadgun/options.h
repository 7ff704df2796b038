#pragma once
// The command line of the squadgun executable.
#include <cstdint>
#include <optional>
#include <string>

namespace squadgun {

// `squadgun simulate`: a bot plays this many levels for each of `runs` players, each from a fresh
// store seeded `seed`, `seed + 1`, …, and writes its numbers and report into `out`.
inline constexpr int kMaxSimulatedLevels = 1000;
inline constexpr int kMaxSimulatedRuns = 100;

struct SimulateOptions {
  int levels = 0;
  int runs = 1;
  std::uint64_t seed = 1;
  std::string out = "simulation";
};

struct Options {
  bool headless = false;
  bool automation = false;
  bool offscreen = false;
  bool verbose = false;
  std::optional<long long> frames;      // run this many frames, then exit
  std::optional<std::uint64_t> seed;
  std::optional<std::string> prefsPath;
  bool memoryPrefs = false;
  int width = 540;
  int height = 960;
  std::optional<std::string> screenshot;  // written after the run
  int scene = 0;
  std::string assetDir;
  std::optional<std::string> record;  // write this start's replay here (app/squadgun/replay)
  std::optional<std::string> replay;  // play this replay instead of the player's input
  bool validate = false;              // `squadgun validate`: check the asset folder and exit
  std::optional<SimulateOptions> simulate;  // `squadgun simulate`: play levels with the bot and exit
};

// Parses argv. Returns an exit code to stop with (0 for --help/--version, 2 for bad options,
// after one line on stderr), or nothing to go on.
std::optional<int> parseOptions(int argc, char** argv, Options& out);

}  // namespace squadgun
