// squadgun: opens the window (or runs headless / under automation) and plays.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/squadgun/asset_location.h"
#include "app/squadgun/automation/automation_server.h"
#include "app/squadgun/build_info.h"
#include "app/squadgun/game_runtime.h"
#include "app/squadgun/options.h"
#include "app/squadgun/replay/replay_file.h"
#include "app/squadgun/replay/replay_player.h"
#include "app/squadgun/replay/state_hash.h"
#include "app/squadgun/simulate/simulate_command.h"
#include "app/squadgun/validate/asset_validator.h"
#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/diagnostics/crash_reporter.h"
#include "platform/diagnostics/diagnostics.h"
#include "platform/diagnostics/state_dir.h"
#include "platform/render/render_error.h"

namespace {

using Clock = std::chrono::steady_clock;

// printState: the final state's hash is printed, for comparing a recording with its replay.
int play(squadgun::GameRuntime& runtime, const squadgun::Options& options, bool printState) {
  const float fixedDt = 1.0f / 60.0f;
  auto last = Clock::now();
  for (long long frame = 0; !runtime.quitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    float dt = fixedDt;
    if (!runtime.headless() && !options.frames) {
      const auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    runtime.frame(dt);
    if (runtime.suspended() && !options.frames) {
      // Nothing moves while the game is away; the gap must not count as frame time on return.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = Clock::now();
    }
  }
  if (printState) std::cout << "state " << squadgun::hashText(squadgun::stateHash(runtime.world(), runtime.prefs())) << "\n";
  if (options.screenshot && !runtime.screenshot(*options.screenshot)) return 1;
  return 0;
}

// Plays --replay FILE and prints the final state's hash; 2 (after one line) for a file that cannot
// be played.
int replay(const squadgun::Options& options) {
  squadgun::Replay recorded;
  try {
    recorded = squadgun::readReplay(*options.replay, squadgun::buildDescription());
  } catch (const squadgun::ReplayError& e) {
    std::cerr << "squadgun: " << e.what() << "\n";
    return 2;
  }
  if (recorded.cutShort)
    std::cerr << "squadgun: " << *options.replay << " was cut short: playing its " << recorded.frames.size()
              << " whole frames\n";
  squadgun::GameRuntime runtime(options, &recorded);
  const long long played = squadgun::playReplay(runtime, recorded);
  std::cout << "replayed " << played << " frames\n"
            << "state " << squadgun::hashText(squadgun::stateHash(runtime.world(), runtime.prefs())) << "\n";
  if (options.screenshot && !runtime.screenshot(*options.screenshot)) return 1;
  return 0;
}

// `squadgun validate`: one line per problem on stdout; 1 when there is any, 2 when the folder is
// not an asset folder.
int validate(const squadgun::Options& options) {
  // Building the scenes and templates may warn: on standard error, so standard output stays the
  // list of problems.
  engine::installLogging(false);
  spdlog::default_logger()->set_level(spdlog::level::warn);
  try {
    const auto problems = squadgun::validateAssets(options.assetDir);
    for (const squadgun::AssetProblem& p : problems) std::cout << p.line() << "\n";
    if (problems.empty()) std::cout << options.assetDir << ": valid\n";
    return problems.empty() ? 0 : 1;
  } catch (const std::invalid_argument& e) {
    std::cerr << "squadgun: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) then fails with EFBIG like a full disk, and the
  // store keeps and retries it; by default the kernel would end the game on the spot instead.
  std::signal(SIGXFSZ, SIG_IGN);
  squadgun::Options options;
  options.assetDir = squadgun::defaultAssetDir().string();
  if (auto code = squadgun::parseOptions(argc, argv, options)) return *code;
  if (options.validate) return validate(options);
  engine::installLogging(options.verbose);
  if (options.simulate) {
    try {
      return squadgun::runSimulateCommand(options);
    } catch (const engine::DataError& e) {
      std::cerr << "squadgun: " << e.what() << "\n";
      return 1;
    }
  }
  engine::startDiagnostics(engine::defaultStateDir(), squadgun::buildDescription());
  const bool printState = options.record.has_value();
  // Every interactive start is recorded, so a bug report can carry the play that led to it. The one
  // before is kept beside it: after a crash the player starts again before reporting it.
  if (!options.record && !options.replay && !options.automation && !engine::defaultStateDir().empty()) {
    const std::filesystem::path last = engine::defaultStateDir() / "last.replay";
    std::error_code ignored;  // no earlier recording, or a folder we cannot write: nothing to keep
    std::filesystem::rename(last, engine::defaultStateDir() / "last.1.replay", ignored);
    options.record = last.string();
  }
  if (options.record) engine::setCrashRecording(*options.record);
  try {
    if (options.replay) return replay(options);
    squadgun::GameRuntime runtime(options);
    if (options.automation) return squadgun::AutomationServer(runtime).run(std::cin, std::cout);
    return play(runtime, options, printState);
  } catch (const engine::DataError& e) {
    std::cerr << "squadgun: " << e.what() << "\n";
  } catch (const engine::RenderError& e) {
    std::cerr << "squadgun: " << e.what() << "\n";
  }
  return 1;
}
