// The screen layer's companions: the back button that fades with the home screen, and the
// rectangle fitted to the device's safe area.
#include <gtest/gtest.h>

#include "framework/screens/screen_back_button.h"
#include "framework/screens/screen_safe_area.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_queries.h"
#include "tests/framework/screens/screen_world.h"

namespace {

// Checks a back button that is visible only away from the home screen, and a rectangle whose
// anchors follow the safe area. The fixture puts the button's components on one object and reads
// the fade from its CanvasGroup, while click goes through the input like a real press. The safe
// area test uses a world and screen of its own.
class BackButton : public fwtest::ScreenWorld {
 protected:
  void SetUp() override {
    makeScreens({"main", "game"});
    engine::GameObject& o = addRect("Back", {200, 200})->gameObject();
    o.AddComponent<engine::UiImage>();
    o.AddComponent<engine::Button>();
    o.AddComponent<engine::CanvasGroup>();
    button = o.AddComponent<Quorvane::ScreenBackButton>();
    button->fadeDuration = 0.25f;
    step();
  }
  float alpha() { return button->gameObject().GetComponent<engine::CanvasGroup>()->alpha(); }
  void click() {
    const glm::vec2 at = *engine::rectCenterOnScreen(world, "Canvas/Back");
    input.injectPointer(engine::PointerAction::Down, at);
    step();
    input.injectPointer(engine::PointerAction::Up, at);
    step();
  }
  Quorvane::ScreenBackButton* button = nullptr;
};

TEST_F(BackButton, FadesInWhenLeavingHomeAndOutWhenReturning) {
  EXPECT_FLOAT_EQ(alpha(), 0);
  manager->Show("game");
  // Slightly longer than the fade of 0.25 s, so the alpha has reached its end value.
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(alpha(), 1);
  click();
  EXPECT_EQ(manager->CurrentScreenId(), "main") << "a click goes back";
  stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST(SafeArea, AnchorsTheRectangleToTheSafeAreaOnCreation) {
  engine::World world(SQUADGUN_ASSET_DIR, 1);
  engine::UiScreen screen;
  screen.setSize({1000, 2000});
  screen.setSafeInsets(0, 100, 0, 50);
  // The screen has its size and insets before the component is added, since no step follows in
  // which the anchors could catch up.
  world.provide(&screen);
  engine::GameObject* o = world.CreateObject("Safe");
  auto* rect = o->AddComponent<engine::RectTransform>();
  o->AddComponent<Quorvane::ScreenSafeArea>();
  // The bottom inset gives 50 / 2000 = 0.025 and the top one 1 - 100 / 2000 = 0.95; without side
  // insets x runs from 0 to 1.
  EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0.025f));
  EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 0.95f));
}

}  // namespace
