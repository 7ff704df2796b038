#pragma once
// Drives a squadgun process through the automation protocol: one command line in, one answer out.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ProtocolSession {
 public:
  explicit ProtocolSession(const std::vector<std::string>& args);
  ~ProtocolSession();
  nlohmann::json send(const nlohmann::json& command);
  // Sends one line as it stands (it need not be valid JSON) and reads the answer.
  nlohmann::json sendLine(const std::string& line);
  // The process id of the game (for looking at it from outside).
  int pid() const { return pid_; }
  // Closes the input and waits; returns the exit status.
  int finish();

 private:
  int pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
};
