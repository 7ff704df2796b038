#pragma once
// The renderer's cache folder: work that depends only on the build, the machine's font and GL
// driver (distance-field glyphs, linked shader programs) is kept there between starts, so a start
// skips it. Every file carries a key naming what it was made from (this build's executable among
// them) and a checksum; a file whose key differs, or that is cut short or damaged, is not used and
// is made again. Files are replaced whole (written beside, then renamed), so a crash mid-write
// leaves the old file or none.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// $XDG_CACHE_HOME/squadgun when that is an absolute path, else ~/.cache/squadgun; empty when
// neither HOME nor XDG_CACHE_HOME is set.
std::filesystem::path defaultRenderCacheDir();

// Names this build of the running program (its executable's size and modification time), so a
// cache made by another build is not used.
std::string buildIdentity();

// The bytes of a file, read whole; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// The payload of `file` when it was written with this `key` and is whole; nothing otherwise.
std::optional<std::vector<std::uint8_t>> readCacheFile(const std::filesystem::path& file, std::string_view key);
// Writes `payload` under `key`, making the folder; false (after one debug line) when it cannot.
bool writeCacheFile(const std::filesystem::path& file, std::string_view key, std::span<const std::uint8_t> payload);

}  // namespace engine
