// The free-gift button: its stored next time, the countdown, the due states, the press that opens
// the popup, and what a wrong or damaged clock or store does.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "game/ui/screens/free_gift_button.h"
#include "game/ui/screens/gift_time.h"
#include "platform/prefs/pref_store.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/ui/screens/home_screen_world.h"
#include "tests/platform/render/log_capture.h"

namespace {

using game::FreeGiftButton;
namespace gift_time = game::gift_time;

constexpr std::int64_t kHour = 3600;
const std::string kLabel = "Top/FreeGiftButton/Timer";

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(GiftTime, TheStoredFormIsNegativeWithTheUniversalTicksInItsLowBits) {
  // 1970-01-01 is 621,355,968,000,000,000 ticks after 0001-01-01; the highest bit marks local time.
  EXPECT_EQ(gift_time::encode(0), "-8602016068854775808");
  EXPECT_EQ(gift_time::decode("-8602016068854775808"), 0);
  EXPECT_EQ(gift_time::decode(gift_time::encode(1'773'489'600)), 1'773'489'600);
  EXPECT_EQ(gift_time::decode("621355968000000000"), 0) << "without the local mark: the same moment";
  for (const char* bad : {"", "tomorrow", "12abc", " 5", "99999999999999999999", "1.5"})
    EXPECT_FALSE(gift_time::decode(bad).has_value()) << "'" << bad << "'";
}

struct GiftCase {
  const char* name;
  // The stored text: none, a raw text, or now + offset seconds in the stored form.
  enum class Stored { None, Text, Offset } stored;
  const char* text;
  std::int64_t offset;
  bool due;
  const char* label;  // one frame into the countdown
  int warnings;
  // After the show: the time left that the store holds (when not due).
  std::int64_t storedLeft;
  friend void PrintTo(const GiftCase& c, std::ostream* os) { *os << c.name; }
};

class FreeGiftStateTest : public gametest::HomeScreenWorld, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(FreeGiftStateTest, TheStoredTimeDecidesWhatTheButtonShows) {
  const GiftCase& c = GetParam();
  const std::int64_t now = gift_time::utcSecondsOf(clock.now());
  if (c.stored == GiftCase::Stored::Text) prefs->setString(FreeGiftButton::kTimestampKey, c.text);
  if (c.stored == GiftCase::Stored::Offset)
    prefs->setString(FreeGiftButton::kTimestampKey, gift_time::encode(now + c.offset));
  engine::testing::LogCapture log;
  start();

  EXPECT_EQ(gift().IsRewardAvailable(), c.due);
  EXPECT_EQ(textAt(kLabel), c.label);
  EXPECT_EQ(gift().isRunning, !c.due);
  EXPECT_EQ(occurrences(log.all(), "[FreeGiftButton]"), c.warnings);
  if (!c.due) {
    const auto stored = gift_time::decode(prefs->getString(FreeGiftButton::kTimestampKey, ""));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored - now, c.storedLeft);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gift, FreeGiftStateTest,
    ::testing::Values(
        GiftCase{"FreshInstall", GiftCase::Stored::None, "", 0, true, "FREE!!", 0, 0},
        GiftCase{"TwoHoursLeft", GiftCase::Stored::Offset, "", 2 * kHour, false, "01:59:59", 0, 2 * kHour},
        GiftCase{"OneSecondPast", GiftCase::Stored::Offset, "", -1, true, "FREE!!", 0, 0},
        GiftCase{"ExactlyNow", GiftCase::Stored::Offset, "", 0, true, "FREE!!", 0, 0},
        GiftCase{"Garbage", GiftCase::Stored::Text, "next tuesday", 0, true, "FREE!!", 1, 0},
        GiftCase{"NotADecimalInteger", GiftCase::Stored::Text, "6.5e17", 0, true, "FREE!!", 1, 0},
        // The clock was moved back a day after a claim: at most one interval to wait, stored so.
        GiftCase{"ClockMovedBack", GiftCase::Stored::Offset, "", 32 * kHour, false, "07:59:59", 0, 8 * kHour},
        GiftCase{"FarFuture", GiftCase::Stored::Text, "-1", 0, false, "07:59:59", 0, 8 * kHour}),
    [](const auto& info) { return std::string(info.param.name); });

class FreeGiftButtonTest : public gametest::HomeScreenWorld {};

TEST_F(FreeGiftButtonTest, APressOpensThePopupAndItsCloseSchedulesTheNextGift) {
  start();
  ASSERT_EQ(textAt(kLabel), "FREE!!");
  press("Top/FreeGiftButton");
  ASSERT_EQ(freeGifts->shows, 1);
  ASSERT_EQ(freeGifts->received.size(), 2u);
  const int amount = std::get<int>(freeGifts->received[0]);
  EXPECT_EQ(amount % 5, 0);
  EXPECT_GE(amount, 50);
  EXPECT_LE(amount, 100);
  const auto& rect = std::get<engine::Ref<engine::RectTransform>>(freeGifts->received[1]);
  EXPECT_EQ(rect.get(), find("Top/FreeGiftButton/Gift").GetComponent<engine::RectTransform>());

  // While the popup is open the button is hidden: a second press opens nothing more.
  press("Top/FreeGiftButton");
  EXPECT_EQ(freeGifts->shows, 1);

  freeGifts->Hide(true);  // closed without a claim: the gift is used up all the same
  const std::string stored = prefs->getString(FreeGiftButton::kTimestampKey, "");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored[0], '-');
  EXPECT_EQ(*gift_time::decode(stored) - gift_time::utcSecondsOf(clock.now()), 8 * kHour);
  EXPECT_EQ(textAt(kLabel), "08:00:00");
  step();
  EXPECT_EQ(textAt(kLabel), "07:59:59");

  press("Top/FreeGiftButton");
  EXPECT_EQ(freeGifts->shows, 1) << "no gift during the countdown";
}

TEST_F(FreeGiftButtonTest, TheCountdownEndsOnFreeAndTheNextShowShakes) {
  start();
  gift().hours = 0;
  gift().seconds = 2;
  press("Top/FreeGiftButton");
  freeGifts->Hide(false);
  EXPECT_EQ(textAt(kLabel), "00:00:02");
  stepSeconds(2.1f);
  EXPECT_EQ(textAt(kLabel), "FREE");
  EXPECT_FALSE(gift().isRunning);
  clock.advance(2);
  gift().Hide();
  gift().Show();
  EXPECT_EQ(textAt(kLabel), "FREE!!");
  // The shake moves the picture and brings it back.
  stepSeconds(0.2f);
  EXPECT_NE(find("Top/FreeGiftButton/Gift").transform().localScale().x, 1.0f);
  stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(find("Top/FreeGiftButton/Gift").transform().localScale().x, 1.0f);
}

TEST_F(FreeGiftButtonTest, AClockSetRightAgainAfterBeingMovedBackNeverWaitsMoreThanOneInterval) {
  start();
  press("Top/FreeGiftButton");
  freeGifts->Hide(false);  // next gift: now + 8 h
  clock.advance(-24 * kHour);
  gift().Hide();
  gift().Show();
  EXPECT_EQ(textAt(kLabel), "08:00:00") << "a wrong clock: at most one interval";
  clock.advance(24 * kHour + 60);
  gift().Hide();
  gift().Show();
  EXPECT_EQ(textAt(kLabel), "FREE!!") << "the clock is right again: the shortened wait is already over";
}

// Sets TZ for the test and puts the old value back.
class TimeZone {
 public:
  TimeZone() {
    if (const char* old = std::getenv("TZ")) old_ = old;
  }
  ~TimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  void set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The wall clock and the time zone moving after a claim: the wait follows the universal moment of
// the next gift, so a zone change shows the same time left; across midnight nothing resets; a
// clock moved back waits at most one interval.
TEST_F(FreeGiftButtonTest, TheWaitFollowsTheWallClockWhereverItMoves) {
  struct Move {
    const char* what;
    const char* zone;  // POSIX TZ: "JST-9" is nine hours east of universal time
    const char* now;   // the local wall clock
    const char* label;
  };
  const Move moves[] = {
      {"two hours later", "UTC0", "2026-12-24T22:00:00", "06:00:00"},
      {"across midnight", "UTC0", "2026-12-25T01:30:00", "02:30:00"},
      {"a time zone east, the same moment", "JST-9", "2026-12-25T10:30:00", "02:30:00"},
      {"a time zone west, the same moment", "EST5", "2026-12-24T20:30:00", "02:30:00"},
      {"back home, an hour later", "UTC0", "2026-12-25T02:30:00", "01:30:00"},
      {"moved back a day", "UTC0", "2026-12-24T02:30:00", "08:00:00"},
      {"set right again", "UTC0", "2026-12-25T02:30:00", "FREE!!"},
  };
  TimeZone zone;
  zone.set("UTC0");
  clock.set(*engine::LocalDateTime::parseIso("2026-12-24T20:00:00"));
  start();
  press("Top/FreeGiftButton");
  freeGifts->Hide(false);  // claimed: the next gift at 04:00 universal time
  ASSERT_EQ(textAt(kLabel), "08:00:00");
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    zone.set(move.zone);
    clock.set(*engine::LocalDateTime::parseIso(move.now));
    gift().Hide();
    gift().Show();
    EXPECT_EQ(textAt(kLabel), move.label);
  }
}

TEST_F(FreeGiftButtonTest, WithTheTimerOffAGiftIsAlwaysDue) {
  prefs->setString(FreeGiftButton::kTimestampKey, gift_time::encode(gift_time::utcSecondsOf(clock.now()) + kHour));
  start();
  gift().enableTimer = false;
  gift().Hide();
  gift().Show();
  EXPECT_EQ(textAt(kLabel), "FREE!!");
}

}  // namespace
