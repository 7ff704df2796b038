#pragma once
// The content validator behind `squadgun validate`: reads every data file of an asset folder and
// checks what loading a file alone does not — that it parses, that every template it names exists,
// that the gun stages ask for ever larger squads, that the gun catalogue has one gun for each
// stage, with ids counting up from 1, that every road piece fits its length with its gates and
// pickups on the lanes, and that every scene and template builds with the game's loader
// (references resolved, catalogues long enough for every level the generator reaches). Each
// problem is one line naming the file (relative to the folder) and the JSON path in it.
#include <filesystem>
#include <string>
#include <vector>

namespace squadgun {

struct AssetProblem {
  std::string file;      // relative to the asset folder
  std::string jsonPath;  // "/objects/0/template"; empty for the file as a whole
  std::string message;

  std::string line() const;  // "file /json/path: message"
};

// Throws std::invalid_argument (one line) when dir is not an asset folder at all.
std::vector<AssetProblem> validateAssets(const std::filesystem::path& dir);

}  // namespace squadgun
