/*
 * Checks the local clock's calendar arithmetic and the parsing and printing of its date-times.
 */
#include <gtest/gtest.h>

#include "platform/clock/local_clock.h"

using engine::LocalClock;
using engine::LocalDateTime;

TEST(LocalClockTest, SetAndAdvanceCrossDaysMonthsAndLeapYears) {
  LocalClock clock;
  clock.set(*LocalDateTime::parseIso("2024-02-28T23:59:30"));
  clock.advance(45);
  EXPECT_EQ(clock.now().toIso(), "2024-02-29T00:00:15");
  EXPECT_EQ(clock.now().dayKey(), "20240229");
  // 29 February is the 60th day of 2024, so 60 days back is the last day of 2023.
  clock.advance(-86400 * 60);
  EXPECT_EQ(clock.now().toIso(), "2023-12-31T00:00:15");
  EXPECT_EQ(clock.now().secondsToMidnight(), 86400 - 15);
}

TEST(LocalClockTest, ParseRejectsWhatIsNotADateTime) {
  // Besides malformed text, the list holds well-formed dates that don't exist, such as 29 February
  // in 2023.
  for (const char* bad : {"", "2024-13-01T00:00:00", "2023-02-29T10:00:00", "2024-01-01T24:00:00",
                          "2024-01-01T00:00:00Z", "yesterday", "2024-01-01"})
    EXPECT_FALSE(LocalDateTime::parseIso(bad).has_value()) << bad;
  EXPECT_TRUE(LocalDateTime::parseIso("2024-01-01 08:00:00").has_value());
}

TEST(LocalClockTest, SecondsRoundTripAcrossEpochAndFarDates) {
  // The first value lies one second before the epoch, so its count is negative; 2100 is not a leap
  // year.
  for (const char* iso : {"1969-12-31T23:59:59", "1970-01-01T00:00:00", "2026-12-23T12:34:56", "2100-03-01T00:00:00"}) {
    const auto t = *LocalDateTime::parseIso(iso);
    EXPECT_EQ(LocalDateTime::fromSeconds(t.toSeconds()).toIso(), iso);
  }
}
