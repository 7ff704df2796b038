#pragma once
// What a sprite file says about itself before it is drawn: whether it reads as an SVG document and
// its intrinsic aspect ratio. Read once per file and remembered, also headless, so a missing or
// broken sprite is reported where nothing is rasterised.
#include <filesystem>
#include <string>

namespace engine {

struct SpriteFileInfo {
  bool readable = false;
  float aspect = 1.0f;  // width ÷ height; 1 when the document gives no size
  std::string error;    // why it cannot be read
};

const SpriteFileInfo& inspectSpriteFile(const std::filesystem::path& path);

}  // namespace engine
