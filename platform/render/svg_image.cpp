#include "platform/render/svg_image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

namespace engine {

namespace {

struct GObjectUnref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
struct CairoSurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDestroy {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

SvgResult failure(const std::filesystem::path& path, const std::string& why) {
  return SvgResult{{}, "[Renderer] Cannot load the SVG file " + path.string() + ": " + why};
}

// Cairo keeps premultiplied BGRA in native-endian words; textures want straight RGBA bytes.
Image toStraightRgba(cairo_surface_t* surface, int width, int height) {
  Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = row[x];
      const std::uint32_t a = argb >> 24;
      std::uint8_t* out = &image.rgba[(std::size_t(y) * width + x) * 4];
      auto unpremultiply = [a](std::uint32_t c) { return std::uint8_t(a == 0 ? 0 : (c * 255 + a / 2) / a); };
      out[0] = unpremultiply((argb >> 16) & 0xff);
      out[1] = unpremultiply((argb >> 8) & 0xff);
      out[2] = unpremultiply(argb & 0xff);
      out[3] = std::uint8_t(a);
    }
  }
  return image;
}

}  // namespace

SvgResult rasteriseSvg(const std::filesystem::path& path, int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return failure(path, "the size must be positive");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return failure(path, "no such file");
  GError* gerror = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_file(path.c_str(), &gerror));
  if (!handle) {
    std::string why = gerror ? gerror->message : "unreadable";
    if (gerror) g_error_free(gerror);
    return failure(path, why);
  }
  std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, widthPx, heightPx));
  std::unique_ptr<cairo_t, CairoDestroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0.0, 0.0, double(widthPx), double(heightPx)};
  // The viewport keeps the document's aspect ratio as its own preserveAspectRatio says.
  if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &gerror)) {
    std::string why = gerror ? gerror->message : "cannot be drawn";
    if (gerror) g_error_free(gerror);
    return failure(path, why);
  }
  cairo_surface_flush(surface.get());
  return SvgResult{toStraightRgba(surface.get(), widthPx, heightPx), {}};
}

}  // namespace engine
