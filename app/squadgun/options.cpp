/*
 * Turns argv into Options with CLI11. Options are first bound to fields, the parse then writes
 * into those fields, and checks that span several options or need the parsed text follow. An empty
 * result lets the caller go on; an exit code means stop, and out may by then be partly filled.
 */
#include "app/squadgun/options.h"

#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/squadgun/build_info.h"

namespace squadgun {

// Whatever out holds on entry is the default for an option not given, which is why main sets
// assetDir beforehand.
std::optional<int> parseOptions(int argc, char** argv, Options& out) {
  CLI::App app{"squadgun: a squad of stickmen drawn as a gun runs, counts and shoots."};
  app.set_version_flag("--version", "squadgun " + buildDescription());
  std::string size;
  app.add_flag("--headless", out.headless, "No window and no GPU: fixed frame time, nothing drawn");
  app.add_flag("--automation", out.automation, "Answer JSON commands on standard input (one per line)");
  app.add_flag("--offscreen", out.offscreen, "Draw without a display (for screenshots)");
  app.add_flag("--verbose", out.verbose, "Log debug lines too");
  app.add_option("--frames", out.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", out.seed, "Seed of the random source (default: from the clock)");
  auto* prefs = app.add_option("--prefs", out.prefsPath, "Preference store file");
  app.add_flag("--memory-prefs", out.memoryPrefs, "Keep preferences in memory only")->excludes(prefs);
  app.add_option("--size", size, "Window size WxH (default 540x960)");
  app.add_option("--screenshot", out.screenshot, "Write a PNG of the last frame to this path");
  app.add_option("--scene", out.scene, "Scene index to start in")->check(CLI::NonNegativeNumber);
  app.add_option("--assets", out.assetDir, "Asset folder (default: the built-in one)");
  auto* record = app.add_option("--record", out.record, "Record this start (seed, build, every input event) to FILE");
  auto* replay = app.add_option("--replay", out.replay, "Play FILE back and print the hash of the final state");
  // The names are looked up among options already added, so this must come after --automation and
  // --frames.
  replay->excludes(record)->excludes("--automation")->excludes("--frames");
  auto* validate = app.add_subcommand("validate", "Check every data file of the asset folder and exit");
  // Declared again because options after the subcommand's name are matched against the subcommand,
  // as in "validate --assets DIR"; both declarations write the same field.
  validate->add_option("--assets", out.assetDir, "Asset folder (default: the built-in one)");
  SimulateOptions simulation;
  auto* simulate = app.add_subcommand("simulate", "Let a bot play levels headless and write runs.csv and report.html");
  // The field starts at 0, outside the range, but required() refuses a simulate without --levels.
  simulate->add_option("--levels", simulation.levels, "Levels each player clears (1 to " + std::to_string(kMaxSimulatedLevels) + ")")
      ->required()
      ->check(CLI::Range(1, kMaxSimulatedLevels));
  simulate->add_option("--runs", simulation.runs, "Players, each from a fresh store (1 to " + std::to_string(kMaxSimulatedRuns) + ")")
      ->check(CLI::Range(1, kMaxSimulatedRuns));
  simulate->add_option("--seed", simulation.seed, "Seed of the first player (default 1)");
  simulate->add_option("--out", simulation.out, "Folder for runs.csv and report.html (default: simulation)");
  simulate->add_option("--assets", out.assetDir, "Asset folder (default: the built-in one)");
  try {
    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // come first; after it, --help would print an error and return 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "squadgun: " << e.what() << " (see --help)\n";
    return 2;
  }
  out.validate = validate->parsed();
  if (simulate->parsed()) out.simulate = simulation;
  if (!size.empty()) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion catches trailing text: "540x960" yields 3, "540x960p" yields 4 and
    // "540x" yields 2, so only the first passes. headerFrom holds a replay to the same limits of
    // 64 and 8192.
    if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 64 ||
        h < 64 || w > 8192 || h > 8192) {
      std::cerr << "squadgun: --size: expected WxH between 64 and 8192, got \"" << size << "\"\n";
      return 2;
    }
    out.width = w;
    out.height = h;
  }
  // Must run before the screenshot check: --automation with --screenshot becomes headless here and
  // is then refused, while adding --offscreen lets it through.
  if (out.automation && !out.headless && !out.offscreen) out.headless = true;
  if (out.screenshot && out.headless) {
    std::cerr << "squadgun: --screenshot needs a drawn frame: use it without --headless\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace squadgun
