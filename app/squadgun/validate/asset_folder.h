#pragma once
// What the validator's checks share: the asset folder, every data file it holds (parsed) and the
// problems found so far.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/squadgun/validate/asset_validator.h"
#include "platform/core/json_file.h"

namespace squadgun {

struct AssetFolder {
  std::filesystem::path root;
  std::map<std::string, engine::Json> files;  // relative path → parsed contents (files that parse)
  std::vector<AssetProblem> problems;

  void report(const std::string& file, const std::string& jsonPath, const std::string& message) {
    problems.push_back({file, jsonPath, message});
  }
  // The parsed file, or nullptr when it is missing or did not parse (reported already).
  const engine::Json* find(const std::string& file) const {
    const auto it = files.find(file);
    return it == files.end() ? nullptr : &it->second;
  }
};

}  // namespace squadgun
