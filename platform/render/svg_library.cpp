/*
 * Looks up the librsvg, cairo and GObject functions by name at run time and keeps them in one
 * table for the SVG code. Callers must find `error` empty before calling through it.
 */
#include "platform/render/svg_library.h"

#include "platform/core/runtime_library.h"

namespace engine {

namespace {

SvgLibrary open() {
  // cairo and GObject come with the rasteriser: it links them, so lookups through it find them.
  RuntimeLibrary library("librsvg-2.so.2");
  SvgLibrary svg;
  library.bind(svg.handleNewFromFile, "rsvg_handle_new_from_file");
  library.bind(svg.renderDocument, "rsvg_handle_render_document");
  library.bind(svg.intrinsicSizeInPixels, "rsvg_handle_get_intrinsic_size_in_pixels");
  library.bind(svg.intrinsicDimensions, "rsvg_handle_get_intrinsic_dimensions");
  library.bind(svg.objectUnref, "g_object_unref");
  library.bind(svg.errorFree, "g_error_free");
  library.bind(svg.imageSurfaceCreate, "cairo_image_surface_create");
  library.bind(svg.imageSurfaceData, "cairo_image_surface_get_data");
  library.bind(svg.imageSurfaceStride, "cairo_image_surface_get_stride");
  library.bind(svg.surfaceFlush, "cairo_surface_flush");
  library.bind(svg.surfaceDestroy, "cairo_surface_destroy");
  library.bind(svg.create, "cairo_create");
  library.bind(svg.destroy, "cairo_destroy");
  // Copied last, once every function has been asked for.
  svg.error = library.error();
  return svg;
}

}  // namespace

const SvgLibrary& svgLibrary() {
  // Opened on the first call, once even if several threads arrive together; a failure is kept as
  // well and not tried again.
  static const SvgLibrary opened = open();
  return opened;
}

}  // namespace engine
