#pragma once
// Sprite rasters kept in the cache folder (render_cache.h), one file per file name and pixel size
// under "sprites/": a later start of this build finds the raster of the same SVG text at the same
// size there, as the texture's whole chain (mip_chain.h), instead of drawing it, premultiplying it
// and making its smaller levels again. A file whose text changed, or a cache file that cannot
// be used, is drawn again (and kept again); a file that cannot be drawn is never kept. What each
// file says about itself (inspectSvg) is kept beside its rasters the same way, so a start that
// finds everything there never opens the SVG library.
// Every window size keeps its own rasters, so a window resized through many sizes would fill the
// disk: a folder found holding more than `kMaxKeptRasters` files is emptied and filled again.
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/render/mip_chain.h"
#include "platform/render/svg_image.h"

namespace engine {

struct SvgTexture {
  MipChain chain;
  std::string error;  // as SvgResult's
  bool ok() const { return error.empty(); }
};

class SvgRasterCache {
 public:
  static constexpr std::size_t kMaxKeptRasters = 1024;

  // `dir` empty: nothing is kept, every raster is drawn.
  explicit SvgRasterCache(std::filesystem::path dir);

  // The chain of what rasteriseSvg(path, widthPx, heightPx) gives, from the cache where it can.
  SvgTexture texture(const std::filesystem::path& path, int widthPx, int heightPx) const;
  // What inspectSvg(path) gives, from the cache where it can.
  SvgFileInfo info(const std::filesystem::path& path) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace engine
