/*
 * Builds the scene that the home screen tests drive. SetUp registers the component types and
 * provides the clock and the screen; start() then creates the objects and runs one frame, so a
 * test can store progress between the two for the first frame to find. Presses travel through
 * pendingPresses: pressInOneFrame fills it and the input hook from SetUp delivers and clears it
 * during the next step. The lookup helpers take paths below the home screen's column.
 */
#include "tests/game/ui/screens/home_screen_world.h"

#include "framework/popups/popup_manager.h"
#include "framework/register.h"
#include "framework/screens/register.h"
#include "framework/screens/screen_manager.h"
#include "game/ui/screens/free_gift_button.h"
#include "game/ui/screens/main_screen.h"
#include "game/ui/screens/register.h"
#include "game/ui/screens/upgrade_button.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register.h"
#include "platform/ui/text.h"

namespace gametest {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
const std::string kColumn = "Canvas/MainScreen/SafeArea/Column/";

RecordingPopup* addPopup(engine::World& world, engine::GameObject& parent, Quorvane::PopupManager& manager,
                         const std::string& id) {
  engine::GameObject* object = world.CreateObject(id, &parent.transform());
  object->AddComponent<engine::RectTransform>();
  // Inactive before the popup is added, so it is not on display and has its animContainer by the
  // time something opens it.
  object->SetActive(false);
  auto* popup = object->AddComponent<RecordingPopup>();
  popup->animContainer = engine::Ref<engine::RectTransform>(object->GetComponent<engine::RectTransform>());
  // The id names both the object and the manager's entry, so it must match the id that the game
  // opens the popup by.
  manager.popupInfos.push_back({id, popup});
  return popup;
}
}  // namespace

void HomeScreenWorld::SetUp() {
  GameWorldTest::SetUp();
  engine::registerUiTypes();
  Quorvane::registerFrameworkUiTypes();
  game::registerScreenTypes();
  engine::registerType<RecordingPopup>();
  clock.set(*engine::LocalDateTime::parseIso("2026-03-14T12:00:00"));
  world.provide<engine::LocalClock>(&clock);
  screen.setSize({1080.0f, 1920.0f});
  world.provide(&screen);
  world.addStageHook(engine::FrameStage::Input, [this] {
    for (const std::string& path : pendingPresses) {
      engine::GameObject* object = world.Find(kColumn + path, true);
      ASSERT_NE(object, nullptr) << path;
      engine::Button* button = object->GetComponent<engine::Button>();
      // Asked again for each press, just before it is delivered: if the first press disables its
      // button, a second one to the same path in the same frame is dropped.
      if (button->interactableInHierarchy()) button->onClick.invoke();
    }
    pendingPresses.clear();
  });
}

void HomeScreenWorld::start() {
  engine::GameObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* home =
      world.Instantiate(world.assets().prototype("templates/ui/screens/main_screen.json"), &canvas->transform());
  mainScreen = home->GetComponent<game::MainScreen>();
  engine::GameObject* hud = world.CreateObject("GameScreen", &canvas->transform());
  hud->AddComponent<engine::RectTransform>();
  hud->AddComponent<Quorvane::ScreenLayout>()->id = "game";

  engine::GameObject* managers = world.CreateObject("Managers");
  // Kept inactive until popupInfos and screens are filled, so the managers become active with
  // their lists complete.
  managers->SetActive(false);
  auto* popups = managers->AddComponent<Quorvane::PopupManager>();
  message = addPopup(world, *canvas, *popups, "message");
  freeGifts = addPopup(world, *canvas, *popups, "free_gifts");
  auto* screens = managers->AddComponent<Quorvane::ScreenManager>();
  screens->screens = {engine::Ref<Quorvane::ScreenLayout>(mainScreen),
                      engine::Ref<Quorvane::ScreenLayout>(hud->GetComponent<Quorvane::ScreenLayout>())};
  managers->SetActive(true);
  step();
}

void HomeScreenWorld::step(int frames) {
  for (int i = 0; i < frames; ++i) world.step(kFrame);
}

// The added half rounds to the nearest frame where a plain cast would cut: 1.05 s gives 63 frames
// even if the division lands just below 63.
void HomeScreenWorld::stepSeconds(float seconds) { step(int(seconds / kFrame + 0.5f)); }

engine::GameObject& HomeScreenWorld::find(const std::string& pathUnderColumn) const {
  // The lookup has to reach inactive objects too, because activeAt asks about parts that may be
  // hidden. Callers must pass a path that exists.
  engine::GameObject* object = world.Find(kColumn + pathUnderColumn, true);
  EXPECT_NE(object, nullptr) << pathUnderColumn;
  return *object;
}

std::string HomeScreenWorld::textAt(const std::string& pathUnderColumn) const {
  return find(pathUnderColumn).GetComponent<engine::Text>()->text();
}

// Counts the parents as well: an object that is itself switched on is still reported inactive
// under an inactive parent.
bool HomeScreenWorld::activeAt(const std::string& pathUnderColumn) const {
  return find(pathUnderColumn).activeInHierarchy();
}

game::UpgradeButton& HomeScreenWorld::upgrade(int id) const {
  return *find("Bottom/Upgrades/Upgrade" + std::to_string(id)).GetComponent<game::UpgradeButton>();
}

game::FreeGiftButton& HomeScreenWorld::gift() const {
  return *find("Top/FreeGiftButton").GetComponent<game::FreeGiftButton>();
}

// Replaces the list and runs exactly one frame, so the presses have been handled, in the order
// given, when this returns.
void HomeScreenWorld::pressInOneFrame(std::initializer_list<std::string> pathsUnderColumn) {
  pendingPresses.assign(pathsUnderColumn);
  step();
}

}  // namespace gametest
