// A canvas drawn offscreen by the GL renderer: the button's colour at its centre, and the title's
// letters on the background.
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/scene/render_settings.h"
#include "platform/scene/scene_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace engine;
using uitest::UiWorld;

namespace {

// Builds a background, a button and a title on a canvas, collects the world into a RenderFrame,
// renders it in an offscreen window and reads pixels back. Layout, sprite and text drawing are
// judged together by the colours that arrive, within loose bounds, so smoothing at edges does not
// matter. The step must come before collectFrame, and render before the first readPixel.
TEST_F(UiWorld, AButtonAndATitleShowOnTheWindow) {
  Window window(WindowOptions{.width = 270, .height = 480, .mode = WindowMode::Offscreen});
  GlRenderer renderer(window);
  MeshCatalog meshes(renderer.meshes());
  GameObject* canvas = makeCanvas(glm::vec2(window.size()), true);
  // Anchors (0, 0) to (1, 1) with a zero size stretch the rectangle over its whole parent, so this
  // image fills the canvas.
  addRect(canvas, "background", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      ->AddComponent<UiImage>()->setColor({0.1f, 0.1f, 0.3f, 1});
  GameObject* play = addRect(canvas, "play", {.size = {600, 220}});
  auto* face = play->AddComponent<UiImage>();
  face->setSprite("sprites/button_rounded.svg");
  face->setColor({1.0f, 0.2f, 0.2f, 1});
  play->AddComponent<Button>();
  auto* title = addRect(canvas, "title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {0, 300}})->AddComponent<Text>();
  title->setText("SQUADGUN");
  title->fontSize = 160;
  step();

  RenderSettings look;
  RenderFrame frame;
  collectFrame(world, look, meshes, &renderer, glm::vec2(window.size()), frame);
  renderer.render(frame);

  const glm::ivec2 size = renderer.drawableSize();
  const Rgba8 centre = *renderer.readPixel(size.x / 2, size.y / 2);
  EXPECT_GT(centre.r, 200) << "the button's red face at its centre";
  EXPECT_LT(centre.g, 110);
  EXPECT_LT(centre.b, 110);
  const Rgba8 corner = *renderer.readPixel(4, size.y - 4);
  EXPECT_LT(corner.r, 60) << "the dark background around it";

  // The title spans y 200..500 of 1920 canvas units from the top.
  int letters = 0;
  // Multiplying before dividing keeps the integer arithmetic useful: at a height of 480 the rows
  // run from 480 * 200 / 1920 = 50 up to 125, while 200 / 1920 alone would be 0.
  for (int y = size.y * 200 / 1920; y < size.y * 500 / 1920; ++y)
    for (int x = 0; x < size.x; ++x) {
      const Rgba8 p = *renderer.readPixel(x, y);
      if (p.r > 200 && p.g > 200 && p.b > 200) ++letters;
    }
  EXPECT_GT(letters, 100) << "white letters of the title";
}

}  // namespace
