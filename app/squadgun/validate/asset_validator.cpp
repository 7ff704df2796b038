/*
 * Loads every JSON file of an asset folder into one map, then runs the checks over that map, each
 * adding to a shared list of problems. Content faults are collected rather than thrown, so one
 * pass reports them together. Reading must come first, since a file that fails to parse is left
 * out of the map and later checks do not see its contents. The template check must also precede
 * the loading check, which receives the set of missing templates it fills.
 */
#include "app/squadgun/validate/asset_validator.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "app/squadgun/validate/asset_folder.h"
#include "app/squadgun/validate/load_check.h"
#include "app/squadgun/validate/piece_check.h"
#include "platform/core/data_error.h"

namespace squadgun {

namespace fs = std::filesystem;

namespace {

// The gun stages, in the order the squad grows through them (their files are numbered).
constexpr const char* kGunStages = "templates/player/guns";
// The gun catalogue: gun id N is the Nth gun stage.
constexpr const char* kGunCatalogue = "data/gun_data.json";

using Folder = AssetFolder;

// Forward slashes on every platform let these names match the template strings and the path
// constants above.
std::string relativeName(const fs::path& root, const fs::path& file) { return fs::relative(file, root).generic_string(); }

void readAll(Folder& f) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(f.root))
    if (entry.is_regular_file() && entry.path().extension() == ".json") found.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the parse problems come out in the same
  // order each time.
  std::sort(found.begin(), found.end());
  for (const fs::path& file : found) {
    const std::string name = relativeName(f.root, file);
    try {
      f.files.emplace(name, engine::readJsonFile(file));
    } catch (const engine::DataError& e) {
      std::string why = e.what();
      // The problem already carries the relative name, so a leading full path and its ": " are cut
      // from the message; other messages stay whole.
      if (why.starts_with(file.string() + ": ")) why = why.substr(file.string().size() + 2);
      f.problems.push_back({name, "", why});
    }
  }
}

// Every "template" string anywhere in a file names a file of the folder; the ones that do not go
// to `missing`.
void checkTemplates(Folder& f, const std::string& file, const engine::Json& j, const std::string& path,
                    std::set<std::string>& missing) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      const std::string at = engine::jsonPathJoin(path, key);
      if (key == "template" && value.is_string()) {
        const std::string target = value.get<std::string>();
        std::error_code unreadable;  // a name the system refuses is a missing template, not a throw
        // The map answers for files that parsed. The disk test catches a file that exists but did
        // not parse, which would otherwise be reported a second time as missing.
        if (!f.files.contains(target) && !fs::is_regular_file(f.root / target, unreadable)) {
          f.problems.push_back({file, at, "template \"" + target + "\" does not exist"});
          missing.insert(target);
        }
      } else {
        // Also reached when "template" holds something other than a string, so an object under
        // that key is still searched.
        checkTemplates(f, file, value, at, missing);
      }
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i) checkTemplates(f, file, j[i], engine::jsonPathJoin(path, i), missing);
  }
}

// Finds the first "requiredStickman" field in a gun stage, with its JSON path.
bool findRequired(const engine::Json& j, const std::string& path, int& value, std::string& at) {
  // Searches depth first and stops at the first integer match, building the path on the way down.
  // When nothing is found, value and at keep what the caller put in them.
  if (j.is_object()) {
    for (const auto& [key, v] : j.items()) {
      const std::string here = engine::jsonPathJoin(path, key);
      if (key == "requiredStickman" && v.is_number_integer()) {
        value = v.get<int>();
        at = here;
        return true;
      }
      if (findRequired(v, here, value, at)) return true;
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      if (findRequired(j[i], engine::jsonPathJoin(path, i), value, at)) return true;
  }
  return false;
}

void checkGunStages(Folder& f) {
  const std::string prefix = std::string(kGunStages) + "/";
  std::string previousFile;
  int previous = 0;
  // Names compare as text, so a 10 would sort before a 2; the numbers in the file names need equal
  // width for this to be the stages' order.
  for (const auto& [file, j] : f.files) {  // sorted by name: the stages' order
    if (!file.starts_with(prefix)) continue;
    int required = 0;
    std::string at;
    if (!findRequired(j, "", required, at)) {
      f.problems.push_back({file, "", "a gun stage without \"requiredStickman\""});
      // The previous stage is kept, so the next one is compared with the last stage that had a
      // number.
      continue;
    }
    // An empty previousFile marks the first stage, which may ask for any number. Equal values are
    // a problem too.
    if (!previousFile.empty() && required <= previous)
      f.problems.push_back({file, at,
                            "requiredStickman " + std::to_string(required) + " does not rise above " +
                                std::to_string(previous) + " of " + previousFile});
    previousFile = file;
    // Updated even after a problem: with 10, 8, 9 only the 8 is reported, since 9 is compared with
    // 8.
    previous = required;
  }
}

int countGunStages(const Folder& f) {
  const std::string prefix = std::string(kGunStages) + "/";
  // Counts parsed files only, so a stage that could not be read is absent from the total.
  return int(std::count_if(f.files.begin(), f.files.end(), [&](const auto& file) { return file.first.starts_with(prefix); }));
}

// Every gun the catalogue offers has its stage, in id order, and every stage is offered.
void checkGunCatalogue(Folder& f) {
  const auto found = f.files.find(kGunCatalogue);
  if (found == f.files.end()) {
    if (!fs::exists(f.root / kGunCatalogue)) f.problems.push_back({kGunCatalogue, "", "missing"});
    return;  // unreadable: already reported
  }
  // Calling value() on anything but an object throws, hence the test first. A missing list becomes
  // null and fails the array test below.
  const engine::Json& guns = found->second.is_object() ? found->second.value("gunInfos", engine::Json()) : engine::Json();
  if (!guns.is_array()) {
    f.problems.push_back({kGunCatalogue, "/gunInfos", "expected the list of guns"});
    return;
  }
  for (std::size_t i = 0; i < guns.size(); ++i) {
    const engine::Json& id = guns[i].is_object() ? guns[i].value("id", engine::Json()) : engine::Json();
    // The type is tested before the number is read, because get throws on a string or null. The
    // entry at index 2 must have id 3, so gaps, duplicates and swapped entries all show up here.
    if (!id.is_number_integer() || id.get<long long>() != static_cast<long long>(i) + 1)
      f.problems.push_back({kGunCatalogue, engine::jsonPathJoin(engine::jsonPathJoin("/gunInfos", i), "id"),
                            "expected id " + std::to_string(i + 1) + " (ids count up from 1, one for each gun stage)"});
  }
  const int stages = countGunStages(f);
  // Correct ids alone do not prove a match: 5 guns numbered 1 to 5 beside 6 stages pass the loop
  // and are caught here.
  if (int(guns.size()) != stages)
    f.problems.push_back({kGunCatalogue, "/gunInfos",
                          std::to_string(guns.size()) + " guns for " + std::to_string(stages) + " gun stages in " +
                              kGunStages + "/"});
}

}  // namespace

// An empty path drops its space as well, giving "file: message".
std::string AssetProblem::line() const { return file + (jsonPath.empty() ? "" : " " + jsonPath) + ": " + message; }

std::vector<AssetProblem> validateAssets(const fs::path& dir) {
  // A wrong folder is refused before anything is read, instead of yielding a long list of
  // problems.
  for (const char* needed : {"scenes", "data", "templates"})
    if (!fs::is_directory(dir / needed))
      throw std::invalid_argument(dir.string() + ": not an asset folder (it has no " + needed + "/)");
  Folder f{dir, {}, {}};
  readAll(f);
  std::set<std::string> missing;
  // One set gathers the missing names across all files, so a template named in several places is
  // reported at each but stored once.
  for (const auto& [file, j] : f.files) checkTemplates(f, file, j, "", missing);
  checkGunStages(f);
  checkGunCatalogue(f);
  checkPieces(f);
  checkLoading(f, missing);
  return f.problems;
}

}  // namespace squadgun
