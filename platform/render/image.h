#pragma once
// An RGBA8 picture in memory, rows top first, straight (not premultiplied) alpha.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool empty() const { return width == 0 || height == 0; }
};

// Writes a PNG; false (with a logged line naming the file) when it cannot be written.
bool writePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
