// squadgun: opens the window (or runs headless / under automation) and plays.
#include <chrono>
#include <iostream>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/squadgun/asset_location.h"
#include "app/squadgun/automation/automation_server.h"
#include "app/squadgun/build_info.h"
#include "app/squadgun/game_runtime.h"
#include "app/squadgun/options.h"
#include "platform/core/data_error.h"
#include "platform/core/log.h"
#include "platform/diagnostics/diagnostics.h"
#include "platform/diagnostics/state_dir.h"
#include "platform/render/render_error.h"

namespace {

using Clock = std::chrono::steady_clock;

int play(squadgun::GameRuntime& runtime, const squadgun::Options& options) {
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
  if (options.screenshot && !runtime.screenshot(*options.screenshot)) return 1;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  squadgun::Options options;
  options.assetDir = squadgun::defaultAssetDir().string();
  if (auto code = squadgun::parseOptions(argc, argv, options)) return *code;
  engine::installLogging(options.verbose);
  engine::startDiagnostics(engine::defaultStateDir(), squadgun::buildDescription());
  try {
    squadgun::GameRuntime runtime(options);
    if (options.automation) return squadgun::AutomationServer(runtime).run(std::cin, std::cout);
    return play(runtime, options);
  } catch (const engine::DataError& e) {
    std::cerr << "squadgun: " << e.what() << "\n";
  } catch (const engine::RenderError& e) {
    std::cerr << "squadgun: " << e.what() << "\n";
  }
  return 1;
}
