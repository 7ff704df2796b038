#pragma once
// A screenshot read back as RGB bytes, for the window tests that check what a player sees.
#include <array>
#include <string>

using Rgb = std::array<int, 3>;

// The stickmen's blue, lit or shaded.
inline bool StickmanBlue(const Rgb& c) { return c[2] > 150 && c[2] - c[0] > 90 && c[2] - c[1] > 50; }

class ScreenshotImage {
 public:
  explicit ScreenshotImage(const std::string& path);
  ~ScreenshotImage();
  ScreenshotImage(const ScreenshotImage&) = delete;
  ScreenshotImage& operator=(const ScreenshotImage&) = delete;

  bool loaded() const { return data_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }
  // The pixel at (x, y), origin top-left; a point off the picture reads its nearest edge pixel.
  Rgb at(int x, int y) const;

 private:
  int w_ = 0, h_ = 0;
  unsigned char* data_ = nullptr;
};
