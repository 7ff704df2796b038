#pragma once
// Runs a program to its end, as a shell would but without one (arguments pass as they are, spaces
// and all), and hands back its exit status and what it wrote on standard output and error.
#include <string>
#include <utility>
#include <vector>

struct CommandResult {
  int status = -1;  // the exit code, or 128 + the signal that ended it
  std::string output;  // standard output and standard error, interleaved
};

// env: variables set (or, with an empty value, removed) for the child only.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::pair<std::string, std::string>>& env = {});

// True when an executable of that name is on PATH.
bool onPath(const std::string& program);
