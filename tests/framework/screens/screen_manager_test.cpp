// The screen manager: start-up, forward and back navigation with their swipes and fades, the back
// stack, unknown ids, and the listeners of screen switches.
#include <gtest/gtest.h>

#include "tests/framework/screens/screen_world.h"
#include "tests/platform/render/log_capture.h"

namespace {

using Ids = std::vector<std::string>;

// Three screens with the default quarter-second swipe, so index 0 is "main", 1 is "game" and 2 is
// "shop". The list of calls keeps the order in which the two listeners fire.
class Screens : public fwtest::ScreenWorld {
 protected:
  void SetUp() override {
    makeScreens({"main", "game", "shop"});
    // The manager pointer is null until makeScreens has run, so the listeners go on afterwards. By
    // then start-up is over and the list holds only what the test itself causes.
    manager->OnSwitchingScreens.add([this](const std::string& from, const std::string& to) {
      calls.push_back("switching " + from + " " + to);
    });
    manager->OnShowingScreen.add([this](const std::string& id) { calls.push_back("showing " + id); });
  }
  std::vector<std::string> calls;
};

TEST_F(Screens, StartUpHidesEveryScreenAndShowsTheHomeScreenAtOnce) {
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_TRUE(manager->backStack.empty());
  EXPECT_TRUE(visible(0));
  EXPECT_FLOAT_EQ(x(0), 0);
  EXPECT_TRUE(hidden(1));
  EXPECT_TRUE(hidden(2));
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // A hidden screen is set up once and stays active: it is out of sight through its canvas group
    // (alpha 0, no input), not by deactivating its object.
    EXPECT_EQ(screen(i).initializations, 1);
    EXPECT_TRUE(screen(i).gameObject().activeSelf());
  }
}

TEST_F(Screens, ShowGoesForwardPushingTheCurrentScreen) {
  const float w = width();
  // With a width of zero the start and end positions of a swipe would be equal and the checks
  // below would prove nothing.
  ASSERT_GT(w, 0);
  manager->Show("game");
  // The stack, the listeners and the starting positions are checked before any time passes, so
  // Show must do all of this within the call.
  EXPECT_EQ(manager->backStack, Ids{"main"});
  EXPECT_EQ(calls, (Ids{"switching main game", "showing game"}));
  EXPECT_FLOAT_EQ(x(1), w) << "the new screen enters from the right";
  EXPECT_FLOAT_EQ(x(0), 0);
  EXPECT_TRUE(visible(0)) << "the leaving screen stays visible while it animates out";
  // 0.3 s is past the 0.25 s swipe, so both screens have reached their end positions.
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(x(0), -w);
  EXPECT_FLOAT_EQ(x(1), 0);
  EXPECT_TRUE(hidden(0));
  EXPECT_TRUE(visible(1));
}

TEST_F(Screens, BackPopsTheStackAndMovesContentToTheRight) {
  const float w = width();
  manager->Show("game");
  stepSeconds(0.3f);
  manager->Back();
  EXPECT_TRUE(manager->backStack.empty());
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_FLOAT_EQ(x(0), -w) << "back: the screen enters from the left";
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(x(0), 0);
  EXPECT_FLOAT_EQ(x(1), w);
}

TEST_F(Screens, BackToAnIdNotOnTheStackEmptiesItAndGoesHome) {
  manager->Show("game");
  // This call comes while the first swipe is still unfinished; the stack follows the calls, not
  // the animation.
  manager->Show("shop");
  EXPECT_EQ(manager->backStack, (Ids{"main", "game"}));
  // No entry matches, so "game" and "main" are both dropped and the home screen is shown instead
  // of an error.
  manager->BackTo("settings");
  EXPECT_TRUE(manager->backStack.empty());
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_FLOAT_EQ(x(0), -width()) << "home comes in with the back transition";
}

TEST_F(Screens, BackToAnIdOnTheStackPopsDownToIt) {
  manager->Show("game");
  manager->Show("shop");
  manager->BackTo("main");
  EXPECT_TRUE(manager->backStack.empty());
  EXPECT_EQ(manager->CurrentScreenId(), "main");
}

TEST_F(Screens, HomeOnTheHomeScreenChangesNothing) {
  manager->Show("game");
  // Show always goes forward here, even to the home screen: "main" becomes current while an older
  // "main" stays at the bottom of the stack.
  manager->Show("main");
  EXPECT_EQ(manager->backStack, (Ids{"main", "game"}));
  calls.clear();
  manager->Home();
  // Home returns early because "main" is already current, so it does not clear the stack either.
  EXPECT_EQ(manager->backStack, (Ids{"main", "game"}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(Screens, ShowingTheCurrentScreenIsIgnored) {
  calls.clear();
  manager->Show("main");
  manager->ShowScreen("main", true);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(manager->backStack.empty());
}

TEST_F(Screens, ShowScreenPushesOnlyWhenAskedTo) {
  manager->ShowScreen("game", false);
  EXPECT_TRUE(manager->backStack.empty());
  // "game" starts at minus one width, the side used by Back, and "main" is not recorded. That is
  // why the next push leaves only "game" on the stack.
  EXPECT_FLOAT_EQ(x(1), -width()) << "without a push the screens move as going back";
  manager->ShowScreen("shop", true);
  EXPECT_EQ(manager->backStack, Ids{"game"});
}

TEST_F(Screens, UnknownScreenIdLogsBothLinesAndChangesNothing) {
  engine::testing::LogCapture log;
  manager->Show("game");
  calls.clear();
  manager->Show("gun");
  // The log also holds the lines of the earlier Show("game"), so the three lines are searched for
  // as one block, which also fixes their order.
  EXPECT_NE(log.all().find("[ScreenController] Showing screen gun\n"
                           "[ScreenTransitionController] No Screen exists with the id gun\n"
                           "[ScreenController] Could not find screen with the given screenId: gun\n"),
            std::string::npos)
      << log.all();
  EXPECT_EQ(manager->CurrentScreenId(), "game");
  EXPECT_EQ(manager->backStack, Ids{"main"});
  EXPECT_TRUE(calls.empty());
}

TEST_F(Screens, BackWithAnEmptyStackWarnsAndChangesNothing) {
  engine::testing::LogCapture log;
  manager->Back();
  EXPECT_EQ(log.all(), "[ScreenController] There is no screen on the back stack to go back to.\n");
  EXPECT_EQ(manager->CurrentScreenId(), "main");
}

class FadingScreens : public fwtest::ScreenWorld {
 protected:
  void SetUp() override { makeScreens({"main", "game"}, fade(0.25f)); }
};

TEST_F(FadingScreens, FadeCrossesAlphaAndHidesTheLeavingScreenAtTheEnd) {
  manager->Show("game");
  // The entering screen starts fully transparent, yet both screens count as interactable while the
  // fade runs.
  EXPECT_FLOAT_EQ(group(1).alpha(), 0);
  EXPECT_TRUE(group(0).interactable() && group(1).interactable());
  // Half of the 0.25 s fade, so both alphas should be near 0.5; the tolerance allows for the frame
  // on which the step lands.
  stepSeconds(0.125f);
  EXPECT_NEAR(group(0).alpha(), 0.5f, 0.1f);
  EXPECT_NEAR(group(1).alpha(), 0.5f, 0.1f);
  stepSeconds(0.2f);
  EXPECT_TRUE(hidden(0));
  EXPECT_TRUE(visible(1));
  EXPECT_FLOAT_EQ(x(0), 0) << "a fade does not move the screen";
}

TEST_F(FadingScreens, TransitionEventsAreRaisedInTheirDirection) {
  int shown = 0, hiddenCount = 0;
  // Only the entering screen's show transition and the leaving screen's hide transition are
  // watched. Both counts are read without a step, so the events must be raised inside Show.
  screen(1).showTransition.onTransition.add([&] { ++shown; });
  screen(0).hideTransition.onTransition.add([&] { ++hiddenCount; });
  manager->Show("game");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hiddenCount, 1);
}

}  // namespace
