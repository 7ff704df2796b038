// The free gift popup opened as the home screen's gift button opens it: [amount, its picture's
// rectangle] and a closed-callback. Its timings, the double claim and the continue payout, one
// payout per show, and input it cannot show.
#include <optional>

#include "framework/popups/popup_data.h"
#include "game/ui/popups/free_gift.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/ui/popups/popup_scene.h"

namespace popuptest {
namespace {

// The trailing slash lets child names be appended directly. As a plain char pointer it has to be
// wrapped in std::string before each concatenation.
constexpr const char* kPanel = "Canvas/Popups/FreeGift/Panel/";

class FreeGiftPopup : public PopupScene {
 protected:
  // Amount and rectangle go in by position, amount first. The callback only counts and records, so
  // a test can tell a popup that closed once from one that closed twice or not at all.
  void open(int amount) {
    popups().Show("free_gifts", {amount, someRect()}, [this](bool cancelled, const Quorvane::PopupData&) {
      ++closedCalls;
      closedCancelled = cancelled;
    });
  }
  game::FreeGift& gift() { return *world().FindObjectOfType<game::FreeGift>(true); }
  // The `true` makes the lookup reach inactive objects too, so the alpha can be read while the
  // button is still hidden.
  float continueAlpha() {
    return world().Find(std::string(kPanel) + "Continue", true)->GetComponent<engine::CanvasGroup>()->alpha();
  }

  int closedCalls = 0;
  // Empty until the callback has run, so comparing it with false also fails when the popup never
  // closed.
  std::optional<bool> closedCancelled;
};

TEST_F(FreeGiftPopup, CountsTheAmountUpAndOffersDoubleFromThreeSeconds) {
  open(70);
  EXPECT_EQ(text(std::string(kPanel) + "ClaimDouble/Value"), "140") << "the double amount shows from the start";
  // The steps add up on one clock: 1.9 s here, then 2.5 s in the middle of the count, 2.9 s just
  // before the double claim grows in, and 3.6 s when both have finished.
  stepSeconds(1.9f);
  EXPECT_EQ(text(std::string(kPanel) + "Amount/Value"), "+0") << "the count-up starts at 2 s";
  stepSeconds(0.6f);
  // Only the two ends are ruled out, so the test does not depend on the exact number shown at 2.5
  // s.
  const std::string midway = text(std::string(kPanel) + "Amount/Value");
  EXPECT_NE(midway, "+0");
  EXPECT_NE(midway, "+70");
  stepSeconds(0.4f);
  EXPECT_FLOAT_EQ(world().Find(std::string(kPanel) + "ClaimDouble")->transform().localScale().x, 0.0f)
      << "the double claim grows in from 3 s";
  stepSeconds(0.7f);
  EXPECT_EQ(text(std::string(kPanel) + "Amount/Value"), "+70");
  EXPECT_FLOAT_EQ(world().Find(std::string(kPanel) + "ClaimDouble")->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(continueAlpha(), 0.0f) << "continue comes only after 6.5 s";
}

TEST_F(FreeGiftPopup, DoubleClaimWritesTheCoinsAtOnceAndClosesWhenTheyArrive) {
  const int before = gm().Coin();
  open(70);
  // At 3.6 s the double claim has reached full scale, as the test above checks.
  stepSeconds(3.6f);
  click(std::string(kPanel) + "ClaimDouble");
  EXPECT_EQ(gm().Coin(), before + 140) << "written before the coins fly";
  EXPECT_TRUE(runtime->prefs().findString("_freegifts_timestamp")) << "and the gift used up with them";
  EXPECT_TRUE(isOpen("free_gifts"));
  EXPECT_EQ(closedCalls, 0);
  stepSeconds(2.2f);
  EXPECT_FALSE(isOpen("free_gifts"));
  EXPECT_EQ(closedCalls, 1);
  EXPECT_EQ(closedCancelled, false);
  EXPECT_EQ(gm().Coin(), before + 140);
  // This brings the clock to 9.8 s, well past the 6.5 s at which the continue button would
  // otherwise fade in.
  stepSeconds(4.0f);
  EXPECT_FLOAT_EQ(continueAlpha(), 0.0f) << "a double claim never brings the continue button back";
}

TEST_F(FreeGiftPopup, ContinueFadesInAfterSixAndAHalfSecondsAndPaysTheSingleAmount) {
  const int before = gm().Coin();
  open(70);
  stepSeconds(6.0f);
  // Pressed at 6.0 s, half a second too early. The next step moves to 7.6 s, when the fade is
  // nearly or fully done and the same press pays.
  click(std::string(kPanel) + "Continue");
  EXPECT_EQ(gm().Coin(), before) << "not pressable before it shows";
  stepSeconds(1.6f);
  EXPECT_GT(continueAlpha(), 0.9f);
  click(std::string(kPanel) + "Continue");
  EXPECT_EQ(gm().Coin(), before + 70);
  stepSeconds(2.2f);
  EXPECT_EQ(closedCalls, 1);
  EXPECT_EQ(gm().Coin(), before + 70);
}

TEST_F(FreeGiftPopup, BothClaimsInOneFramePayOnce) {
  const int before = gm().Coin();
  open(70);
  stepSeconds(7.6f);
  // The handlers are called directly with no frame stepped between them, so both claims fall in
  // one frame. The first decides the payout: 70, not 140 or the sum of 210.
  gift().OnContinueButtonClicked();
  gift().OnDoubleClaimButtonClicked();
  EXPECT_EQ(gm().Coin(), before + 70);
  stepSeconds(2.2f);
  EXPECT_EQ(gm().Coin(), before + 70);
  EXPECT_EQ(closedCalls, 1);
}

TEST_F(FreeGiftPopup, ShowsAgainFromTheStartAfterAClaim) {
  open(70);
  stepSeconds(3.6f);
  click(std::string(kPanel) + "ClaimDouble");
  stepSeconds(2.5f);
  // Read after the first claim has been paid, so the final check counts the second show alone: 2 ×
  // 55 = 110.
  const int before = gm().Coin();
  open(55);
  EXPECT_EQ(text(std::string(kPanel) + "Amount/Value"), "+0");
  EXPECT_EQ(text(std::string(kPanel) + "ClaimDouble/Value"), "110");
  stepSeconds(3.6f);
  click(std::string(kPanel) + "ClaimDouble");
  EXPECT_EQ(gm().Coin(), before + 110);
}

// Which values the show receives. `amountAsText` matters only together with `withAmount`.
struct BadInput {
  const char* name;
  bool withAmount, amountAsText, withRect;
};

// WithParamInterface adds just the parameter, because the fixture already brings its own gtest
// Test base.
class FreeGiftBadInput : public FreeGiftPopup, public ::testing::WithParamInterface<BadInput> {};

TEST_P(FreeGiftBadInput, LogsOneLineAndShowsNothing) {
  const BadInput& c = GetParam();
  Quorvane::PopupData data;
  if (c.withAmount) data.push_back(c.amountAsText ? Quorvane::PopupValue(std::string("70")) : Quorvane::PopupValue(70));
  // Without a rectangle the amount is followed by the int 5, so the second value is present but of
  // the wrong type. The case without an amount leaves the list empty.
  if (c.withRect) data.push_back(someRect());
  else if (c.withAmount) data.push_back(5);
  bool cancelled = false;
  // The lambda writes to a local by reference, so the callback has to run before this test body
  // ends.
  popups().Show("free_gifts", data, [&](bool wasCancelled, const Quorvane::PopupData&) {
    ++closedCalls;
    cancelled = wasCancelled;
  });
  step(2);
  EXPECT_EQ(warnings().size(), 1u);
  EXPECT_FALSE(isOpen("free_gifts"));
  EXPECT_FALSE(world().Find("Canvas/Popups/FreeGift", true)->activeSelf());
  // The refused show closes as cancelled, so the gift button that opened it comes back.
  EXPECT_EQ(closedCalls, 1);
  EXPECT_TRUE(cancelled);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FreeGiftBadInput,
                         ::testing::Values(BadInput{"Nothing", false, false, false},
                                           BadInput{"AmountAsText", true, true, true},
                                           BadInput{"NoRectangle", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeGiftPopup, TheBackKeyDoesNotCloseIt) {
  open(70);
  step(2);
  runtime->input().injectKey("Escape");
  step(2);
  EXPECT_TRUE(isOpen("free_gifts"));
  EXPECT_EQ(closedCalls, 0);
}

}  // namespace
}  // namespace popuptest
