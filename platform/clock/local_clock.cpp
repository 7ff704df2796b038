/*
 * Converts between calendar fields and a count of seconds, reads and writes dates as text, and
 * tells the local time. Both conversions count days in years that begin in March, which puts the
 * leap day last. LocalClock follows the system clock until it holds a fixed count of seconds,
 * which now() turns back into fields.
 */
#include "platform/clock/local_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's civil algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February belong to the March-based year before.
  y -= m <= 2;
  // Rounds down for negative years too: year -1 falls in era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the year becomes 1969, so era is 4 and doe is 135080; 584388 + 135080 - 719468
  // gives 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool validDate(int y, int m, int d) {
  // The month is checked before it is used as an index below.
  if (m < 1 || m > 12 || d < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

// Counts wall-clock seconds from 1970-01-01 00:00:00 with no time zone applied, so the result is
// not a UTC timestamp.
std::int64_t LocalDateTime::toSeconds() const {
  return daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::fromSeconds(std::int64_t s) {
  // Rounds down, so that rest is never negative: -1 gives day -1 and rest 86399, which is 23:59:59
  // on the day before.
  std::int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  std::int64_t rest = s - days * 86400;
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  LocalDateTime t;
  t.day = int(doy - (153 * mp + 2) / 5 + 1);
  // mp counts from March = 0, so 10 and 11 are January and February, which belong to the next
  // calendar year.
  t.month = int(mp < 10 ? mp + 3 : mp - 9);
  t.year = int(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
  t.hour = int(rest / 3600);
  t.minute = int(rest % 3600 / 60);
  t.second = int(rest % 60);
  return t;
}

std::string LocalDateTime::toIso() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

std::optional<LocalDateTime> LocalDateTime::parseIso(const std::string& text) {
  LocalDateTime t;
  char sep = 0;
  int consumed = 0;
  // The count stored by %n must equal the whole length, so trailing text is refused, as in
  // "2024-05-01T10:00:00Z". It is not one of the 7 counted fields.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour, &t.minute,
                  &t.second, &consumed) != 7 ||
      consumed != int(text.size()) || (sep != 'T' && sep != ' '))
    return std::nullopt;
  if (!validDate(t.year, t.month, t.day) || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
      t.second < 0 || t.second > 59)
    return std::nullopt;
  return t;
}

std::string LocalDateTime::dayKey() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
  return buf;
}

// Ranges from 86400 at 00:00:00 down to 1 at 23:59:59, and is never 0 for a valid time.
std::int64_t LocalDateTime::secondsToMidnight() const { return 86400 - (hour * 3600 + minute * 60 + second); }

LocalDateTime LocalClock::now() const {
  if (fixed_) return LocalDateTime::fromSeconds(*fixed_);
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Also stops a running clock: the first call fixes it at the present time plus seconds, and later
// calls add to that fixed time.
void LocalClock::advance(std::int64_t seconds) { fixed_ = now().toSeconds() + seconds; }

}  // namespace engine
