/*
 * Converts between local clock readings, universal seconds and the stored tick text. decode undoes
 * encode by masking off the kind bits, to whole seconds.
 */
#include "game/ui/screens/gift_time.h"

#include <charconv>
#include <ctime>

namespace game::gift_time {

namespace {
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalKindBit = std::uint64_t(1) << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t(1) << 62) - 1;
}  // namespace

std::int64_t utcSecondsOf(const engine::LocalDateTime& local) {
  // The C structure counts years from 1900 and months from 0.
  std::tm tm{};
  tm.tm_year = local.year - 1900;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  tm.tm_isdst = -1;  // the zone's own rule for that day
  const std::time_t t = std::mktime(&tm);
  // A date the C library cannot place: read the local reading as universal time.
  if (t == std::time_t(-1)) return local.toSeconds();
  return std::int64_t(t);
}

std::string encode(std::int64_t utcSeconds) {
  // Second 0 gives 621355968000000000 ticks; with the top bit set, the stored text is
  // -8602016068854775808.
  const std::uint64_t ticks = std::uint64_t(utcSeconds * kTicksPerSecond + kUnixEpochTicks) & kTicksMask;
  return std::to_string(std::int64_t(ticks | kLocalKindBit));
}

std::optional<std::int64_t> decode(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing must consume the whole text, so "12x" is refused although 12 was read.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  const std::int64_t ticks = std::int64_t(std::uint64_t(value) & kTicksMask);
  return (ticks - kUnixEpochTicks) / kTicksPerSecond;
}

}  // namespace game::gift_time
