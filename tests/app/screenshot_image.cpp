/*
 * Decodes an image through stb_image, always to three channels, and reads single pixels from it.
 */
#include "tests/app/screenshot_image.h"

#include <algorithm>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

ScreenshotImage::ScreenshotImage(const std::string& path) { data_ = stbi_load(path.c_str(), &w_, &h_, nullptr, 3); }

ScreenshotImage::~ScreenshotImage() { stbi_image_free(data_); }

Rgb ScreenshotImage::at(int x, int y) const {
  x = std::clamp(x, 0, w_ - 1);
  y = std::clamp(y, 0, h_ - 1);
  // With a width of 540, pixel (2, 1) starts at byte (540 + 2) * 3 = 1626.
  const unsigned char* p = data_ + (y * w_ + x) * 3;
  return {p[0], p[1], p[2]};
}
