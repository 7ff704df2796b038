#pragma once
// Data names files inside the asset folder only. assetPathInside is the one check every reader of
// a named asset goes through: absolute paths, ".." parts and paths that leave the folder through a
// symbolic link are refused (a link that stays inside the folder is fine).
#include <filesystem>
#include <string_view>

namespace engine {

// The file `relative` names inside `root`. Throws DataError naming the path and why it is refused.
std::filesystem::path assetPathInside(const std::filesystem::path& root, std::string_view relative);

}  // namespace engine
