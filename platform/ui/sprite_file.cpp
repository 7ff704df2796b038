/*
 * Reads an SVG's readability and aspect ratio through librsvg and remembers the answer per
 * normalised path. Failures are remembered too, so a file that appears later is not noticed.
 */
#include "platform/ui/sprite_file.h"

#include <librsvg/rsvg.h>

#include <map>

namespace engine {

namespace {

SpriteFileInfo readSpriteFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {false, 1.0f, "no such file"};
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (!handle) {
    // The message is copied into info before the GError that owns it is freed.
    SpriteFileInfo info{false, 1.0f, error ? error->message : "unreadable"};
    if (error) g_error_free(error);
    return info;
  }
  SpriteFileInfo info{true, 1.0f, {}};
  double width = 0, height = 0;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0) {
    // An intrinsic size of 120 by 60 gives 2; without a usable size the viewBox decides, and
    // failing that the aspect stays 1.
    info.aspect = float(width / height);
  } else {
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) info.aspect = float(viewBox.width / viewBox.height);
  }
  g_object_unref(handle);
  return info;
}

}  // namespace

const SpriteFileInfo& inspectSpriteFile(const std::filesystem::path& path) {
  // Main thread only, like everything that draws.
  static std::map<std::filesystem::path, SpriteFileInfo> known;
  const std::filesystem::path key = path.lexically_normal();
  auto it = known.find(key);
  if (it == known.end()) it = known.emplace(key, readSpriteFile(key)).first;
  // References into a std::map survive later insertions, so callers may keep this one.
  return it->second;
}

}  // namespace engine
