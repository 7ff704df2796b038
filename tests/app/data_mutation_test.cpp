// Random mutations of the shipped data files, one at a time on a copy of the asset folder: every
// start on a mutated copy either runs normally or stops with one clear line naming the problem,
// and the validator (on every fourth) reports instead of crashing. Nothing crashes or hangs.
// SQUADGUN_MUTATIONS sets how many (a short run by default; a long one is for a developer) and
// SQUADGUN_MUTATION_SEED which (so long runs can be split across processes).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string_view>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/squadgun/validate/asset_validator.h"
#include "tests/app/file_text.h"
#include "tests/app/run_command.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultMutations = 60;
constexpr int kValidateEvery = 4;  // the validator reads every file: slower than a start
// A start that takes longer than this hangs (a normal one takes well under a second).
constexpr const char* kStartTimeoutSeconds = "60";

using Random = std::mt19937;

std::size_t pick(Random& random, std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }

// The start of a random token made of `chars` in text, or npos.
std::size_t tokenStart(const std::string& text, Random& random, const char* chars) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::strchr(chars, text[i]) && (i == 0 || !std::strchr(chars, text[i - 1]))) starts.push_back(i);
  return starts.empty() ? std::string::npos : starts[pick(random, starts.size())];
}

void replaceToken(std::string& text, std::size_t at, const char* chars, const std::string& with) {
  std::size_t end = at;
  while (end < text.size() && std::strchr(chars, text[end])) ++end;
  text.replace(at, end - at, with);
}

struct Mutation {
  const char* name;
  std::function<void(std::string&, Random&)> apply;
};

const char* const kNumberChars = "-+.0123456789eE";
const std::vector<std::string> kNumbers = {"-1", "0", "1e400", "-1e400", "2147483648", "-2147483649", "1e-320",
                                           "0.5", "99999999", "1e9"};
const std::vector<std::string> kValues = {"null", "[]", "{}", "\"\"", "true", "\"../../../etc/passwd\"", "[[[[]]]]",
                                          "{\"ref\": \"Nowhere\"}", "{\"template\": \"templates/none.json\"}"};

const std::vector<Mutation> kMutations = {
    {"flip a bit", [](std::string& t, Random& r) { if (!t.empty()) t[pick(r, t.size())] ^= char(1 << pick(r, 8)); }},
    {"cut a span",
     [](std::string& t, Random& r) { const std::size_t at = pick(r, t.size()); t.erase(at, 1 + pick(r, 64)); }},
    {"repeat a span",
     [](std::string& t, Random& r) {
       const std::size_t at = pick(r, t.size());
       t.insert(at, t.substr(at, 1 + pick(r, 256)));
     }},
    {"cut the end", [](std::string& t, Random& r) { t.resize(pick(r, t.size())); }},
    {"another number",
     [](std::string& t, Random& r) {
       const std::size_t at = tokenStart(t, r, kNumberChars);
       if (at != std::string::npos) replaceToken(t, at, kNumberChars, kNumbers[pick(r, kNumbers.size())]);
     }},
    {"another value",
     [](std::string& t, Random& r) {
       std::vector<std::size_t> colons;
       for (std::size_t i = 0; i < t.size(); ++i)
         if (t[i] == ':') colons.push_back(i);
       if (colons.empty()) return;
       const std::size_t at = colons[pick(r, colons.size())] + 1;
       std::size_t end = at;
       while (end < t.size() && t[end] == ' ') ++end;
       // The value's first token: a string, a number, a word or one bracket.
       if (end < t.size() && t[end] == '"') end = t.find('"', end + 1) + 1;
       else while (end < t.size() && !std::strchr(",}]\n", t[end])) ++end;
       if (end == 0 || end > t.size()) end = t.size();
       t.replace(at, end - at, " " + kValues[pick(r, kValues.size())]);
     }},
    {"swap two strings",
     [](std::string& t, Random& r) {
       std::vector<std::pair<std::size_t, std::size_t>> strings;  // start, length (quotes included)
       for (std::size_t i = t.find('"'); i != std::string::npos;) {
         const std::size_t end = t.find('"', i + 1);
         if (end == std::string::npos) break;
         strings.push_back({i, end - i + 1});
         i = t.find('"', end + 1);
       }
       if (strings.size() < 2) return;
       const auto a = strings[pick(r, strings.size())], b = strings[pick(r, strings.size())];
       t.replace(a.first, a.second, t.substr(b.first, b.second));
     }},
};

// The error is the one line of its kind and the last; a template is built when the start first
// takes it, so the start may have logged its progress (info lines) before.
bool endsWithOneClearLine(const std::string& out) {
  if (out.empty() || out.back() != '\n') return false;
  const std::size_t last = out.rfind('\n', out.size() - 2) + 1;  // 0 when there is one line
  if (!std::string_view(out).substr(last).starts_with("squadgun: ")) return false;
  for (std::size_t at = 0; at < last; at = out.find('\n', at) + 1)
    if (!std::string_view(out).substr(at).starts_with("info: ")) return false;
  return true;
}

TEST(DataMutation, EveryMutatedStartRunsOrStopsWithOneClearLine) {
  int mutations = kDefaultMutations;
  if (const char* n = std::getenv("SQUADGUN_MUTATIONS")) mutations = std::max(1, std::atoi(n));
  const fs::path assets = fs::temp_directory_path() / ("sg_mutation_" + std::to_string(getpid())) / "assets";
  fs::remove_all(assets.parent_path());
  fs::create_directories(assets.parent_path());
  fs::copy(SQUADGUN_ASSET_DIR, assets, fs::copy_options::recursive);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(assets))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GT(files.size(), 50u);

  const char* seed = std::getenv("SQUADGUN_MUTATION_SEED");
  Random random(seed ? std::uint32_t(std::strtoul(seed, nullptr, 10)) : 2026u);
  int stopped = 0;
  for (int i = 0; i < mutations; ++i) {
    const fs::path& file = files[pick(random, files.size())];
    const Mutation& m = kMutations[pick(random, kMutations.size())];
    const std::string original = readAll(file);
    std::string text = original;
    m.apply(text, random);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    const std::string what = std::to_string(i) + ": " + m.name + " in " + fs::relative(file, assets).string();

    const CommandResult r = runCommand({"timeout", kStartTimeoutSeconds, SQUADGUN_EXE, "--headless", "--memory-prefs",
                                        "--frames", "3", "--assets", assets.string()},
                                       {{"SDL_AUDIODRIVER", "dummy"}});
    if (r.status == 1) ++stopped;
    const bool ok = r.status == 0 || (r.status == 1 && endsWithOneClearLine(r.output));
    if (!ok) {
      const fs::path kept = fs::temp_directory_path() / ("sg_mutation_" + std::to_string(i) + ".json");
      std::ofstream(kept, std::ios::binary) << text;
      ADD_FAILURE() << what << " (kept as " << kept << "): status " << r.status << "\n" << r.output;
    }
    if (i % kValidateEvery == 0) {
      try {
        squadgun::validateAssets(assets);
      } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": the validator threw " << e.what();
      }
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  }
  EXPECT_GT(stopped, 0) << "some mutations must stop the start, or the files mutated are never read";
  fs::remove_all(assets.parent_path());
}

}  // namespace
