/*
 * Turns SVG files into pixels or an aspect ratio with librsvg and cairo, called through the table
 * that svgLibrary() returns. Both public functions begin with openDocument, which checks the
 * table's error before using any function in it, so they must not go on without a handle. Failures
 * come back as text in the result.
 */
#include "platform/render/svg_image.h"

#include <memory>

#include "platform/render/svg_library.h"

namespace engine {

namespace {

// unique_ptr skips its deleter for a null pointer, so these deleters reach into the table only
// when there is something to free.
struct GObjectUnref {
  void operator()(gpointer p) const { svgLibrary().objectUnref(p); }
};
struct CairoSurfaceDestroy {
  void operator()(cairo_surface_t* s) const { svgLibrary().surfaceDestroy(s); }
};
struct CairoDestroy {
  void operator()(cairo_t* c) const { svgLibrary().destroy(c); }
};

SvgResult failure(const std::filesystem::path& path, const std::string& why) {
  return SvgResult{{}, "[Renderer] Cannot load the SVG file " + path.string() + ": " + why};
}

// The message of a failed call, freeing it.
std::string takeMessage(GError* error, const char* otherwise) {
  // `otherwise` serves for a call that failed without giving an error object.
  if (!error) return otherwise;
  // Copied first, because errorFree also frees the text it points to.
  std::string message = error->message;
  svgLibrary().errorFree(error);
  return message;
}

// The document of a regular file; `why` says why there is none.
std::unique_ptr<RsvgHandle, GObjectUnref> openDocument(const std::filesystem::path& path, std::string& why) {
  std::error_code ec;
  // With an error code the check does not throw; a folder, or a path that cannot be looked up, is
  // reported as "no such file" too.
  if (!std::filesystem::is_regular_file(path, ec)) {
    why = "no such file";
    return nullptr;
  }
  const SvgLibrary& svg = svgLibrary();
  if (!svg.error.empty()) {
    why = "the SVG library is unusable (" + svg.error + ")";
    return nullptr;
  }
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(svg.handleNewFromFile(path.c_str(), &error));
  if (!handle) why = takeMessage(error, "unreadable");
  return handle;
}

// Cairo keeps premultiplied BGRA in native-endian words; textures want straight RGBA bytes.
Image toStraightRgba(cairo_surface_t* surface, int width, int height) {
  Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  const unsigned char* data = svgLibrary().imageSurfaceData(surface);
  const int stride = svgLibrary().imageSurfaceStride(surface);
  for (int y = 0; y < height; ++y) {
    // Rows lie `stride` bytes apart, which may be more than width * 4, so each row's start is
    // worked out from it.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = row[x];
      const std::uint32_t a = argb >> 24;
      std::uint8_t* out = &image.rgba[(std::size_t(y) * width + x) * 4];
      // Adding a / 2 rounds to the nearest value: c = 64 with a = 128 gives (16320 + 64) / 128 =
      // 128. Alpha 0 would divide by zero, so such a pixel becomes transparent black.
      // Premultiplied channels do not exceed alpha, which keeps the result within 255.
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
  std::string why;
  const auto handle = openDocument(path, why);
  if (!handle) return failure(path, why);
  const SvgLibrary& svg = svgLibrary();
  // A new image surface starts fully transparent, so whatever the document leaves unpainted stays
  // that way.
  std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy> surface(
      svg.imageSurfaceCreate(CAIRO_FORMAT_ARGB32, widthPx, heightPx));
  std::unique_ptr<cairo_t, CairoDestroy> cairo(svg.create(surface.get()));
  const RsvgRectangle viewport{0.0, 0.0, double(widthPx), double(heightPx)};
  // The viewport keeps the document's aspect ratio as its own preserveAspectRatio says.
  GError* error = nullptr;
  if (!svg.renderDocument(handle.get(), cairo.get(), &viewport, &error))
    return failure(path, takeMessage(error, "cannot be drawn"));
  // Cairo must finish any pending drawing before the pixel memory is read directly.
  svg.surfaceFlush(surface.get());
  return SvgResult{toStraightRgba(surface.get(), widthPx, heightPx), {}};
}

SvgFileInfo inspectSvg(const std::filesystem::path& path) {
  std::string why;
  const auto handle = openDocument(path, why);
  if (!handle) return {false, 1.0f, why};
  const SvgLibrary& svg = svgLibrary();
  SvgFileInfo info{true, 1.0f, {}};
  double width = 0, height = 0;
  // Fails for a document without a size in fixed units, such as one given in percentages; the
  // viewBox then supplies the ratio.
  if (svg.intrinsicSizeInPixels(handle.get(), &width, &height) && width > 0 && height > 0) {
    info.aspect = float(width / height);
  } else {
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    // The nulls skip the width and height, which are not needed here.
    svg.intrinsicDimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    // A viewBox 200 wide and 100 high gives 2; with no usable one the aspect stays 1.
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) info.aspect = float(viewBox.width / viewBox.height);
  }
  return info;
}

}  // namespace engine
