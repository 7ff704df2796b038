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
  // Closes the input and waits; returns the exit status.
  int finish();

 private:
  int pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
};
