/*
 * Fills a frame from settings and camera, then walks the object trees depth first, each object's
 * own components before its children. drawTree and drawObject call each other: the first tests the
 * active flag, the second draws and descends.
 */
#include "platform/scene/scene_renderer.h"

#include "platform/core/world.h"
#include "platform/render/render_frame.h"
#include "platform/scene/drawable.h"
#include "platform/scene/render_settings.h"
#include "platform/scene/scene_camera.h"

namespace engine {

namespace {

void drawObject(const GameObject& object, RenderFrame& frame, const DrawContext& ctx);

void drawTree(const GameObject& object, RenderFrame& frame, const DrawContext& ctx) {
  // Returning here drops the whole subtree, so testing each object's own flag is enough.
  if (!object.activeSelf()) return;
  drawObject(object, frame, ctx);
}

void drawObject(const GameObject& object, RenderFrame& frame, const DrawContext& ctx) {
  if (object.isDestroying()) return;
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    // Component and Drawable are separate bases, so only a dynamic_cast can cross from one to the
    // other.
    if (const auto* d = dynamic_cast<const Drawable*>(c.get())) d->draw(frame, ctx);
  }
  for (const Transform* child : object.transform().children()) drawTree(child->gameObject(), frame, ctx);
}

}  // namespace

void collectFrame(const World& world, const RenderSettings& settings, const MeshCatalog& meshes,
                  Renderer* renderer, glm::vec2 screenSize, RenderFrame& frame) {
  frame.clear();
  frame.sky = settings.sky;
  frame.fog = settings.fog;
  frame.light = settings.light;
  frame.uiSize = screenSize;
  // A zero height, as a minimised window may report, must not divide.
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
  if (const auto* camera = world.FindObjectOfType<SceneCamera>()) frame.camera = camera->view(aspect);
  const DrawContext ctx{meshes, renderer, screenSize};
  for (const GameObject* root : world.persistentRoots()) drawTree(*root, frame, ctx);
  for (const GameObject* root : world.sceneRoots()) drawTree(*root, frame, ctx);
}

// Enters below drawTree, which skips the active test for the root alone.
void collectObject(const GameObject& root, RenderFrame& frame, const DrawContext& ctx) { drawObject(root, frame, ctx); }

}  // namespace engine
