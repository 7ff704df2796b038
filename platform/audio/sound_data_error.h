#pragma once
// The one error a broken sound data file raises: which file, where in it (a JSON pointer such as
// "/coin/duration", empty for the file as a whole) and what is wrong. It is a DataError, so the app
// reports it as the one line every other broken data file gives.
#include <string>
#include <string_view>

#include "platform/core/data_error.h"

namespace engine {

class SoundDataError : public DataError {
 public:
  SoundDataError(std::string file, std::string jsonPath, std::string problem);

  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string jsonPath_;
  std::string problem_;
};

// A place in a sound data file, from which errors are raised.
struct SoundDataLocation {
  std::string file;
  std::string jsonPath;

  SoundDataLocation child(std::string_view key) const;
  SoundDataLocation child(std::size_t index) const;
  [[noreturn]] void fail(std::string problem) const;
};

}  // namespace engine
