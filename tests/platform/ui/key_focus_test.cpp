// Pressing buttons with the keys: arrows walk the focus between clickable buttons, Return or Space
// clicks the focused one.
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using namespace engine;
using uitest::RectSpec;

class KeyFocus : public uitest::UiWorld {
 protected:
  KeyFocus() {
    canvas = makeCanvas({400, 800});
    // Screen centres: top (200, 200), lower left (100, 500), lower right (300, 500).
    top = button("top", {.position = {0, 200}});
    lowerLeft = button("lowerLeft", {.position = {-100, -100}});
    lowerRight = button("lowerRight", {.position = {100, -100}});
  }

  GameObject* button(const char* name, const RectSpec& shape) {
    GameObject* o = addRect(canvas, name, shape);
    o->AddComponent<UiImage>();
    o->AddComponent<Button>()->onClick.add([this, name] { clicked += std::string(name) + " "; });
    return o;
  }
  void key(const char* name) {
    input.injectKey(name);
    step();
    step();  // the release
  }

  GameObject* canvas = nullptr;
  GameObject* top = nullptr;
  GameObject* lowerLeft = nullptr;
  GameObject* lowerRight = nullptr;
  std::string clicked;
};

TEST_F(KeyFocus, ReturnClicksTheFirstButtonUntilTheArrowsWalkElsewhere) {
  step();
  key("Return");
  EXPECT_EQ(clicked, "top ");
  EXPECT_EQ(events.focused(), nullptr) << "no walk yet";
  key("Down");  // the first arrow focuses the first button
  key("Down");
  EXPECT_EQ(events.focused(), lowerLeft);
  key("Right");
  EXPECT_EQ(events.focused(), lowerRight);
  key("Right");
  EXPECT_EQ(events.focused(), lowerRight) << "nothing further right: the focus stays";
  key("Space");
  key("Up");
  key("Return");
  EXPECT_EQ(clicked, "top lowerRight top ");
  EXPECT_EQ(events.lastClick().target.get(), top);
  EXPECT_TRUE(events.lastClick().used);
}

TEST_F(KeyFocus, CoveredOrDisabledButtonsAreNotFocusedAndAGoneFocusFallsBack) {
  GameObject* cover = addRect(canvas, "cover", {.position = {0, 200}, .size = {300, 200}});
  cover->AddComponent<UiImage>();  // a panel in front of the top button
  lowerLeft->GetComponent<Button>()->setInteractable(false);
  step();
  key("Return");
  EXPECT_EQ(clicked, "lowerRight ");

  cover->SetActive(false);
  key("Up");  // focuses the first button: top again
  EXPECT_EQ(events.focused(), top);
  top->SetActive(false);
  key("Return");
  EXPECT_EQ(events.focused(), nullptr);
  EXPECT_EQ(clicked, "lowerRight lowerRight ");
}

}  // namespace
