#pragma once
// Sprites are SVG files rasterised at load to the size they are shown at.
#include <filesystem>
#include <string>

#include "platform/render/image.h"

namespace engine {

struct SvgResult {
  Image image;
  std::string error;  // empty on success; otherwise one line naming the file
  bool ok() const { return error.empty(); }
};

// Draws the whole SVG document scaled to fill widthPx × heightPx.
SvgResult rasteriseSvg(const std::filesystem::path& path, int widthPx, int heightPx);

}  // namespace engine
