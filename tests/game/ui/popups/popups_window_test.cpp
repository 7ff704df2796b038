// The daily quests and the free gift drawn offscreen by the game's own renderer and read back from
// a screenshot: the labels that must show, the panel's colour and the gift's picture.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_queries.h"
#include "tests/app/screenshot_image.h"
#include "tests/game/ui/popups/popup_scene.h"

namespace popuptest {
namespace {

// Starts the runtime in its offscreen mode. A test shows a popup, settles it, shoots once and then
// checks the labels in the live UI and the colours in the picture; both belong to the same last
// frame.
class PopupsOnScreen : public PopupScene {
 protected:
  PopupsOnScreen() : PopupScene(true) {}
  ~PopupsOnScreen() override { std::filesystem::remove(shotPath); }

  // Runs `seconds` of frames and draws only the last: the one shoot() reads.
  void settle(float seconds) {
    // Starts at 1 to leave one frame for step(), which draws: 0.6 s is 35 frames without drawing
    // and 1 with it.
    for (int i = 1; i < int(seconds * 60.0f + 0.5f); ++i) runtime->frame(1 / 60.f, /*draw=*/false);
    step();
  }
  // Uses EXPECT because a gtest ASSERT cannot return from a function with a result; the tests
  // check loaded() themselves before they read pixels.
  ScreenshotImage shoot() {
    EXPECT_TRUE(runtime->screenshot(shotPath));
    return ScreenshotImage(shotPath.string());
  }
  // Pixels inside the drawn rectangle of the UI object at `path` that pass `test`.
  int pixelsIn(const ScreenshotImage& shot, const std::string& path, const std::function<bool(const Rgb&)>& test) {
    const auto* rect = world().Find(path)->GetComponent<engine::RectTransform>();
    // Two opposite corners are enough to span the rectangle. The object must exist and have a
    // RectTransform, as nothing here checks for null.
    const glm::vec2 a = *engine::localPointToScreenPoint(*rect, rect->rect().min());
    const glm::vec2 b = *engine::localPointToScreenPoint(*rect, rect->rect().max());
    // From the UI's screen units to the picture's pixels, which may differ in number.
    const glm::vec2 scale = glm::vec2(shot.width(), shot.height()) / runtime->screenSize();
    int count = 0;
    // min and max put the corners in order whichever way the axes run, and the bounds are cut to
    // the picture. A rectangle wholly outside it gives 0.
    for (int y = std::max(0, int(std::min(a.y, b.y) * scale.y)); y < std::min(shot.height(), int(std::max(a.y, b.y) * scale.y)); ++y)
      for (int x = std::max(0, int(std::min(a.x, b.x) * scale.x)); x < std::min(shot.width(), int(std::max(a.x, b.x) * scale.x)); ++x)
        count += test(shot.at(x, y));
    return count;
  }
  bool shows(const std::string& label) {
    const std::vector<std::string> texts = visibleTexts();
    return std::find(texts.begin(), texts.end(), label) != texts.end();
  }

  // The process id keeps test processes that run side by side from overwriting each other's
  // picture.
  std::filesystem::path shotPath =
      std::filesystem::temp_directory_path() / ("sg_popups_" + std::to_string(::getpid()) + ".png");
};

TEST_F(PopupsOnScreen, TheDailyQuestsShowTitleCountdownThreeRowsAndThePrize) {
  popups().Show("daily_quest");
  settle(0.6f);
  const ScreenshotImage shot = shoot();
  ASSERT_TRUE(shot.loaded());
  EXPECT_TRUE(shows("DAILY QUESTS"));
  // Exactly 14 hours were left when the clock was set, so once part of a second has passed the
  // whole seconds left read 13:59:59.
  EXPECT_TRUE(shows("13:59:59")) << "the time to midnight";
  for (int row = 1; row <= 3; ++row) {
    const std::string path = "Canvas/Popups/DailyQuest/Panel/Body/Items/Quest" + std::to_string(row);
    EXPECT_FALSE(text(path + "/Description").empty());
    EXPECT_TRUE(shows(text(path + "/Description")));
    // shows() asks the UI which labels are visible; only the pixel count proves that something was
    // drawn in the row.
    EXPECT_GT(pixelsIn(shot, path, [](const Rgb& p) { return p[0] > 240 && p[1] > 240 && p[2] > 240; }), 500)
        << "the row's white card";
  }
  const int blue = pixelsIn(shot, "Canvas/Popups/DailyQuest/Panel/Title",
                            [](const Rgb& p) { return p[2] > 170 && p[0] < 90; });
  EXPECT_GT(blue, 200) << "the bright blue panel behind the title";
  const int purple = pixelsIn(shot, "Canvas/Popups/DailyQuest/Panel/Body/Prize",
                              [](const Rgb& p) { return p[0] > 90 && p[2] > 170 && p[1] < 110; });
  EXPECT_GT(purple, 200) << "the closed prize box";
}

TEST_F(PopupsOnScreen, TheFreeGiftShowsTheGiftTheAmountAndTheDoubleClaim) {
  // The two values are the amount and the rectangle the gift flies from. The amount gives the
  // "+70" below and, doubled, the 140 on the double claim.
  popups().Show("free_gifts", {70, someRect()}, nullptr);
  // Long enough for the gift to end its flight, since the red pixels are counted inside its
  // rectangle at rest.
  settle(4.0f);
  const ScreenshotImage shot = shoot();
  ASSERT_TRUE(shot.loaded());
  EXPECT_TRUE(shows("FREE GIFT!"));
  EXPECT_TRUE(shows("+70"));
  EXPECT_TRUE(shows("CLAIM x2"));
  EXPECT_TRUE(shows("140"));
  const int red = pixelsIn(shot, "Canvas/Popups/FreeGift/Panel/ItemParent/Gift",
                           [](const Rgb& p) { return p[0] > 180 && p[1] < 90 && p[2] < 110; });
  EXPECT_GT(red, 300) << "the red gift box at rest in the panel";
  const int green = pixelsIn(shot, "Canvas/Popups/FreeGift/Panel/ClaimDouble",
                             [](const Rgb& p) { return p[1] > 170 && p[0] < 120 && p[2] < 120; });
  EXPECT_GT(green, 300) << "the green double-claim button";
}

}  // namespace
}  // namespace popuptest
