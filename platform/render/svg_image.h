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

// What an SVG file says about itself before it is drawn: whether it reads as a document and its
// intrinsic aspect ratio.
struct SvgFileInfo {
  bool readable = false;
  float aspect = 1.0f;  // width ÷ height; 1 when the document gives no size
  std::string error;    // why it cannot be read
};

SvgFileInfo inspectSvg(const std::filesystem::path& path);

}  // namespace engine
