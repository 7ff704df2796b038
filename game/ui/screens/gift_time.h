#pragma once
// The stored form of the free gift's next time: the decimal text of a signed 64-bit number whose
// low 62 bits are the moment in universal time, in ticks of 100 ns since 0001-01-01 00:00:00, and
// whose highest bit marks it as a local time (so the number is negative). The conversions between
// the local clock and universal time use the device's offset in force at that moment.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/local_clock.h"

namespace game::gift_time {

// Seconds since 1970-01-01 in universal time of a local clock reading.
std::int64_t utcSecondsOf(const engine::LocalDateTime& local);

// The stored text of a moment given in universal seconds.
std::string encode(std::int64_t utcSeconds);
// The moment (universal seconds) of a stored text; nothing when the text is not a decimal 64-bit
// integer (empty, garbage, out of range).
std::optional<std::int64_t> decode(std::string_view text);

}  // namespace game::gift_time
