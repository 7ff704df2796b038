#pragma once
// Which file holds a font family, kept in the cache folder (render_cache.h) between starts. Asking
// fontconfig means loading its whole configuration first, most of a start's font work, while the
// answer changes only when fonts are installed, removed or replaced. A kept answer is used while
// its file and the folder holding it are as they were when it was kept (sizes and modification
// times): a face of the family added beside it, or the file replaced or removed, asks fontconfig
// again. Every build keeps its own answers.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FontFile {
  std::filesystem::path path;
  int index = 0;  // the face within the file

  bool operator==(const FontFile&) const = default;
};

class FontLookupCache {
 public:
  // `dir` empty: nothing is kept, nothing is found.
  explicit FontLookupCache(std::filesystem::path dir);

  std::optional<FontFile> find(const std::string& family) const;
  void keep(const std::string& family, const FontFile& file) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace engine
