// The scene as a player sees it, drawn offscreen: +X on the right, labels readable, sky behind.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/label3d.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/scene/render_settings.h"
#include "platform/scene/scene_camera.h"
#include "platform/scene/scene_renderer.h"

using namespace engine;

namespace {

GameObject* box(World& world, const char* name, glm::vec3 at, glm::vec4 colour) {
  GameObject* o = world.CreateObject(name);
  o->transform().setPosition(at);
  auto* r = o->AddComponent<MeshRenderer>();
  r->mesh = "box";
  r->setColor(colour);
  return o;
}

TEST(SceneWindow, PositiveXShowsOnTheRightAndLabelsDraw) {
  // The renderer is built on the window and the catalog on the renderer's meshes, so this order of
  // declaration matters; they are also destroyed in reverse, each before what it uses.
  Window window(WindowOptions{.width = 270, .height = 480, .mode = WindowMode::Offscreen});
  GlRenderer renderer(window);
  MeshCatalog meshes(renderer.meshes());
  World world(".", 1);
  world.CreateObject("camera")->AddComponent<SceneCamera>();
  // The camera keeps its default place and direction, so the boxes at z = 8 are in front of it and
  // differ only in colour and in the sign of x.
  box(world, "red", {1.5f, 0, 8}, {1, 0, 0, 1});
  box(world, "blue", {-1.5f, 0, 8}, {0, 0, 1, 1});
  GameObject* label = world.CreateObject("label");
  label->transform().setPosition({0, 2.5f, 8});
  label->AddComponent<Label3D>()->setText("+5");
  label->GetComponent<Label3D>()->height = 1.5f;

  RenderSettings look;
  // Fog would mix its own colour into the boxes and shrink the red and blue differences measured
  // below.
  look.fog.enabled = false;
  RenderFrame frame;
  collectFrame(world, look, meshes, &renderer, glm::vec2(window.size()), frame);
  // Checked before drawing, so an object lost while collecting the frame is told apart from one
  // drawn wrongly.
  ASSERT_EQ(frame.meshes.size(), 2u);
  ASSERT_EQ(frame.labels.size(), 1u);
  renderer.render(frame);

  const glm::ivec2 size = renderer.drawableSize();
  auto at = [&](float fx, float fy) { return *renderer.readPixel(int(fx * size.x), int(fy * size.y)); };
  // The boxes sit at the vertical centre, 1.5 units either side at 8 units' distance.
  const Rgba8 right = at(0.5f + 0.22f, 0.5f);
  const Rgba8 left = at(0.5f - 0.22f, 0.5f);
  // The margin of 60 leaves room for shading to darken the box while still asking for a clear red.
  EXPECT_GT(right.r, right.b + 60) << "the red box at +X is on the right";
  EXPECT_GT(left.b, left.r + 60) << "the blue box at -X is on the left";
  // The label draws light pixels above the boxes.
  int bright = 0;
  // Rows count from the top. At 270 by 480 this scans rows 120 to 200 and columns 108 to 161,
  // above the boxes' middle row at 240.
  for (int y = int(0.25f * size.y); y < int(0.42f * size.y); ++y)
    for (int x = int(0.4f * size.x); x < int(0.6f * size.x); ++x) {
      const Rgba8 p = *renderer.readPixel(x, y);
      // All three channels must be high, so the pure red and blue of the boxes cannot be counted
      // as label.
      if (p.r > 240 && p.g > 240 && p.b > 240) ++bright;
    }
  EXPECT_GT(bright, 20) << "white label pixels above the boxes";
  EXPECT_GT(at(0.5f, 0.02f).b, at(0.5f, 0.02f).r) << "sky behind the scene";
}

}  // namespace
