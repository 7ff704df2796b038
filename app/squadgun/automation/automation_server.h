#pragma once
// The automation protocol (docs/automation.md): one JSON command per line on standard input, one
// JSON answer per line on standard output. Time moves only on "step". A command that makes no
// sense answers {"ok": false, "error": "..."} and the process goes on.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace squadgun {

class GameRuntime;
using Json = nlohmann::json;

// Thrown by command handlers for a command that cannot be carried out; becomes ok:false.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class AutomationServer {
 public:
  using Handler = std::function<Json(const Json& command)>;

  explicit AutomationServer(GameRuntime& runtime);
  // Reads commands until "quit" or the end of input; returns the exit status.
  int run(std::istream& in, std::ostream& out);
  // Answers one command line (exposed for tests).
  Json answer(const std::string& line);
  bool finished() const { return finished_; }
  // Whether `name` is one of the protocol's commands.
  bool hasCommand(const std::string& name) const { return handlers_.contains(name); }

 private:
  void addCommands();
  GameRuntime& runtime_;
  std::map<std::string, Handler> handlers_;
  bool finished_ = false;
};

// Reads an optional member of the command with a default, or throws CommandError naming it.
template <class T>
T argument(const Json& command, const char* name, T fallback) {
  if (!command.contains(name) || command[name].is_null()) return fallback;
  try {
    return command[name].get<T>();
  } catch (const Json::exception&) {
    throw CommandError(std::string("bad \"") + name + "\": " + command[name].dump());
  }
}
std::string requiredString(const Json& command, const char* name);

}  // namespace squadgun
