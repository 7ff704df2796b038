#include "platform/core/json_file.h"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/data_error.h"

namespace engine {

namespace {

// The library's messages start with "[json.exception.parse_error.101] "; the rest is the problem.
std::string withoutLibraryPrefix(const char* what) {
  std::string_view message = what;
  if (auto end = message.find("] "); message.rfind("[json.exception.", 0) == 0 && end != std::string_view::npos)
    message.remove_prefix(end + 2);
  return std::string(message);
}

// Builds the document as the library's own DOM builder does, and on the way bounds the nesting
// and keeps the JSON path of the value being read, so an error inside a value (a number out of
// range) can say where it is. (The library's callback parser would do the first but rescans every
// array on each element it closes: quadratic, minutes for an array of a million objects.)
class CheckedDomBuilder {
 public:
  CheckedDomBuilder(Json& root, int maxDepth) : dom_(root, /*allow_exceptions=*/true), maxDepth_(maxDepth) {}

  bool null() { return done(dom_.null()); }
  bool boolean(bool v) { return done(dom_.boolean(v)); }
  bool number_integer(Json::number_integer_t v) { return done(dom_.number_integer(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return done(dom_.number_unsigned(v)); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return done(dom_.number_float(v, s)); }
  bool string(Json::string_t& v) { return done(dom_.string(v)); }
  bool binary(Json::binary_t& v) { return done(dom_.binary(v)); }
  bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
  bool key(Json::string_t& k) {
    frames_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() { return close(dom_.end_object()); }
  bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
  bool end_array() { return close(dom_.end_array()); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // A number beyond the range of a double ("1e400") is refused where it stands.
    if (dynamic_cast<const Json::out_of_range*>(&e)) throw JsonTextError(path(), withoutLibraryPrefix(e.what()));
    throw JsonTextError("", "malformed JSON: " + withoutLibraryPrefix(e.what()));
  }

 private:
  struct Frame {
    bool array;
    std::size_t index;
    std::string key;
  };
  bool open(bool array) {
    if (int(frames_.size()) > maxDepth_)
      throw JsonTextError(path(), "nesting deeper than " + std::to_string(maxDepth_) + " levels");
    frames_.push_back({array, 0, {}});
    return true;
  }
  bool close(bool ok) {
    frames_.pop_back();
    return done(ok);
  }
  // A value is complete: in an array, the next one has the next index.
  bool done(bool ok) {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return ok;
  }
  std::string path() const {
    std::string out;
    for (const Frame& f : frames_) out += f.array ? jsonPathJoin("", f.index) : jsonPathJoin("", f.key);
    return out;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  int maxDepth_;
  std::vector<Frame> frames_;
};

}  // namespace

JsonTextError::JsonTextError(std::string jsonPath, std::string problem)
    : std::runtime_error(jsonPath.empty() ? problem : jsonPath + ": " + problem),
      jsonPath_(std::move(jsonPath)),
      problem_(std::move(problem)) {}

Json parseJsonText(std::string_view text, int maxDepth) {
  Json root;
  CheckedDomBuilder builder(root, maxDepth);
  Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  return root;
}

Json parseJson(const std::string& text, const std::string& source) {
  try {
    return parseJsonText(text, kMaxJsonDepth);
  } catch (const JsonTextError& e) {
    throw DataError(source + ": " + e.what());
  }
}

Json readJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot open file");
  // Read in pieces up to the limit, so not even an endless special file can hold loading up.
  std::string text;
  char piece[64 * 1024];
  while (text.size() <= kMaxJsonFileBytes && in.read(piece, sizeof piece).gcount() > 0)
    text.append(piece, std::size_t(in.gcount()));
  if (text.size() > kMaxJsonFileBytes)
    throw DataError(file.string() + ": larger than " + std::to_string(kMaxJsonFileBytes >> 20) + " MiB");
  return parseJson(text, file.string());
}

std::string jsonPathJoin(const std::string& base, const std::string& key) { return base + "/" + key; }
std::string jsonPathJoin(const std::string& base, std::size_t index) { return base + "/" + std::to_string(index); }

}  // namespace engine
