// UI written in a scene file: every component and field loads by its reflected name, references
// resolve, copies keep the values, and the automation protocol reads them back.
#include "platform/core/reflect/type_info.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace engine;

namespace {

// Loads scene 0 of the test assets into a fresh world for each test, then checks the result
// through component accessors, reflected fields and a copied object. The constructor sizes the
// screen, loads the scene and steps once, in that order, so test bodies start with a laid-out
// menu. Objects are looked up by their path in the scene, which makes the names in the scene file
// part of what the tests rely on.
class UiData : public uitest::UiWorld {
 protected:
  UiData() : UiWorld(UI_TEST_ASSETS) {
    screen.setSize({540, 960});
    world.LoadSceneNow(0);
    step();
  }
};

TEST_F(UiData, ASceneFileBuildsAWorkingMenu) {
  // Play stands 200 units above the bottom edge and is 200 high, so its centre is 300 units up. At
  // half a pixel per unit on this 540 px wide screen that is 150 px, measured back from 960
  // because screen y runs downwards.
  EXPECT_EQ(*rectCenterOnScreen(world, "Canvas/Play"), glm::vec2(270, 960 - 150));
  auto* button = world.Find("Canvas/Play")->GetComponent<Button>();
  EXPECT_EQ(button->targetGraphic.get(), world.Find("Canvas/Play")->GetComponent<UiImage>());
  EXPECT_EQ(button->pressedScale, 0.9f);
  std::vector<VisibleText> texts;
  collectVisibleTexts(world, texts);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "PLAY");

  auto* slider = world.Find("Canvas/Bar")->GetComponent<Slider>();
  EXPECT_EQ(slider->value(), 10.0f) << "clamped to its range";
  EXPECT_EQ(slider->fillRect->anchorMax().x, 1.0f);

  int clicks = 0;
  button->onClick.add([&] { ++clicks; });
  // The tap aims at the label, a child of the button, so the click has to find its way up to Play.
  tap(*rectCenterOnScreen(world, "Canvas/Play/Label"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiData, TheProtocolReadsAndWritesFieldsByTheirNames) {
  Component* rect = world.Find("Canvas/Play")->GetComponent<RectTransform>();
  const TypeInfo& type = rect->type();
  EXPECT_EQ(type.findField("anchoredPosition")->get(type.selfOf(rect)), Json({0.0, 200.0}));
  EXPECT_EQ(type.findField("rect")->get(type.selfOf(rect)), (Json{{"x", -300.0}, {"y", 0.0}, {"width", 600.0}, {"height", 200.0}}));
  Component* group = world.Find("Canvas/Bar")->GetComponent<CanvasGroup>();
  EXPECT_EQ(group->type().findField("alpha")->get(group->type().selfOf(group)), Json(0.5));
  EXPECT_EQ(group->type().findField("blocksRaycasts")->get(group->type().selfOf(group)), Json(false));
  Component* text = world.Find("Canvas/Play/Label")->GetComponent<Text>();
  text->type().findField("text")->set(text->type().selfOf(text), "GO", world.valueContext(), "");
  EXPECT_EQ(static_cast<Text*>(text)->text(), "GO");
}

TEST_F(UiData, ACopyKeepsTheLayoutAndTheLook) {
  // The copy goes under the same Canvas as the original, since anchors resolve against the parent
  // and the screen rectangles could not be compared otherwise.
  GameObject* copy = world.Instantiate(*world.Find("Canvas/Play"), &world.Find("Canvas")->transform());
  step();
  EXPECT_EQ(copy->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(0, 200));
  EXPECT_EQ(copy->GetComponent<UiImage>()->color(), glm::vec4(1.0f, 0.2f, 0.2f, 1.0f));
  EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic.get(), copy->GetComponent<UiImage>()) << "remapped to the copy";
  EXPECT_EQ(screenRectOf(copy), screenRectOf(world.Find("Canvas/Play")));
}

}  // namespace
