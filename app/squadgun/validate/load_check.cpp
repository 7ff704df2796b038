#include "app/squadgun/validate/load_check.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "app/squadgun/register_types.h"
#include "app/squadgun/validate/asset_folder.h"
#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/object_builder.h"
#include "platform/core/world.h"

namespace squadgun {

namespace {

// Splits "<folder>/<file>: <json path>: <problem>" (the loader's form) into a problem. An error
// about a file outside the folder's known files stays with the file being built.
AssetProblem problemOf(const AssetFolder& folder, const std::string& built, const std::string& what) {
  const std::string prefix = folder.root.string() + "/";
  std::string rest = what;
  if (rest.starts_with(prefix)) rest = rest.substr(prefix.size());
  const std::size_t colon = rest.find(": ");
  std::error_code unreadable;
  if (colon == std::string::npos || !std::filesystem::is_regular_file(folder.root / rest.substr(0, colon), unreadable))
    return {built, "", what};
  AssetProblem p{rest.substr(0, colon), "", rest.substr(colon + 2)};
  if (p.message.starts_with("/")) {
    const std::size_t end = p.message.find(": ");
    if (end != std::string::npos) {
      p.jsonPath = p.message.substr(0, end);
      p.message = p.message.substr(end + 2);
    }
  }
  return p;
}

bool namesMissingFile(const std::string& what, const std::set<std::string>& missing) {
  return std::any_of(missing.begin(), missing.end(), [&](const std::string& file) {
    return what.find("/" + file + ": ") != std::string::npos || what.starts_with(file + ": ");
  });
}

void buildScene(engine::World& world, const std::string& file) {
  const engine::Json& doc = world.assets().json(file);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) return;  // the scene index
  engine::ObjectBuilder builder(world, world.assets().resolve(file).string());
  engine::World::LifecycleHold hold(world);
  const engine::Json& objects = doc["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i)
    builder.build(objects[i], nullptr, engine::jsonPathJoin("/objects", i), engine::ObjectHome::Scene);
  builder.finish();
}

}  // namespace

void checkLoading(AssetFolder& folder, const std::set<std::string>& missing) {
  static const bool registered = (registerAllTypes(), true);
  (void)registered;
  std::set<std::string> seen, flagged;
  for (const AssetProblem& p : folder.problems) {
    seen.insert(p.line());
    flagged.insert(p.file);
  }
  // Runs one build; a DataError becomes a problem unless it is already known. False when it threw.
  const auto attempt = [&](const std::string& file, const auto& build) {
    try {
      build();
      return true;
    } catch (const engine::DataError& e) {
      if (namesMissingFile(e.what(), missing)) return false;
      AssetProblem p = problemOf(folder, file, e.what());
      if (!flagged.contains(p.file) && seen.insert(p.line()).second) folder.problems.push_back(std::move(p));
    } catch (const std::exception& e) {
      folder.report(file, "", std::string("the loader failed unexpectedly: ") + e.what());
    }
    return false;
  };
  // The templates share one world: a template that built is reused by the ones that include it,
  // and one that failed is built (and fails) again, so no fault hides another. A scene gets a
  // world of its own. A world reads the scene index: without one nothing can be built.
  std::unique_ptr<engine::World> templates;
  if (!attempt("scenes/scenes.json", [&] { templates = std::make_unique<engine::World>(folder.root, 1); })) return;
  for (const auto& entry : folder.files) {
    const std::string& file = entry.first;  // named, not bound: lambdas capture it
    if (file.starts_with("scenes/"))
      attempt(file, [&] { buildScene(*std::make_unique<engine::World>(folder.root, 1), file); });
    else if (file.starts_with("templates/"))
      attempt(file, [&] { templates->assets().prototype(file); });
    // data assets are read by the templates that name them
  }
}

}  // namespace squadgun
