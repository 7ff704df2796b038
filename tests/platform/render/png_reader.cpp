/*
 * Decodes an image file with stb_image, whose implementation the macros compile into this source
 * with internal linkage, and copies the pixels into an Image.
 */
#include "tests/platform/render/png_reader.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine::testing {

Image readPng(const std::filesystem::path& path) {
  Image image;
  int channels = 0;
  // The 4 requests RGBA whatever the file stores, so the copy below takes four bytes a pixel;
  // channels receives the file's own count.
  stbi_uc* pixels = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!pixels) return {};
  image.rgba.assign(pixels, pixels + std::size_t(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace engine::testing
