// The event log between two reads: bounded, the oldest dropped first, the rest in order.
#include <string>

#include <gtest/gtest.h>

#include "platform/core/event_log.h"

namespace {

TEST(EventLog, AFullLogDropsItsOldestAndKeepsTheNewestInOrder) {
  engine::EventLog log;
  // Two and a half times the capacity plus seven, so the log overflows long before the last
  // record.
  const std::size_t recorded = engine::EventLog::kCapacity * 5 / 2 + 7;
  // The index goes in as both detail and frame, so each kept entry tells which record it was.
  for (std::size_t i = 0; i < recorded; ++i) log.record("sound", std::to_string(i), i);
  const std::vector<engine::EngineEvent> kept = log.take();
  ASSERT_LE(kept.size(), engine::EventLog::kCapacity);
  ASSERT_GE(kept.size(), engine::EventLog::kCapacity * 3 / 4) << "at most a quarter of the log goes at once";
  EXPECT_EQ(kept.back().frame, recorded - 1) << "the newest is kept";
  // Frames one apart mean that entries were dropped from the front alone.
  for (std::size_t i = 1; i < kept.size(); ++i) ASSERT_EQ(kept[i].frame, kept[i - 1].frame + 1) << "no gaps, in order";
  EXPECT_EQ(kept.back().detail, std::to_string(recorded - 1));
  EXPECT_TRUE(log.take().empty()) << "a read empties the log";
}

}  // namespace
