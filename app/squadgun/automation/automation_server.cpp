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

namespace {

// The longest command line taken whole: far beyond any real command (the longest carry a path or
// a stored text), small enough that a runaway writer cannot exhaust memory through one line.
constexpr std::size_t kMaxLineBytes = std::size_t(1) << 20;

// Reads one line into `line`, keeping at most kMaxLineBytes of it and skipping the rest up to its
// end. Answers false at the end of the input with nothing read; `tooLong` tells a cut line.
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (line.size() < kMaxLineBytes)
      line.push_back(char(c));
    else
      tooLong = true;
  }
}

}  // namespace

int AutomationServer::run(std::istream& in, std::ostream& out) {
  std::string line;
  bool tooLong = false;
  while (!finished_ && readLine(in, line, tooLong)) {
    if (!tooLong && line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Json reply = tooLong ? Json{{"ok", false}, {"error", "line longer than " + std::to_string(kMaxLineBytes) +
                                                                   " bytes; nothing was done"}}
                               : answer(line);
    out << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out.flush();
  }
  return 0;
}

}  // namespace squadgun
