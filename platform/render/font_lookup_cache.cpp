#include "platform/render/font_lookup_cache.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/render/render_cache.h"

namespace engine {

namespace {

// What a kept answer is checked against.
struct FileState {
  std::int64_t index = 0;  // as wide as the rest, so the state has no padding to write
  std::uint64_t size = 0;
  std::int64_t modified = 0;        // the file's, in the file clock's ticks
  std::int64_t folderModified = 0;  // the folder's holding it

  bool operator==(const FileState&) const = default;
};

std::optional<FileState> stateOf(const FontFile& file) {
  std::error_code error;
  FileState state;
  state.index = file.index;
  state.size = std::filesystem::file_size(file.path, error);
  if (error) return std::nullopt;
  state.modified = std::filesystem::last_write_time(file.path, error).time_since_epoch().count();
  if (error) return std::nullopt;
  state.folderModified = std::filesystem::last_write_time(file.path.parent_path(), error).time_since_epoch().count();
  if (error) return std::nullopt;
  return state;
}

std::filesystem::path fileFor(const std::filesystem::path& dir, const std::string& family) {
  return dir / "fonts" / (std::to_string(std::hash<std::string>{}(family)) + ".bin");
}

std::string keyFor(const std::string& family) { return "font file 1 | " + buildIdentity() + " | " + family; }

}  // namespace

FontLookupCache::FontLookupCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

// Payload: the file's state (FileState, as laid out in memory), then its path.
std::optional<FontFile> FontLookupCache::find(const std::string& family) const {
  if (dir_.empty()) return std::nullopt;
  const auto payload = readCacheFile(fileFor(dir_, family), keyFor(family));
  if (!payload || payload->size() <= sizeof(FileState)) return std::nullopt;
  FileState kept;
  std::memcpy(&kept, payload->data(), sizeof kept);
  const FontFile file{std::string(payload->begin() + sizeof kept, payload->end()), int(kept.index)};
  if (stateOf(file) != kept) return std::nullopt;
  return file;
}

void FontLookupCache::keep(const std::string& family, const FontFile& file) const {
  if (dir_.empty()) return;
  const std::optional<FileState> state = stateOf(file);
  if (!state) return;
  std::vector<std::uint8_t> payload(sizeof *state);
  std::memcpy(payload.data(), &*state, sizeof *state);
  const std::string path = file.path.string();
  payload.insert(payload.end(), path.begin(), path.end());
  writeCacheFile(fileFor(dir_, family), keyFor(family), payload);
}

}  // namespace engine
