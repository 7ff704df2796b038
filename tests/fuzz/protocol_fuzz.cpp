// Lines of the automation protocol, answered by one headless game that lives across inputs (as a
// tester's session does). Each input is up to 16 lines. Commands whose cost is the point of them
// (steps of more than a few frames, screenshots) and quit are left out, so every input stays quick.
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/squadgun/automation/automation_server.h"
#include "app/squadgun/game_runtime.h"
#include "tests/fuzz/fuzz_world.h"

namespace {

squadgun::Options headlessOptions() {
  squadgun::Options options;
  options.headless = true;
  options.automation = true;
  options.memoryPrefs = true;
  options.seed = 1;
  options.assetDir = SQUADGUN_ASSET_DIR;
  return options;
}

squadgun::AutomationServer& server() {
  static squadgun::GameRuntime runtime(headlessOptions());
  static squadgun::AutomationServer instance(runtime);
  return instance;
}

bool quick(const std::string& line) {
  const nlohmann::json command = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string()) return true;
  const std::string name = command["cmd"].get<std::string>();
  if (name == "quit" || name == "screenshot") return false;
  if (name != "step" || !command.contains("frames")) return true;
  const auto& frames = command["frames"];
  return !frames.is_number() || frames.get<double>() <= 5;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream lines(fuzz::text(data, size));
  std::string line;
  for (int n = 0; n < 16 && std::getline(lines, line); ++n)
    if (quick(line)) server().answer(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return 0;
}
