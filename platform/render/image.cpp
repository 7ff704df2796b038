#include "platform/render/image.h"

// Our own private copy of the writer; it brings formats we do not use.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <spdlog/spdlog.h>

namespace engine {

bool writePng(const Image& image, const std::filesystem::path& path) {
  if (image.empty()) {
    spdlog::error("[Renderer] Nothing to write to {}: the image is empty", path.string());
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    spdlog::error("[Renderer] Cannot write the PNG file {}", path.string());
    return false;
  }
  return true;
}

}  // namespace engine
