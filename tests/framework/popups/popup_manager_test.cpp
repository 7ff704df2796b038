// The popup manager: opening by id, the open list, the back key's newest-first rule, callbacks,
// and the events recorded for shows and hides.
#include <gtest/gtest.h>

#include "tests/framework/popups/popup_world.h"
#include "tests/platform/render/log_capture.h"

using Quorvane::PopupData;
using Quorvane::PopupValue;

namespace {

using Ids = std::vector<std::string>;

// Opens and closes popups through the manager and compares the list of open ids, the close
// callback and the events recorded in the world. A test passes recordInto(closed) to Show, closes
// the popup with the back key or a Hide call, and then reads what arrived in its Closed. Open ids
// and callbacks are checked right after a call without stepping the world, so they have to change
// at once and not at the end of an animation.
class PopupManaging : public fwtest::PopupWorld {
 protected:
  // The order fixes the indexes for popup(): 0 is settings, 1 is message, and 2 is level_failed,
  // which refuses the back key.
  void SetUp() override { makePopups({{"settings"}, {"message"}, {"level_failed", {}, false}}); }

  struct Closed {
    int calls = 0;
    bool cancelled = false;
    PopupData outData;
  };
  // The callback keeps a reference, so the Closed must still exist whenever the popup closes.
  // Counting the calls exposes a callback that runs twice.
  Quorvane::Popup::PopupClosed recordInto(Closed& closed) {
    return [&closed](bool cancelled, const PopupData& out) {
      ++closed.calls;
      closed.cancelled = cancelled;
      closed.outData = out;
    };
  }
  // Keeps the order of recording, so comparing with a list of ids checks both the number and the
  // order of the events.
  std::vector<std::string> eventsOf(const char* kind) {
    std::vector<std::string> details;
    for (const auto& e : world.events().peek())
      if (e.kind == kind) details.push_back(e.detail);
    return details;
  }
};

TEST_F(PopupManaging, BackKeyClosesTheNewestPopupCancelledWithoutValues) {
  Closed closed;
  popups->Show("settings", {PopupValue(7)}, recordInto(closed));
  EXPECT_TRUE(popup(0).isShowing);
  EXPECT_TRUE(popup(0).gameObject().activeSelf());
  EXPECT_EQ(openIds(), Ids{"settings"});
  EXPECT_TRUE(popups->CloseActivePopup());
  EXPECT_EQ(closed.calls, 1);
  EXPECT_TRUE(closed.cancelled);
  // The 7 given to Show is input for the popup and does not come back as output.
  EXPECT_TRUE(closed.outData.empty());
  EXPECT_TRUE(openIds().empty());
  EXPECT_FALSE(popups->CloseActivePopup()) << "no popup open: the screens get the key";
  EXPECT_EQ(eventsOf("popup_shown"), Ids{"settings"});
  EXPECT_EQ(eventsOf("popup_hidden"), Ids{"settings"});
}

TEST_F(PopupManaging, APopupThatRefusesTheBackKeySwallowsIt) {
  Closed closed;
  popups->Show("level_failed", {}, recordInto(closed));
  // True means that the key was used up, not that a popup closed.
  EXPECT_TRUE(popups->CloseActivePopup());
  EXPECT_EQ(closed.calls, 0);
  EXPECT_TRUE(popup(2).isShowing);
  EXPECT_EQ(openIds(), Ids{"level_failed"});
}

TEST_F(PopupManaging, BackKeyClosesNewerPopupsFirst) {
  popups->Show("settings");
  popups->Show("message", {PopupValue(std::string("Not Enough Money"))});
  EXPECT_EQ(openIds(), (Ids{"settings", "message"}));
  popups->CloseActivePopup();
  EXPECT_EQ(openIds(), Ids{"settings"});
  EXPECT_FALSE(popup(1).isShowing);
  popups->CloseActivePopup();
  EXPECT_TRUE(openIds().empty());
}

TEST_F(PopupManaging, HidingTheOlderPopupLeavesTheNewerOnTop) {
  Closed closed;
  popups->Show("settings", {}, recordInto(closed));
  popups->Show("message");
  popup(0).HideWithAction("close");
  EXPECT_EQ(openIds(), Ids{"message"});
  // The action name arrives as the only output value. The assertion ends the test on an empty
  // list, before the index below is used.
  ASSERT_EQ(closed.outData.size(), 1u);
  EXPECT_FALSE(closed.cancelled);
  EXPECT_EQ(std::get<std::string>(closed.outData[0]), "close");
}

TEST_F(PopupManaging, UnknownIdLogsOneErrorAndOpensNothing) {
  engine::testing::LogCapture log;
  Closed closed;
  // Ids are matched with their case, so Settings is unknown although settings is registered.
  popups->Show("Settings", {}, recordInto(closed));
  EXPECT_EQ(log.all(), "[PopupController] Popup with id Settings does not exist\n");
  EXPECT_TRUE(openIds().empty());
  EXPECT_FALSE(popup(0).isShowing);
  EXPECT_EQ(closed.calls, 0);
}

TEST_F(PopupManaging, ShowingAnOpenPopupAgainKeepsOneEntryAndTakesTheNewCallback) {
  Closed first, second;
  popups->Show("settings", {}, recordInto(first));
  popups->Show("message");
  popups->Show("settings", {}, recordInto(second));
  EXPECT_EQ(openIds(), (Ids{"settings", "message"})) << "an open popup keeps its place";
  // Three calls to Show leave two events, since showing an open popup again records nothing.
  EXPECT_EQ(eventsOf("popup_shown"), (Ids{"settings", "message"}));
  // The first press closes message, the newest entry; the second closes settings and runs the
  // callback of its latest Show.
  popups->CloseActivePopup();
  popups->CloseActivePopup();
  EXPECT_TRUE(openIds().empty()) << "two presses close both";
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(second.calls, 1);
}

TEST_F(PopupManaging, TheCallbackRunsBeforeThePopupLeavesTheOpenList) {
  std::vector<std::string> seen;
  popups->Show("settings", {}, [&](bool, const PopupData&) { seen = openIds(); });
  popup(0).Hide(false);
  EXPECT_EQ(seen, Ids{"settings"});
  EXPECT_TRUE(openIds().empty());
}

TEST_F(PopupManaging, HidingAPopupThatIsNotShowingIsIgnored) {
  Closed closed;
  popups->Show("settings", {}, recordInto(closed));
  popups->Show("message");
  popup(0).Hide(false);
  // The first Hide has already ended the showing state, so this one must neither call back again
  // nor disturb message.
  popup(0).Hide(true);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_EQ(openIds(), Ids{"message"});
}

}  // namespace
