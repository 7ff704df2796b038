/*
 * Tracks a place in a data file while a reader descends into it: each child() returns a new
 * location one step deeper, and fail() throws an error carrying that place.
 */
#include "platform/audio/sound_data_error.h"

namespace engine {
namespace {

std::string describe(const std::string& file, const std::string& jsonPath, const std::string& problem) {
  if (jsonPath.empty()) return file + ": " + problem;
  return file + ": " + jsonPath + ": " + problem;
}

// JSON pointer escaping: "~" becomes "~0" and "/" becomes "~1".
std::string escapePointerToken(std::string_view key) {
  // Escaped in a single pass, so an added "~" is not escaped again: "a~/b" becomes "a~0~1b".
  std::string token;
  for (char c : key) {
    if (c == '~') token += "~0";
    else if (c == '/') token += "~1";
    else token += c;
  }
  return token;
}

}  // namespace

// The base is initialised first, so describe() reads the strings before they are moved into the
// members.
SoundDataError::SoundDataError(std::string file, std::string jsonPath, std::string problem)
    : DataError(describe(file, jsonPath, problem)),
      file_(std::move(file)),
      jsonPath_(std::move(jsonPath)),
      problem_(std::move(problem)) {}

SoundDataLocation SoundDataLocation::child(std::string_view key) const {
  return {file, jsonPath + "/" + escapePointerToken(key)};
}

SoundDataLocation SoundDataLocation::child(std::size_t index) const {
  return {file, jsonPath + "/" + std::to_string(index)};
}

void SoundDataLocation::fail(std::string problem) const { throw SoundDataError(file, jsonPath, std::move(problem)); }

}  // namespace engine
