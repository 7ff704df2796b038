/*
 * Picks the asset directory by looking for scenes/scenes.json in the share tree beside the running
 * executable's directory, and otherwise returns the compiled-in SQUADGUN_ASSET_DIR without probing
 * it.
 */
#include "app/squadgun/asset_location.h"

#include <system_error>

namespace squadgun {

namespace {

bool holdsAssets(const std::filesystem::path& dir) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(dir / "scenes" / "scenes.json", ignored);
}

std::filesystem::path executableDir() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path defaultAssetDir() {
  if (const std::filesystem::path exeDir = executableDir(); !exeDir.empty()) {
    // An executable at /opt/g/bin/squadgun gives exeDir /opt/g/bin, so this becomes
    // /opt/g/share/squadgun/assets.
    const std::filesystem::path installed = exeDir.parent_path() / "share" / "squadgun" / "assets";
    if (holdsAssets(installed)) return installed;
  }
  return SQUADGUN_ASSET_DIR;
}

}  // namespace squadgun
