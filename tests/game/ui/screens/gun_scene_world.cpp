/*
 * Runs the gun scene without a window and gives tests a way to tap it and read it back. SetUp()
 * registers the UI types and connects screen, input, events and layout, which has to happen before
 * openGunScene() loads the scene. Taps then travel as pointer events through the input object, one
 * frame for each action, and the readers look objects up afresh on every call, so they show the
 * state after the latest frame.
 */
#include "tests/game/ui/screens/gun_scene_world.h"

#include "framework/screens/register.h"
#include "game/ui/popups/register.h"
#include "game/ui/screens/gun_display_manager.h"
#include "game/ui/screens/gun_item_view.h"
#include "game/ui/screens/gun_screen.h"
#include "game/ui/screens/register.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register.h"
#include "platform/ui/text.h"

namespace gametest {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kColumn = "Canvas/GunScreen/SafeArea/Column/";
}  // namespace

GunSceneWorld::GunSceneWorld() : GameWorldTest(1) {}

void GunSceneWorld::SetUp() {
  GameWorldTest::SetUp();
  engine::registerUiTypes();
  Quorvane::registerFrameworkUiTypes();
  game::registerScreenTypes();
  game::registerPopupTypes();
  uiScreen.setSize({1080.0f, 1920.0f});
  world.provide(&uiScreen);
  input.attach(world);
  events.attach();
  engine::attachCanvasLayout(world);
}

void GunSceneWorld::step(int frames) {
  for (int i = 0; i < frames; ++i) world.step(kFrame);
}

void GunSceneWorld::openGunScene() {
  step();  // the persistent manager's first frame, as in the game scene before the player comes here
  world.LoadSceneNow(game::GameManager::GUN_SCENE_ID);
  step();
}

void GunSceneWorld::tap(const engine::GameObject& object) {
  // A UI object's world space is screen pixels from the lower-left corner, its rectangle's
  // centre relative to its pivot.
  const glm::vec2 centre = object.GetComponent<engine::RectTransform>()->rect().center();
  const glm::vec4 at = object.transform().localToWorld() * glm::vec4(centre, 0.0f, 1.0f);
  // World y grows upwards and pointer y downwards: on this 1920-high screen a centre at y 300 is
  // tapped at 1620.
  const glm::vec2 point{at.x, uiScreen.size().y - at.y};
  // The point is fixed before the press, so the object is not read again if the tap rebuilds it.
  // Press and release each get their own frame.
  for (engine::PointerAction action : {engine::PointerAction::Down, engine::PointerAction::Up}) {
    input.injectPointer(action, point);
    step();
  }
}

game::GunScreen& GunSceneWorld::screen() { return *world.FindObjectOfType<game::GunScreen>(); }

std::vector<game::GunItemView*> GunSceneWorld::tiles() {
  std::vector<game::GunItemView*> out;
  for (const engine::Transform* child : column("Grid").transform().children())
    if (auto* tile = child->gameObject().GetComponent<game::GunItemView>()) out.push_back(tile);
  return out;
}

// An index without a tile throws from at().
const engine::GameObject& GunSceneWorld::tileObject(int index) {
  return tiles().at(std::size_t(index))->gameObject();
}

engine::GameObject& GunSceneWorld::column(const std::string& path) {
  // Inactive objects are found too, so a test can ask whether a hidden button is active.
  engine::GameObject* object = world.Find(kColumn + path, true);
  if (!object) throw std::runtime_error("no object at " + path);
  return *object;
}

std::string GunSceneWorld::text(const std::string& path) {
  return column(path).GetComponent<engine::Text>()->text();
}

std::string GunSceneWorld::shownModel() {
  std::string shown;
  // Names are joined with commas, so two models shown at once would read "Pistol,Uzi" and fail a
  // comparison with one name.
  for (const auto& model : game::GunDisplayManager::Instance()->guns)
    if (model && model->activeSelf()) shown += (shown.empty() ? "" : ",") + model->name();
  return shown;
}

std::vector<std::string> GunSceneWorld::logLines(const char* kind) {
  std::vector<std::string> out;
  for (const auto& e : world.events().peek())
    if (e.kind == kind) out.push_back(e.detail);
  return out;
}

}  // namespace gametest
