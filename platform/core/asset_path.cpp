#include "platform/core/asset_path.h"

#include <string>
#include <system_error>

#include "platform/core/data_error.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// True when `path` is `root` or lies below it (both already canonical).
bool within(const fs::path& root, const fs::path& path) {
  auto r = root.begin(), p = path.begin();
  for (; r != root.end(); ++r, ++p)
    if (p == path.end() || *r != *p) return false;
  return true;
}

// The folder's canonical form, made once for the folder last asked about (the same one, nearly
// always): resolving it touches every part of its path, and the folder does not move while the
// game reads from it.
const fs::path& canonicalRoot(const fs::path& root, std::error_code& ec) {
  thread_local fs::path asked, canonical;
  if (!canonical.empty() && asked == root) return canonical;
  canonical = fs::weakly_canonical(root, ec);
  asked = ec ? fs::path() : root;
  return canonical;
}

}  // namespace

fs::path assetPathInside(const fs::path& root, std::string_view relative) {
  const fs::path rel{std::string(relative)};
  const std::string named(relative);
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
    throw DataError(named + ": asset paths are relative to the asset folder");
  for (const auto& part : rel)
    if (part == "..") throw DataError(named + ": asset paths may not leave the asset folder");
  const fs::path full = root / rel;
  std::error_code ec;
  const fs::path& realRoot = canonicalRoot(root, ec);
  const fs::path real = ec ? fs::path() : fs::weakly_canonical(full, ec);
  if (ec) throw DataError(named + ": cannot resolve the path: " + ec.message());
  if (!within(realRoot, real))
    throw DataError(named + ": leads outside the asset folder (through a symbolic link)");
  return full;
}

}  // namespace engine
