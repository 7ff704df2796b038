#pragma once
// The SVG rasteriser (librsvg, drawing through cairo), opened the first time a sprite must be read
// or drawn: a start whose sprite rasters and facts all come from the cache folder never loads it.
// Internal to the SVG sources; main thread only, like everything that draws.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

namespace engine {

struct SvgLibrary {
  decltype(&rsvg_handle_new_from_file) handleNewFromFile = nullptr;
  decltype(&rsvg_handle_render_document) renderDocument = nullptr;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSizeInPixels = nullptr;
  decltype(&rsvg_handle_get_intrinsic_dimensions) intrinsicDimensions = nullptr;
  decltype(&g_object_unref) objectUnref = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
  decltype(&cairo_image_surface_create) imageSurfaceCreate = nullptr;
  decltype(&cairo_image_surface_get_data) imageSurfaceData = nullptr;
  decltype(&cairo_image_surface_get_stride) imageSurfaceStride = nullptr;
  decltype(&cairo_surface_flush) surfaceFlush = nullptr;
  decltype(&cairo_surface_destroy) surfaceDestroy = nullptr;
  decltype(&cairo_create) create = nullptr;
  decltype(&cairo_destroy) destroy = nullptr;
  std::string error;  // empty when every function above was found
};

// Opened on the first call; the same answer after it.
const SvgLibrary& svgLibrary();

}  // namespace engine
