// The framework sample scene drawn offscreen: the home screen's button and label, the settings
// popup over it with its switch, the switch turned off by a press, the popup closed by the back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "framework/popups/popup_manager.h"
#include "framework/screens/register.h"
#include "framework/screens/screen_manager.h"
#include "framework/toggle/toggle_slider.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/scene/render_settings.h"
#include "platform/scene/scene_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_screen.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// An asset folder whose only scene is the framework sample, with the game's templates beside it.
fs::path sampleAssetDir() {
  const fs::path assets(SQUADGUN_ASSET_DIR);
  // The process id keeps test runs at the same time out of each other's folder. Ids are reused, so
  // leftovers under the same name are removed first.
  const fs::path dir = fs::temp_directory_path() / ("framework_sample_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  // The temporary stream closes at the end of this statement, so the list is complete on disk
  // before the world reads it. Its single entry makes the sample scene number 0.
  std::ofstream(dir / "scenes" / "scenes.json") << R"({"scenes": ["framework_sample.json"]})";
  // Copies, not links: data is read only from inside its asset folder, and a link out of it is refused.
  fs::copy_file(assets / "scenes" / "framework_sample.json", dir / "scenes" / "framework_sample.json");
  // A folder missing from the assets is skipped, whereas a missing scene file makes copy_file
  // above throw.
  for (const char* folder : {"templates", "sprites"})
    if (fs::exists(assets / folder)) fs::copy(assets / folder, dir / folder, fs::copy_options::recursive);
  return dir;
}

// Wires an offscreen window, a renderer, a world and input together, and reads drawn pixels at the
// places of UI objects. The pixels come from the last draw() while the places come from the
// current layout, so a test has to draw again after stepping before it reads a colour.
class FrameworkSample : public ::testing::Test {
 protected:
  // The types are registered, and the screen, input and layout connected, before the scene is
  // loaded. The step at the end runs one frame before a test looks at anything.
  FrameworkSample() {
    registerUiTypes();
    Quorvane::registerFrameworkUiTypes();
    screen.setSize(glm::vec2(window.size()));
    world.provide(&screen);
    input.attach(world);
    events.attach();
    attachCanvasLayout(world);
    world.LoadSceneNow(0);
    step(1);
  }
  // Members are destroyed only after this body, so the world outlives its asset folder and must
  // not need the files while it shuts down.
  ~FrameworkSample() override { fs::remove_all(assetDir); }

  void step(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1 / 60.f);
  }
  void draw() {
    RenderSettings look;
    RenderFrame frame;
    collectFrame(world, look, meshes, &renderer, glm::vec2(window.size()), frame);
    renderer.render(frame);
  }
  // The drawn pixel at the centre of the UI object at `path`.
  Rgba8 pixelAt(const char* path) {
    // The path has to lead to an object with a place on the screen, as the result is used without
    // a check.
    const glm::vec2 at = *rectCenterOnScreen(world, path);
    // Positions are in window units but pixels are counted in the drawable, which can be larger.
    // With a drawable twice the window's size, a position of 100 is read at pixel 200.
    const glm::vec2 scale = glm::vec2(renderer.drawableSize()) / glm::vec2(window.size());
    return *renderer.readPixel(int(at.x * scale.x), int(at.y * scale.y));
  }
  // Light pixels inside the drawn rectangle of the UI object at `path`.
  int lightPixelsIn(const char* path) {
    const auto* rect = world.Find(path)->GetComponent<RectTransform>();
    const glm::vec2 a = *localPointToScreenPoint(*rect, rect->rect().min());
    const glm::vec2 b = *localPointToScreenPoint(*rect, rect->rect().max());
    const glm::vec2 scale = glm::vec2(renderer.drawableSize()) / glm::vec2(window.size());
    int light = 0;
    // Screen y grows downwards, so the rectangle's max corner has the smaller y and the rows run
    // from b to a.
    for (int y = int(b.y * scale.y); y < int(a.y * scale.y); ++y)
      for (int x = int(a.x * scale.x); x < int(b.x * scale.x); ++x) {
        const Rgba8 p = *renderer.readPixel(x, y);
        // The condition adds 1 when all three channels are above 200, so the red of the button
        // does not count, only its label.
        light += p.r > 200 && p.g > 200 && p.b > 200;
      }
    return light;
  }
  // Down and up go into separate frames, so each is handled in a step of its own. The offset is
  // measured from the object's centre in screen units.
  void press(const char* path, glm::vec2 offset) {
    const glm::vec2 at = *rectCenterOnScreen(world, path) + offset;
    input.injectPointer(PointerAction::Down, at);
    step(1);
    input.injectPointer(PointerAction::Up, at);
    step(1);
  }

  // Members are built in the order of their declaration and destroyed in reverse, and this order
  // carries the dependencies: the renderer needs the window, the meshes need the renderer, the
  // world needs the asset folder, and the events need both world and input.
  Window window{WindowOptions{.width = 270, .height = 480, .mode = WindowMode::Offscreen}};
  GlRenderer renderer{window};
  MeshCatalog meshes{renderer.meshes()};
  fs::path assetDir = sampleAssetDir();
  World world{assetDir, 1};
  UiScreen screen;
  Input input;
  EventSystem events{world, input};
};

TEST_F(FrameworkSample, ScreenPopupAndSwitchShowOnTheWindow) {
  auto* screens = world.FindObjectOfType<Quorvane::ScreenManager>();
  auto* popups = world.FindObjectOfType<Quorvane::PopupManager>();
  ASSERT_TRUE(screens && popups);
  EXPECT_EQ(screens->CurrentScreenId(), "main");
  draw();
  const Rgba8 button = pixelAt("Canvas/Main/SettingsButton");
  EXPECT_GT(button.r, 200) << "the red settings button at its centre";
  EXPECT_LT(button.g, 80);
  EXPECT_GT(lightPixelsIn("Canvas/Main/SettingsButton"), 40) << "its white label";

  popups->Show("settings");
  // Twenty frames are a third of a second, which gives the popup's show animation time to play.
  step(20);
  draw();
  const Rgba8 panel = pixelAt("Canvas/Settings/Panel/Close");
  EXPECT_GT(panel.b, 180) << "the popup's blue close button";
  auto* toggle = world.Find("Canvas/Settings/Panel/Sound")->GetComponent<Quorvane::ToggleSlider>();
  ASSERT_TRUE(toggle->IsOn());
  const Rgba8 on = pixelAt("Canvas/Settings/Panel/Sound/Area/Handle");
  EXPECT_GT(on.g, 150) << "the handle is green at the on end";
  EXPECT_LT(on.r, 100);

  press("Canvas/Settings/Panel/Sound", {-20, 0});
  step(20);
  EXPECT_FALSE(toggle->IsOn()) << "a press on the left half switches it off";
  draw();
  const Rgba8 off = pixelAt("Canvas/Settings/Panel/Sound/Area/Handle");
  // Grey has nearly equal channels, while the green handle above had more than 150 in green and
  // less than 100 in red.
  EXPECT_NEAR(off.r, off.g, 10) << "the handle is grey at the off end";
  // Besides its colour, the handle's position has to change: its centre now lies left of the
  // switch's centre.
  EXPECT_LT(rectCenterOnScreen(world, "Canvas/Settings/Panel/Sound/Area/Handle")->x,
            rectCenterOnScreen(world, "Canvas/Settings/Panel/Sound")->x);

  input.injectKey("Escape");
  step(20);
  EXPECT_TRUE(popups->openPopupIds().empty());
  // The popup is inactive by now, and the lookup passes true to find it all the same.
  EXPECT_FALSE(world.Find("Canvas/Settings", true)->activeSelf());
  EXPECT_EQ(screens->CurrentScreenId(), "main") << "the back key went to the popup only";
  // Without a new draw the pixels would still show the popup.
  draw();
  EXPECT_GT(pixelAt("Canvas/Main/SettingsButton").r, 200) << "the home screen shows again";
}

}  // namespace
