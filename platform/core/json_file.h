#pragma once
// Reading data files: JSON with comments allowed and a bounded nesting depth, so a hostile or
// broken file yields one clear DataError naming the file instead of a crash.
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

inline constexpr int kMaxJsonDepth = 64;

// Parses text; `source` names it in errors. Throws DataError.
Json parseJson(const std::string& text, const std::string& source);
// Reads and parses a file. Throws DataError naming the file when it is missing or malformed.
Json readJsonFile(const std::filesystem::path& file);

// "/a/b/0" style pointer text for error messages.
std::string jsonPathJoin(const std::string& base, const std::string& key);
std::string jsonPathJoin(const std::string& base, std::size_t index);

}  // namespace engine
