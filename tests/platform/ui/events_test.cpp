// Pointer routing: front-most hits, canvas groups, clicks, drags and sliders, plus the queries the
// automation protocol asks.
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/render/log_capture.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace engine;
using uitest::RectSpec;

namespace {

// Writes down every pointer event it receives, by kind.
class PointerJournal : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler {
 public:
  static constexpr const char* TypeName = "PointerJournal";
  // Registers no fields, as the tests read the journal's vectors directly.
  static void Reflect(TypeBuilder<PointerJournal>&) {}

  void OnPointerDown(PointerEventData&) override { entries.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { entries.push_back("up"); }
  // Only begin and drag store a delta, so `deltas` is shorter than `entries` and the two cannot be
  // matched by index.
  void OnBeginDrag(PointerEventData& e) override { entries.push_back("begin"); deltas.push_back(e.delta); }
  void OnDrag(PointerEventData& e) override { entries.push_back("drag"); deltas.push_back(e.delta); }
  void OnEndDrag(PointerEventData&) override { entries.push_back("end"); }

  std::vector<std::string> entries;
  std::vector<glm::vec2> deltas;
};

// Base for the pointer tests: a 400×800 canvas at one pixel per unit, whose middle is (200, 400).
// Objects with default anchors are centred there, which is why most taps aim at that point.
class Routing : public uitest::UiWorld {
 protected:
  Routing() { canvas = makeCanvas({400, 800}); }

  // A button with an image; `clicks` counts its clicks.
  GameObject* button(GameObject* parent, const char* name, const RectSpec& shape, int& clicks) {
    GameObject* o = addRect(parent, name, shape);
    o->AddComponent<UiImage>();
    // The listener holds a reference to the caller's counter, so the counter must outlive every
    // click. A local of the test does, because pointer events are sent only from the test's body.
    o->AddComponent<Button>()->onClick.add([&clicks] { ++clicks; });
    return o;
  }

  GameObject* canvas = nullptr;
};

TEST_F(Routing, TheFrontMostOfOverlappingButtonsTakesTheClick) {
  int back = 0, front = 0;
  button(canvas, "back", {.position = {-50, 0}, .size = {200, 100}}, back);    // x 50..250 on screen
  button(canvas, "front", {.position = {50, 0}, .size = {200, 100}}, front);   // x 150..350, drawn later
  // The point lies in the shared strip, x 150..250. The later sibling is drawn on top and takes
  // the click alone; it is not passed on to the one behind.
  tap({200, 400});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  tap({100, 400});
  EXPECT_EQ(back, 1) << "where only the back one is";
  tap({380, 400});
  EXPECT_EQ(back + front, 2) << "nothing under the pointer";
}

TEST_F(Routing, ALabelOnAButtonPassesTheClickToTheButton) {
  int clicks = 0;
  GameObject* play = button(canvas, "play", {.size = {300, 120}}, clicks);
  addRect(play, "label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->AddComponent<Text>()->setText("PLAY");
  tap({200, 400});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events.lastClick().used);
  // The recorded target is the object with the button, not the label that lay under the pointer.
  EXPECT_EQ(events.lastClick().target.get(), play);
}

struct GroupCase {
  const char* name;
  float alpha;
  bool interactable;
  bool blocksRaycasts;
  int frontClicks;
  int backClicks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the bytes of the struct. It has to stay in the same namespace as GroupCase.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class GroupRouting : public Routing, public ::testing::WithParamInterface<GroupCase> {};

// Both buttons contain the tapped point, and the front one sits under a layer with the group being
// tested. The pair of counters tells three outcomes apart: the front is clicked, the tap falls
// through to the back, or it is swallowed and neither counts.
TEST_P(GroupRouting, DecidesWhatThePointerReaches) {
  const GroupCase& c = GetParam();
  int back = 0, front = 0;
  button(canvas, "back", {.size = {200, 200}}, back);
  GameObject* layer = addRect(canvas, "layer", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* group = layer->AddComponent<CanvasGroup>();
  group->setAlpha(c.alpha);
  group->setInteractable(c.interactable);
  group->setBlocksRaycasts(c.blocksRaycasts);
  button(layer, "front", {.size = {300, 300}}, front);
  tap({200, 400});
  EXPECT_EQ(front, c.frontClicks);
  EXPECT_EQ(back, c.backClicks);
}

// Alpha has no say in routing: a fully transparent group still takes the click. Blocking and
// interactability differ in who gets the tap: without blocking the back button is clicked, while a
// group that blocks but is not interactable stops the tap and leaves both at 0.
INSTANTIATE_TEST_SUITE_P(Cases, GroupRouting,
                         ::testing::Values(GroupCase{"Default", 1.0f, true, true, 1, 0},
                                           GroupCase{"TransparentStillBlocks", 0.0f, true, true, 1, 0},
                                           GroupCase{"NotBlockingLetsThrough", 1.0f, true, false, 0, 1},
                                           GroupCase{"NotInteractableSwallows", 1.0f, false, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routing, AClickNeedsPressAndReleaseOnTheSameButton) {
  int a = 0, b = 0;
  button(canvas, "a", {.position = {-100, 0}, .size = {150, 100}}, a);  // x 25..175
  button(canvas, "b", {.position = {100, 0}, .size = {150, 100}}, b);   // x 225..375
  pointer(PointerAction::Down, {100, 400});
  pointer(PointerAction::Move, {300, 400});
  pointer(PointerAction::Up, {300, 400});
  EXPECT_EQ(a + b, 0) << "pressed on a, released on b";
  pointer(PointerAction::Down, {10, 400});
  pointer(PointerAction::Up, {100, 400});
  EXPECT_EQ(a, 0) << "pressed beside, released on a";
  // The pointer travels 90 px across and 20 down but stays inside x 25..175 and y 350..450.
  // Distance does not cancel a click; only the object under the release counts.
  pointer(PointerAction::Down, {60, 400});
  pointer(PointerAction::Move, {150, 420});
  pointer(PointerAction::Up, {150, 420});
  EXPECT_EQ(a, 1) << "moved but stayed on a";
}

TEST_F(Routing, AButtonShowsItsPressAndIgnoresClicksWhileNotInteractable) {
  int clicks = 0;
  GameObject* o = button(canvas, "b", {.size = {200, 100}}, clicks);
  auto* b = o->GetComponent<Button>();
  pointer(PointerAction::Down, {200, 400});
  EXPECT_TRUE(b->pressed());
  EXPECT_EQ(o->GetComponent<UiImage>()->tint(), b->pressedColor);
  pointer(PointerAction::Up, {200, 400});
  EXPECT_FALSE(b->pressed());
  b->setInteractable(false);
  tap({200, 400});
  // The count of 1 comes from the press and release before the button was disabled. The later tap
  // adds nothing and is recorded as unused.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events.lastClick().used);
  EXPECT_EQ(o->GetComponent<UiImage>()->tint(), b->disabledColor);
}

TEST_F(Routing, ARemovedClickListenerIsNotCalled) {
  int kept = 0, removed = 0;
  GameObject* o = addRect(canvas, "b", {.size = {200, 100}});
  o->AddComponent<UiImage>();
  auto* b = o->AddComponent<Button>();
  b->onClick.add([&] { ++kept; });
  const CallbackHandle handle = b->onClick.add([&] { ++removed; });
  // Removal goes by the handle that add returned, and the other listener on the same event stays
  // registered.
  b->onClick.remove(handle);
  tap({200, 400});
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(removed, 0);
}

TEST_F(Routing, DragsBeginPastTheThresholdAndEndOnRelease) {
  GameObject* pad = addRect(canvas, "pad", {.size = {300, 300}});
  pad->AddComponent<UiImage>();
  auto* journal = pad->AddComponent<PointerJournal>();
  pointer(PointerAction::Down, {200, 400});
  pointer(PointerAction::Move, {205, 400});
  EXPECT_EQ(journal->entries, (std::vector<std::string>{"down"})) << "5 px is below the threshold";
  pointer(PointerAction::Move, {230, 400});
  pointer(PointerAction::Move, {230, 440});
  pointer(PointerAction::Up, {230, 440});
  // The move that crosses the threshold yields both a begin and a drag, and on release the up
  // comes before the end.
  EXPECT_EQ(journal->entries, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
  // Deltas are measured from the previous pointer position, not from the press: 230 - 205 = 25,
  // although the pointer is 30 px from where it went down. Begin and the first drag carry the same
  // delta, so adding up both would count it twice.
  EXPECT_EQ(journal->deltas, (std::vector<glm::vec2>{{25, 0}, {25, 0}, {0, 40}}));
}

TEST_F(Routing, AReleaseOutsideStillReachesThePressedObject) {
  GameObject* pad = addRect(canvas, "pad", {.size = {100, 100}});
  pad->AddComponent<UiImage>();
  auto* journal = pad->AddComponent<PointerJournal>();
  pointer(PointerAction::Down, {200, 400});
  pointer(PointerAction::Up, {10, 10});
  // No move was sent, so the release itself carries the pointer past the threshold. The pad
  // therefore gets begin and drag first, then up and end, all from one event far outside its
  // rectangle.
  EXPECT_EQ(journal->entries, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

// A slider as wide as the canvas, covering x 0..400 and y 380..420, so a pointer's x divided by
// 400 is its position along the track.
class SliderDrag : public Routing {
 protected:
  SliderDrag() {
    GameObject* root = addRect(canvas, "slider", {.size = {400, 40}});
    root->AddComponent<UiImage>();
    slider = root->AddComponent<Slider>();
    GameObject* fillArea = addRect(root, "fill area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    // The fill starts with both x anchors at 0 and no width. The slider moves its right anchor to
    // the value's fraction, so the fill grows with the value inside the fill area.
    GameObject* fill = addRect(fillArea, "fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    GameObject* handle = addRect(fillArea, "handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0}});
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->handleRect = handle->GetComponent<RectTransform>();
    // Added after the rectangles are assigned, so `heard` holds only changes made from here on.
    slider->onValueChanged.add([this](float v) { heard.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderDrag, ThePressAndTheDragSetTheValueAndMoveFillAndHandle) {
  pointer(PointerAction::Down, {100, 400});  // a quarter along the 400 px track
  pointer(PointerAction::Move, {300, 410});  // three quarters, off the track vertically
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.75f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 0.75f);
  // x 500 would be 1.25 of the track, beyond its end and outside the canvas. The drag still
  // belongs to the slider, because it was pressed there.
  pointer(PointerAction::Move, {500, 400});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped at the end";
  pointer(PointerAction::Up, {500, 400});
  EXPECT_EQ(screenRectOf(&slider->fillRect->gameObject()), (Rect{0, 380, 400, 40})) << "the fill spans the track";
}

// The position is mapped onto the range first and rounded afterwards, and listeners hear of a
// change in the rounded value, not of each pointer move.
TEST_F(SliderDrag, WholeNumbersRoundTheDraggedValue) {
  slider->maxValue = 10.0f;
  slider->wholeNumbers = true;
  pointer(PointerAction::Down, {248, 400});  // 6.2 of 10
  EXPECT_EQ(slider->value(), 6.0f);
  pointer(PointerAction::Move, {252, 400});  // 6.3: still 6, no new notice
  EXPECT_EQ(heard, (std::vector<float>{6.0f}));
}

TEST_F(Routing, TheProtocolFindsRectangleCentresAndVisibleTexts) {
  GameObject* main = addRect(canvas, "Main", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  int clicks = 0;
  GameObject* play = button(main, "Play", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 100}}, clicks);
  addRect(play, "Label", {})->AddComponent<Text>()->setText("PLAY");
  GameObject* hidden = addRect(canvas, "Hidden", {});
  // Alpha 0 keeps the label out of the visible texts, though such a group can still take pointer
  // events.
  hidden->AddComponent<CanvasGroup>()->setAlpha(0.0f);
  addRect(hidden, "Label", {})->AddComponent<Text>()->setText("SECRET");
  addRect(main, "Off", {})->AddComponent<Text>()->setText("GONE");
  world.Find("Canvas/Main/Off")->SetActive(false);
  addRect(main, "Empty", {})->AddComponent<Text>();

  // The button's bottom edge is 100 above the canvas's and it is 100 high, so its centre is 150
  // up: 800 - 150 = 650 from the top.
  EXPECT_EQ(*rectCenterOnScreen(world, "Canvas/Main/Play"), glm::vec2(200, 650));
  EXPECT_FALSE(rectCenterOnScreen(world, "Canvas/Main/Nothing"));
  std::vector<VisibleText> texts;
  collectVisibleTexts(world, texts);
  // Of four Text components only one is listed: the others are under a transparent group, on an
  // inactive object, or have no text.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].path, "Canvas/Main/Play/Label");
  EXPECT_EQ(texts[0].text, "PLAY");

  tap(*rectCenterOnScreen(world, "Canvas/Main/Play"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, AMissingSpriteIsReportedHeadlessOnce) {
  // Written out in full because the using directive makes both engine::testing and GoogleTest's
  // ::testing visible, and a bare `testing` would be ambiguous.
  engine::testing::LogCapture log;
  GameObject* o = addRect(canvas, "icon", {});
  auto* image = o->AddComponent<UiImage>();
  image->setSprite("sprites/circle.svg");
  EXPECT_EQ(log.all(), "");
  image->setSprite("sprites/no_such_sprite.svg");
  step();
  step();
  // The whole log is compared, so a repeat of the message on either step would fail the test. The
  // line names the object's path as well as the sprite, which lets a reader find the image in the
  // scene.
  EXPECT_EQ(log.all(), "[Image] Cannot read the sprite sprites/no_such_sprite.svg of Canvas/icon: no such file\n");
}

}  // namespace
