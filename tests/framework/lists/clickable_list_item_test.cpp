// A list item hands its index and data to the list when its button is clicked, and says so in one
// line when it cannot.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/lists/clickable_list_item.h"
#include "platform/core/event_log.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "tests/framework/ui_animation/framework_ui_world.h"

namespace {

using Quorvane::ClickableListItem;

class ListItem : public fwtest::FrameworkUiWorld {
 protected:
  void SetUp() override { engine::installLogging(false); }

  // A 300×200 item in the middle of the canvas, with a button unless told otherwise.
  ClickableListItem& makeItem(bool withButton = true) {
    engine::GameObject& row = addRect("Row", {300, 200})->gameObject();
    row.AddComponent<engine::UiImage>();
    if (withButton) row.AddComponent<engine::Button>();
    return *row.AddComponent<ClickableListItem>();
  }
  void tapMiddle() {
    // Press and release each get a frame of their own. The point is the middle of a 1080 × 1920
    // canvas, where makeItem puts the row.
    for (engine::PointerAction action : {engine::PointerAction::Down, engine::PointerAction::Up}) {
      input.injectPointer(action, {540.0f, 960.0f});
      step();
    }
  }
  std::vector<std::string> lines(const char* kind) {
    std::vector<std::string> out;
    for (const auto& e : world.events().peek())
      if (e.kind == kind) out.push_back(e.detail);
    return out;
  }
};

TEST_F(ListItem, AClickHandsItsIndexAndDataToTheList) {
  ClickableListItem& item = makeItem();
  item.Index = 3;
  // The data is stored as a std::string, not a literal, because the callback's any_cast needs
  // exactly that type and throws on any other.
  item.Data = std::string("carbine");
  std::vector<std::pair<int, std::string>> clicks;
  item.OnListItemClicked = [&](int index, const std::any& data) {
    clicks.emplace_back(index, std::any_cast<std::string>(data));
  };
  // The item needs a first frame before the tap: that is when it looks for its button, as the test
  // of an item without one shows.
  step();
  tapMiddle();
  EXPECT_EQ(clicks, (std::vector<std::pair<int, std::string>>{{3, "carbine"}}));
}

TEST_F(ListItem, ANewCallbackReplacesTheEarlierOne) {
  ClickableListItem& item = makeItem();
  int first = 0, second = 0;
  item.OnListItemClicked = [&](int, const std::any&) { ++first; };
  // The callback is a single slot that assignment overwrites, so a row given new content does not
  // also call its previous handler.
  item.OnListItemClicked = [&](int, const std::any&) { ++second; };
  step();
  tapMiddle();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ListItem, AClickBeforeTheListSetsItsCallbackIsReported) {
  makeItem();
  step();
  tapMiddle();
  // The click does not fail or vanish: it leaves one warning that names the object.
  EXPECT_EQ(lines("warning"),
            std::vector<std::string>{"[ClickableListItem] OnListItemClicked has not been set on object Row"});
}

TEST_F(ListItem, AnItemWithoutAButtonSaysSoOnItsFirstFrame) {
  makeItem(false);
  step();
  const std::vector<std::string> errors = lines("error");
  // One error and no more; the ASSERT also keeps errors[0] below from reading an empty vector.
  ASSERT_EQ(errors.size(), 1u);
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix.
  EXPECT_EQ(errors[0].rfind("[ClickableListItem] ", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("Row"), std::string::npos) << "names the object";
}

}  // namespace
