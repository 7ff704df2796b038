#pragma once
// LocalClock: the local wall clock for the daily quests and the free gift. It follows the system
// clock and time zone unless a test or the automation protocol sets or advances it; once set, it
// stays frozen at that moment (plus any advances) so runs repeat exactly.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local date and time, to the second, with no time zone attached (what the player's clock shows).
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  // Seconds since 1970-01-01T00:00:00 of this same local calendar (no zone conversion).
  std::int64_t toSeconds() const;
  static LocalDateTime fromSeconds(std::int64_t seconds);
  // "YYYY-MM-DDTHH:MM:SS"; parse returns nothing for any other text or an impossible date.
  std::string toIso() const;
  static std::optional<LocalDateTime> parseIso(const std::string& text);
  // "yyyyMMdd", the calendar-day key of the daily quests.
  std::string dayKey() const;
  // Seconds from this moment to the next local midnight.
  std::int64_t secondsToMidnight() const;

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
 public:
  LocalDateTime now() const;
  void set(const LocalDateTime& at) { fixed_ = at.toSeconds(); }
  // Moves the clock (negative goes back); a clock that follows the system becomes fixed.
  void advance(std::int64_t seconds);
  bool isFixed() const { return fixed_.has_value(); }

 private:
  std::optional<std::int64_t> fixed_;
};

}  // namespace engine
