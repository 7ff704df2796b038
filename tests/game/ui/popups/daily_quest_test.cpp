// The daily quests on the real scene: the day's draw and its reload, claims and the prize box, the
// countdown to midnight, stored values that cannot be read, and the device clock moving.
#include <set>

#include "game/state/decimal_text.h"
#include "game/ui/popups/daily_quest.h"
#include "game/ui/popups/giftbox.h"
#include "game/ui/popups/quest_item_view.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/ui_image.h"
#include "tests/game/ui/popups/popup_scene.h"

namespace popuptest {
namespace {

// Ends in a slash, so tests append the child's path directly.
constexpr const char* kBody = "Canvas/Popups/DailyQuest/Panel/Body/";

// Drives the popup as a player would, through show, close and clicks on scene paths. Progress is
// set directly on the GameManager, and tests reopen the popup to see it in the rows.
class DailyQuests : public PopupScene {
 protected:
  // Shows the popup and waits for its drop-in, which takes no presses while it plays.
  void open() {
    popups().Show("daily_quest");
    stepSeconds(0.4f);
  }
  void close() {
    click("Canvas/Popups/DailyQuest/Panel/Close");
    // The wait lets the popup finish closing, so that an open() straight afterwards starts from a
    // closed one.
    stepSeconds(0.5f);
  }
  game::DailyQuest& quests() { return *world().FindObjectOfType<game::DailyQuest>(true); }
  game::Giftbox& box() { return *world().FindObjectOfType<game::Giftbox>(true); }
  // The rows showing, top to bottom.
  std::vector<game::QuestItemView*> rows() {
    std::vector<game::QuestItemView*> shown;
    world().FindObjectsOfType(shown);
    return shown;
  }
  std::vector<int> shownIds() {
    std::vector<int> ids;
    for (auto* row : rows()) ids.push_back(row->questId);
    return ids;
  }
  // Makes the n-th quest of today reach its target and presses its claim button.
  void completeAndClaim(int n) {
    // n counts from 0 and must be below the number of rows showing.
    game::QuestItemView* row = rows()[std::size_t(n)];
    const game::QuestInfo* quest = quests().GetQuestInfoById(row->questId);
    gm().IncreaseQuestProgress(row->questId, quest->MaxProgress());
    // Reopening makes the popup show the new progress and offer the claim. The rows are fetched
    // again afterwards instead of reusing the earlier pointer.
    close();
    open();
    click(pathOf(*rows()[std::size_t(n)]) + "/Claim");
  }
  std::string pathOf(const game::QuestItemView& row) {
    return std::string(kBody) + "Items/" + row.gameObject().name();
  }
  std::string markColour(int i) {
    const auto* mark = world().Find(std::string(kBody) + "Marks/Mark" + std::to_string(i))->GetComponent<engine::UiImage>();
    // The two states differ in the red channel, so a single threshold tells them apart.
    return mark->color().r > 0.9f ? "earned" : "open";
  }
};

TEST_F(DailyQuests, FirstShowDrawsThreeQuestsForToday) {
  open();
  EXPECT_EQ(gm().GetQuestTimestamp(), "20261224");
  const std::vector<int> ids = shownIds();
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u) << "no quest twice in a day";
  // The ids are stored in the order of the rows, joined by commas, which is what lets a later show
  // restore the same order.
  EXPECT_EQ(gm().GetQuestIds(), std::to_string(ids[0]) + "," + std::to_string(ids[1]) + "," + std::to_string(ids[2]));
  for (auto* row : rows()) {
    const game::QuestInfo* quest = quests().GetQuestInfoById(row->questId);
    EXPECT_EQ(text(pathOf(*row) + "/Description"), quest->Description());
    EXPECT_EQ(text(pathOf(*row) + "/Bar/Count"), "0/" + std::to_string(quest->MaxProgress()));
    // The reward range includes its minimum but not its maximum.
    EXPECT_GE(row->rewardAmount, quest->MinReward());
    EXPECT_LT(row->rewardAmount, quest->MaxReward());
    EXPECT_FALSE(world().Find(pathOf(*row) + "/Claim")) << "no claim before the target";
  }
  EXPECT_EQ(box().State(), game::GiftboxState::Idle);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(markColour(i), "open");
  // Midnight is 14:00:00 away at 10:00, and the 0.4 seconds spent in open() already take the
  // display below that.
  EXPECT_EQ(text(std::string(kBody) + "Timer"), "13:59:59") << "from 10:00, less the frames since the show";
}

TEST_F(DailyQuests, ShowsTheSameQuestsAgainTheSameDay) {
  open();
  const std::vector<int> ids = shownIds();
  const int reward = rows()[0]->rewardAmount;
  gm().IncreaseQuestProgress(ids[1], 1);
  close();
  // Twelve and a half hours later but still the 24th, so the stored draw has to be used again.
  setClock("2026-12-24T22:30:00");
  open();
  EXPECT_EQ(shownIds(), ids);
  EXPECT_EQ(rows()[0]->rewardAmount, reward);
  // Only the progress part is compared, since the target depends on which quest was drawn.
  EXPECT_EQ(text(pathOf(*rows()[1]) + "/Bar/Count").substr(0, 2), "1/");
  EXPECT_TRUE(warnings().empty());
}

TEST_F(DailyQuests, AClaimPaysOnceAndIsKeptAcrossShows) {
  open();
  const int id = rows()[0]->questId;
  const int reward = rows()[0]->rewardAmount;
  const int target = quests().GetQuestInfoById(id)->MaxProgress();
  // Going past the target shows that the count is not capped: a target of 5 would read 7/5.
  gm().IncreaseQuestProgress(id, target + 2);
  close();
  open();
  EXPECT_EQ(text(pathOf(*rows()[0]) + "/Bar/Count"), std::to_string(target + 2) + "/" + std::to_string(target));
  const int before = gm().Coin();
  click(pathOf(*rows()[0]) + "/Claim");
  EXPECT_EQ(gm().Coin(), before + reward) << "paid before the coins fly";
  EXPECT_TRUE(gm().IsQuestRewardClaimed(id)) << "the claim is stored with the coins";
  // Calls the handler directly, so the refusal has to come from the handler and not from a button
  // that is hidden or disabled.
  rows()[0]->OnClaimButtonClicked();
  EXPECT_EQ(gm().Coin(), before + reward) << "a second press pays nothing";
  // Gives the coins and the checkmark's fill time to finish; the fill must end at exactly 1.
  stepSeconds(3.0f);
  EXPECT_FLOAT_EQ(world().Find(pathOf(*rows()[0]) + "/Checkmark")->GetComponent<engine::UiImage>()->fillAmount(), 1.0f);
  // Each reopening rebuilds the display from stored values, and none of them may count the claim
  // again.
  for (int i = 0; i < 3; ++i) {
    close();
    open();
  }
  EXPECT_FALSE(world().Find(pathOf(*rows()[0]) + "/Claim"));
  EXPECT_FLOAT_EQ(world().Find(pathOf(*rows()[0]) + "/Checkmark")->GetComponent<engine::UiImage>()->fillAmount(), 1.0f);
  EXPECT_EQ(gm().GetQuestPrizeProgress(), 1) << "reopening adds nothing";
  EXPECT_EQ(markColour(1), "earned");
  EXPECT_EQ(markColour(2), "open");
}

TEST_F(DailyQuests, ThreeClaimsOpenThePrizeBoxOnce) {
  open();
  for (int n = 0; n < 3; ++n) {
    completeAndClaim(n);
    // Lets one claim's animation play out before the next claim closes the popup.
    stepSeconds(2.5f);
  }
  EXPECT_EQ(gm().GetQuestPrizeProgress(), 3);
  EXPECT_EQ(box().State(), game::GiftboxState::Ready);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(markColour(i), "earned");
  const int prize = gm().GetQuestPrizeAmount();
  EXPECT_GE(prize, 5000);
  // The prize lies from 5000 up to 7499.
  EXPECT_LT(prize, 7500);
  const int before = gm().Coin();
  click(std::string(kBody) + "Prize");
  EXPECT_EQ(gm().Coin(), before + prize);
  EXPECT_TRUE(gm().IsQuestPrizeClaimed()) << "stored before the coins fly";
  click(std::string(kBody) + "Prize");
  // The click tests the scene's button and this call the handler behind it; neither may pay again.
  quests().OnPrizeButtonClicked();
  EXPECT_EQ(gm().Coin(), before + prize) << "the prize is paid once";
  stepSeconds(3.0f);
  // The value is formatted by the same function the expectation uses, so the check is about the
  // amount and not the rounding rules.
  EXPECT_EQ(text(std::string(kBody) + "Prize/Reward/Value"), game::DecimalText(float(prize), 2));
  close();
  open();
  // The opened state has to come from the stored claim, since the popup was closed in between.
  EXPECT_EQ(box().State(), game::GiftboxState::Opened);
  EXPECT_EQ(gm().Coin(), before + prize);
}

TEST_F(DailyQuests, TheCountdownReachingMidnightShowsTheNewDaysQuests) {
  setClock("2026-12-24T23:59:58");
  open();
  const std::string yesterday = gm().GetQuestIds();
  // The clock goes to 00:00:01 on the 25th before the frames run. When the countdown, which
  // started at about two seconds, reaches zero during those frames, the draw already reads the new
  // date.
  clock().advance(3);
  stepSeconds(2.5f);
  EXPECT_EQ(gm().GetQuestTimestamp(), "20261225");
  EXPECT_EQ(rows().size(), 3u) << "exactly the new day's rows";
  // The rows must match what was stored for the new day, so leftover rows from the 24th would fail
  // here.
  const std::string shown = std::to_string(shownIds()[0]) + "," + std::to_string(shownIds()[1]) + "," +
                            std::to_string(shownIds()[2]);
  EXPECT_EQ(shown, gm().GetQuestIds());
  const std::string timer = text(std::string(kBody) + "Timer");
  // Just after midnight almost a whole day remains, so the hours read 23.
  EXPECT_EQ(timer.substr(0, 3), "23:") << timer;
}

// The strings go into the store exactly as written; name becomes the test's suffix and may hold
// only letters and digits.
struct StoredDay {
  const char* name;
  const char* day;
  const char* ids;
};

// WithParamInterface adds the parameter without a second test base, as DailyQuests already brings
// one.
class DailyQuestsBadStore : public DailyQuests, public ::testing::WithParamInterface<StoredDay> {};

TEST_P(DailyQuestsBadStore, CountsAsANewDayWithOneWarning) {
  const StoredDay& c = GetParam();
  // Written before the first open(), which is when the stored day is read.
  runtime->prefs().setString("_quest_timestamp_", c.day);
  runtime->prefs().setString("_quest_ids_", c.ids);
  // Starts above 0, so the reset by the new draw can be seen.
  gm().SetQuestPrizeProgress(2);
  open();
  // Reading the warnings also clears them, so the check after the reopen covers the second show
  // alone.
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_EQ(gm().GetQuestTimestamp(), "20261224");
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_EQ(gm().GetQuestPrizeProgress(), 0) << "a new day starts the prize over";
  close();
  open();
  EXPECT_TRUE(warnings().empty()) << "what was drawn reads back";
}

// The first three cases pair a bad day with well-formed ids, and the other five pair today's date
// with bad ids, so each case has one cause. 20261340 is all digits, but has month 13 and day 40.
INSTANTIATE_TEST_SUITE_P(Cases, DailyQuestsBadStore,
                         ::testing::Values(StoredDay{"DayWithDashes", "2026-12-24", "1,2,3"},
                                           StoredDay{"DayNotDigits", "yesterday", "1,2,3"},
                                           StoredDay{"NoSuchDate", "20261340", "1,2,3"},
                                           StoredDay{"TwoIds", "20261224", "1,2"},
                                           StoredDay{"IdNotANumber", "20261224", "1,x,3"},
                                           StoredDay{"IdOfNoQuest", "20261224", "1,2,99"},
                                           StoredDay{"IdTwice", "20261224", "4,4,2"},
                                           StoredDay{"NoIds", "20261224", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The device clock moved while the player comes back to the popup: one draw per local day, and
// never stuck on a day the clock has left.
TEST_F(DailyQuests, TheDeviceClockMovingDrawsOncePerLocalDay) {
  struct Move {
    const char* what;
    const char* now;
    // Whether this move should cause a new draw, given the day left in the store by the move
    // before it.
    bool draws;
  };
  // The order is part of the test. Going back from the 27th to the 25th draws again, so the stored
  // day is compared for being different and not for being earlier. Only the latest draw is kept,
  // which is why the 25th gets a fresh one on each return.
  const Move moves[] = {
      {"first show", "2026-12-24T10:00:00", true},
      {"later the same day", "2026-12-24T18:00:00", false},
      {"across midnight", "2026-12-25T00:00:05", true},
      {"again that day", "2026-12-25T09:00:00", false},
      {"moved forward two days", "2026-12-27T09:00:00", true},
      {"moved back to the right day", "2026-12-25T09:05:00", true},
      {"right again, later", "2026-12-25T20:00:00", false},
      {"a time zone east, same day", "2026-12-25T23:00:00", false},
      {"a time zone further east, next day", "2026-12-26T04:00:00", true},
      {"back to the home zone", "2026-12-25T20:10:00", true},
      {"home zone, later", "2026-12-25T21:00:00", false},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    setClock(move.now);
    gm().SetQuestPrizeProgress(1);  // a draw starts the day's prize over
    open();
    // The 1 set above survives a show that reuses the stored quests, so 0 here means a draw took
    // place.
    EXPECT_EQ(gm().GetQuestPrizeProgress() == 0, move.draws);
    // The stored day must follow the clock on every move, including those that go backwards.
    EXPECT_EQ(gm().GetQuestTimestamp(), engine::LocalDateTime::parseIso(move.now)->dayKey());
    EXPECT_EQ(rows().size(), 3u);
    const std::string timer = text(std::string(kBody) + "Timer");
    EXPECT_NE(timer.find(':'), std::string::npos);
    EXPECT_EQ(timer.find('-'), std::string::npos) << "no negative countdown";
    close();
  }
  EXPECT_TRUE(warnings().empty());
}

}  // namespace
}  // namespace popuptest
