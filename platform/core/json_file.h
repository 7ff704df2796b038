#pragma once
// Reading data files: JSON with comments allowed and a bounded nesting depth, so a hostile or
// broken file yields one clear DataError naming the file instead of a crash.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

inline constexpr int kMaxJsonDepth = 64;
// The largest data file read; the biggest of the game's own is a few kilobytes.
inline constexpr std::size_t kMaxJsonFileBytes = 8u << 20;

// What parseJsonText reports: where in the document (a JSON path such as "/a/0", empty for the
// text as a whole) and what is wrong (a syntax error with its line and column, a number beyond the
// range of a double, nesting too deep).
class JsonTextError : public std::runtime_error {
 public:
  JsonTextError(std::string jsonPath, std::string problem);
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string jsonPath_;
  std::string problem_;
};

// Parses text with comments allowed and at most maxDepth levels of nesting. Throws JsonTextError.
Json parseJsonText(std::string_view text, int maxDepth);
// Parses text; `source` names it in errors. Throws DataError.
Json parseJson(const std::string& text, const std::string& source);
// Reads and parses a file. Throws DataError naming the file when it is missing, larger than
// kMaxJsonFileBytes or malformed.
Json readJsonFile(const std::filesystem::path& file);

// "/a/b/0" style pointer text for error messages.
std::string jsonPathJoin(const std::string& base, const std::string& key);
std::string jsonPathJoin(const std::string& base, std::size_t index);

}  // namespace engine
