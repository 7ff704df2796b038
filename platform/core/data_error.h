#pragma once
// DataError: bad content in a data file or a bad value handed to reflection (from data or from the
// automation protocol). Its message is one line: "<file>: <json path>: <problem>", or the problem
// alone when no file is involved.
#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when a call by name gets arguments that do not fit the method.
class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
