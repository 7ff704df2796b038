/*
 * Stores one payload per file together with the key it was made from. writeCacheFile builds the
 * whole file in memory with append, and readCacheFile loads it whole and walks it with take in the
 * same order, so a change of layout must be made in both. Numbers are copied in the machine's own
 * byte order.
 */
#include "platform/render/render_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// File layout: magic, key length (u32), key, payload length (u64), payload, FNV-1a 64 of all that.
constexpr char kMagic[8] = {'S', 'G', 'C', 'A', 'C', 'H', 'E', '1'};

// Passing the hash of one piece as `hash` continues it over the next, giving the same result as
// hashing the pieces joined.
std::uint64_t fnv1a(std::span<const std::uint8_t> bytes, std::uint64_t hash = 0xcbf29ce484222325ull) {
  for (std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3ull;
  return hash;
}

template <class T>
void append(std::vector<std::uint8_t>& out, T value) {
  const std::size_t at = out.size();
  out.resize(at + sizeof value);
  std::memcpy(out.data() + at, &value, sizeof value);
}

// Moves `in` past the value it reads; when too few bytes are left, it changes neither argument.
template <class T>
bool take(std::span<const std::uint8_t>& in, T& value) {
  if (in.size() < sizeof value) return false;
  std::memcpy(&value, in.data(), sizeof value);
  in = in.subspan(sizeof value);
  return true;
}

}  // namespace

std::filesystem::path defaultRenderCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "squadgun";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "squadgun";
  return {};
}

std::string buildIdentity() {
  // stat follows the link, so these are the size and time of the executable itself: 1000 bytes
  // changed at 5 s and 7 ns give "1000:5.7".
  struct stat info {};
  if (stat("/proc/self/exe", &info) != 0) return "unknown build";
  return std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  // Opened at the end so that tellg gives the size; the seek below goes back before reading.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(std::size_t(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::uint8_t>> readCacheFile(const std::filesystem::path& file, std::string_view key) {
  const std::optional<std::string> whole = readWholeFile(file);
  if (!whole) return std::nullopt;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(whole->data()), whole->size());
  std::span<const std::uint8_t> rest(bytes);
  char magic[sizeof kMagic];
  std::uint32_t keyLength = 0;
  std::uint64_t payloadLength = 0, checksum = 0;
  // A file of another build is expected after every update; a broken one is worth a line.
  const auto unusable = [&](const char* why) {
    spdlog::info("[RenderCache] {} is not used ({}); it is made again", file.string(), why);
    return std::nullopt;
  };
  if (!take(rest, magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return unusable("not a cache file");
  if (!take(rest, keyLength) || rest.size() < keyLength) return unusable("cut short");
  const std::string_view storedKey(reinterpret_cast<const char*>(rest.data()), keyLength);
  // Compared before the payload is copied or hashed, so a file made from other inputs is dropped
  // cheaply.
  if (storedKey != key) {
    spdlog::debug("[RenderCache] {} was made by another build or from other inputs; it is made again", file.string());
    return std::nullopt;
  }
  rest = rest.subspan(keyLength);
  if (!take(rest, payloadLength) || rest.size() != payloadLength + sizeof checksum) return unusable("cut short");
  std::vector<std::uint8_t> payload(rest.begin(), rest.begin() + std::ptrdiff_t(payloadLength));
  rest = rest.subspan(payloadLength);
  take(rest, checksum);
  // The last eight bytes are left out because the writer hashed the file before adding them. The
  // magic, key and lengths are covered as well as the payload.
  if (fnv1a(bytes.first(bytes.size() - sizeof checksum)) != checksum) return unusable("damaged");
  return payload;
}

// A 5-byte key and a 100-byte payload make a file of 8 + 4 + 5 + 8 + 100 + 8 = 133 bytes.
bool writeCacheFile(const std::filesystem::path& file, std::string_view key, std::span<const std::uint8_t> payload) {
  std::vector<std::uint8_t> bytes(std::begin(kMagic), std::end(kMagic));
  append(bytes, std::uint32_t(key.size()));
  bytes.insert(bytes.end(), key.begin(), key.end());
  append(bytes, std::uint64_t(payload.size()));
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  // The hash is computed before append grows the vector, so it covers everything up to its own
  // place.
  append(bytes, fnv1a(bytes));
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The process id keeps two running programs from writing into the same partial file, and staying
  // in the same folder keeps the rename within one file system.
  const std::filesystem::path partial = file.string() + ".partial-" + std::to_string(getpid());
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // catches those too, before the old file is replaced.
    if (!out.flush()) {
      spdlog::debug("[RenderCache] Cannot write {}", file.string());
      out.close();
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  std::filesystem::rename(partial, file, error);
  if (error) {
    // Logged before the cleanup, because remove overwrites `error`.
    spdlog::debug("[RenderCache] Cannot write {}: {}", file.string(), error.message());
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

}  // namespace engine
