#include "platform/core/json_file.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/data_error.h"

namespace engine {

Json parseJson(const std::string& text, const std::string& source) {
  auto depthGuard = [&](int depth, Json::parse_event_t event, Json&) {
    if (depth > kMaxJsonDepth && (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
      throw DataError(source + ": nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    return true;
  };
  try {
    return Json::parse(text, depthGuard, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    throw DataError(source + ": malformed JSON: " + e.what());
  }
}

Json readJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot open file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return parseJson(buffer.str(), file.string());
}

std::string jsonPathJoin(const std::string& base, const std::string& key) { return base + "/" + key; }
std::string jsonPathJoin(const std::string& base, std::size_t index) { return base + "/" + std::to_string(index); }

}  // namespace engine
