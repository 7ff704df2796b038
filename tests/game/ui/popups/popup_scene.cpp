/*
 * Starts a game runtime for each test and drives it by hand, in frames of 1/60 s. The constructor
 * brings the scene to a known date and a settled state; after that a test moves time only by
 * step(), stepSeconds() or click(). The remaining helpers look objects up by path in the runtime's
 * world, or reach the managers through their instances, and so need the runtime alive.
 */
#include "tests/game/ui/popups/popup_scene.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_queries.h"

namespace popuptest {

namespace {
squadgun::Options sceneOptions(bool offscreen) {
  squadgun::Options options;
  options.headless = !offscreen;
  options.offscreen = offscreen;
  options.memoryPrefs = true;
  options.seed = 11;
  options.assetDir = SQUADGUN_ASSET_DIR;
  return options;
}
}  // namespace

PopupScene::PopupScene(bool offscreen) {
  engine::installLogging(false);
  runtime = std::make_unique<squadgun::GameRuntime>(sceneOptions(offscreen));
  // Set before the first frames run, so they already read the fixed date; 10:00 leaves 14 hours to
  // midnight.
  setClock("2026-12-24T10:00:00");
  step(2);
  // Called only to empty the event list: what start-up logged must not count as a test's own
  // warning.
  warnings();
}

void PopupScene::step(int frames) {
  for (int i = 0; i < frames; ++i) runtime->frame(1 / 60.f);
}

// Adding 0.5 before the cut rounds to the nearest frame, so 1.15 s gives 69 frames even when the
// product lands just under 69.
void PopupScene::stepSeconds(float seconds) { step(int(seconds * 60.0f + 0.5f)); }

// Down and up go in separate frames, so the UI sees a press and then a release. A missing path
// fails the test but returns only from click(); the test body runs on.
void PopupScene::click(const std::string& path) {
  const std::optional<glm::vec2> at = engine::rectCenterOnScreen(world(), path);
  ASSERT_TRUE(at) << "nothing to press at " << path;
  runtime->input().injectPointer(engine::PointerAction::Down, *at);
  step();
  runtime->input().injectPointer(engine::PointerAction::Up, *at);
  step();
}

void PopupScene::setClock(const std::string& iso) { clock().set(*engine::LocalDateTime::parseIso(iso)); }

engine::LocalClock& PopupScene::clock() { return *world().service<engine::LocalClock>(); }

std::string PopupScene::text(const std::string& path) {
  engine::GameObject* object = world().Find(path, true);
  const engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
  return label ? label->text() : "";
}

std::vector<std::string> PopupScene::visibleTexts() {
  std::vector<engine::VisibleText> found;
  engine::collectVisibleTexts(world(), found);
  std::vector<std::string> texts;
  for (const auto& t : found) texts.push_back(t.text);
  return texts;
}

bool PopupScene::isOpen(const std::string& popupId) {
  for (const std::string& id : popups().openPopupIds())
    if (id == popupId) return true;
  return false;
}

// Takes every pending event, so those of other kinds are dropped here too.
std::vector<std::string> PopupScene::warnings() {
  std::vector<std::string> lines;
  for (const engine::EngineEvent& e : world().events().take())
    if (e.kind == "warning" || e.kind == "error") lines.push_back(e.detail);
  return lines;
}

Quorvane::PopupManager& PopupScene::popups() { return *Quorvane::PopupManager::Instance(); }

game::GameManager& PopupScene::gm() { return *game::GameManager::Instance(); }

engine::Ref<engine::RectTransform> PopupScene::someRect() {
  return world().Find("Canvas/CurrencyBar")->GetComponent<engine::RectTransform>();
}

}  // namespace popuptest
