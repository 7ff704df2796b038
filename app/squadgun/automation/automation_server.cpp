#include "app/squadgun/automation/automation_server.h"

#include <iostream>

#include <spdlog/spdlog.h>

#include "app/squadgun/automation/commands.h"
#include "platform/core/data_error.h"
#include "platform/core/json_file.h"

namespace squadgun {

std::string requiredString(const Json& command, const char* name) {
  if (!command.contains(name) || !command[name].is_string())
    throw CommandError(std::string("missing string \"") + name + "\"");
  return command[name].get<std::string>();
}

AutomationServer::AutomationServer(GameRuntime& runtime) : runtime_(runtime) { addCommands(); }

void AutomationServer::addCommands() {
  CommandSet set{handlers_, runtime_, finished_};
  addSessionCommands(set);
  addObjectCommands(set);
  addStoreCommands(set);
  addInputCommands(set);
}

Json AutomationServer::answer(const std::string& line) {
  Json command;
  try {
    command = engine::parseJson(line, "command");
  } catch (const engine::DataError& e) {
    return {{"ok", false}, {"error", e.what()}};
  }
  if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string())
    return {{"ok", false}, {"error", "a command is a JSON object with a string \"cmd\""}};
  const std::string name = command["cmd"].get<std::string>();
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return {{"ok", false}, {"error", "unknown command \"" + name + "\""}};
  try {
    Json reply = it->second(command);
    if (!reply.is_object()) reply = Json::object();
    reply["ok"] = true;
    return reply;
  } catch (const CommandError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const engine::DataError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const engine::ArgumentError& e) {
    return {{"ok", false}, {"error", e.what()}};
  } catch (const std::exception& e) {
    spdlog::error("[Automation] {} failed: {}", name, e.what());
    return {{"ok", false}, {"error", name + " failed: " + e.what()}};
  }
}

int AutomationServer::run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!finished_ && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out.flush();
  }
  return 0;
}

}  // namespace squadgun
