// The largest text size over every screen and popup at a tall phone, a long phone and a landscape
// desktop window: every label shown fits its box (measured with the headless estimate, which is
// no narrower than the display font) and stays on the screen, and the labels do grow where their
// boxes have room.
#include <string>
#include <vector>

#include "framework/screens/screen_manager.h"
#include "game/state/accessibility_settings.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_screen.h"
#include "tests/game/ui/popups/popup_scene.h"

namespace popuptest {
namespace {

// The part of `box` (local, canvas units) a text of `needed` takes under `alignment`.
engine::UiRect textExtent(const engine::UiRect& box, glm::vec2 needed, engine::TextAlignment alignment) {
  // Alignments count row by row, three to a row: 4 is column 1, row 1, the centre. y grows
  // upwards, so an upper row is set against the box's top edge. A text 40 wide in a box 100 wide
  // at x 0 starts at 0, 30 or 60.
  const int column = int(alignment) % 3, row = int(alignment) / 3;  // 0: left / upper
  const float x = column == 0 ? box.x : column == 2 ? box.x + box.width - needed.x : box.x + (box.width - needed.x) / 2;
  const float y = row == 2 ? box.y : row == 0 ? box.y + box.height - needed.y : box.y + (box.height - needed.y) / 2;
  return {x, y, needed.x, needed.y};
}

// One thing to show and how to open it. GiftPopup is a kind of its own because its values include
// a rectangle of the live scene, which does not exist yet when the list of views is built.
struct View {
  enum class Kind { Screen, Popup, GiftPopup, Scene };
  const char* name;
  Kind kind;
  const char* id;  // screen or popup id; for a scene its build index
  Quorvane::PopupData data;
};

struct LayoutCase {
  std::string name;
  glm::vec2 screen;
  View view;
};

// gtest finds this by its name and the argument's type and prints the case's name on a failure,
// not the bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class TextSizeLayout : public PopupScene, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // The data of a GiftPopup view is ignored, and the id of a Scene view has to be a number.
  void show(const View& view) {
    switch (view.kind) {
      case View::Kind::Screen: Quorvane::ScreenManager::Instance()->Show(view.id); break;
      case View::Kind::Popup: popups().Show(view.id, view.data, nullptr); break;
      case View::Kind::GiftPopup: popups().Show(view.id, {70, someRect()}, nullptr); break;
      case View::Kind::Scene: world().LoadScene(std::stoi(view.id)); break;
    }
  }
};

TEST_P(TextSizeLayout, EveryLabelFitsItsBoxAtTheLargestTextSize) {
  const LayoutCase& c = GetParam();
  // The screen size and text size are set before the view opens, so it is built under both; the
  // frames after show() then let its opening animation pass.
  world().service<engine::UiScreen>()->setSize(c.screen);
  ASSERT_TRUE(game::accessibility::SetTextSize(world(), 150));
  show(c.view);
  stepSeconds(1.5f);

  std::vector<engine::Canvas*> canvases;
  engine::Canvas::rootCanvases(world(), canvases);
  int shown = 0, grown = 0;
  for (engine::Canvas* canvas : canvases) {
    canvas->updateLayout(c.screen);
    for (const engine::UiElement& e : canvas->elements()) {
      const auto* label = dynamic_cast<const engine::Text*>(e.graphic);
      // Labels that are empty or fully transparent cannot be seen, so they need not fit and do not
      // count as shown.
      if (!label || label->text().empty() || e.alpha <= 0.0f || label->color().a <= 0.0f) continue;
      const glm::vec2 box{e.localRect.width, e.localRect.height};
      const float drawn = label->drawnFontSize(nullptr, box, 1.5f);
      // preferredSize() measures at the label's own font size, so the result is scaled to the
      // drawn one: 100 by 40 at size 40 becomes 150 by 60 when drawn at 60.
      const glm::vec2 needed = label->preferredSize(nullptr) * (drawn / label->fontSize);
      ++shown;
      // Counts as grown only above 1.2 times its own size: a label of 40 has to be drawn larger
      // than 48.
      grown += drawn > label->fontSize * 1.2f;
      EXPECT_LE(needed.x, box.x + 0.5f) << e.object->path() << " \"" << label->text() << "\" is too wide";
      EXPECT_LE(needed.y, box.y + 0.5f) << e.object->path() << " \"" << label->text() << "\" is too tall";
      const engine::UiRect extent = textExtent(e.localRect, needed, label->alignment);
      for (glm::vec2 corner : {extent.min(), extent.max()}) {
        // The text's extent is checked, not the box's: a box may reach past the screen as long as
        // the words in it do not. One unit of slack is left on each side.
        const glm::vec2 onScreen = e.placement.apply(corner);
        EXPECT_TRUE(onScreen.x >= -1 && onScreen.x <= c.screen.x + 1 && onScreen.y >= -1 && onScreen.y <= c.screen.y + 1)
            << e.object->path() << " \"" << label->text() << "\" leaves the screen at " << onScreen.x << ", " << onScreen.y;
      }
    }
  }
  // Without these two counts a view that showed nothing, or a text size that changed nothing,
  // would pass.
  EXPECT_GT(shown, 0) << "the view shows labels";
  EXPECT_GT(grown, 0) << "some label grows";
}

std::vector<View> views() {
  using K = View::Kind;
  return {
      {"Home", K::Screen, "main", {}},
      {"Hud", K::Screen, "game", {}},
      {"GunCollection", K::Scene, "1", {}},
      {"LevelCleared", K::Popup, "level_cleared", {40}},
      {"PickTreasure", K::Popup, "pick_treasure", {40}},
      {"WeaponOffer", K::Popup, "weapon_offer", {3, std::string("Blaster"), 12}},
      {"FreeGift", K::GiftPopup, "free_gifts", {}},
      {"DailyQuest", K::Popup, "daily_quest", {}},
      {"LevelFailed", K::Popup, "level_failed", {}},
      {"Settings", K::Popup, "settings", {}},
      {"Message", K::Popup, "message", {std::string("Not Enough Money")}},
  };
}

// Every view on every screen: 11 views times 3 sizes give 33 cases. The joined names, such as
// Home_Phone540x960, stay within the letters, digits and underscores gtest accepts, and each is
// unique.
std::vector<LayoutCase> cases() {
  struct Screen {
    const char* name;
    glm::vec2 size;
  };
  std::vector<LayoutCase> all;
  for (const Screen& screen : {Screen{"Phone540x960", {540, 960}}, Screen{"Phone1080x2400", {1080, 2400}},
                               Screen{"Desktop1280x720", {1280, 720}}})
    for (const View& view : views()) all.push_back({std::string(view.name) + "_" + screen.name, screen.size, view});
  return all;
}

INSTANTIATE_TEST_SUITE_P(EveryView, TextSizeLayout, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace popuptest
