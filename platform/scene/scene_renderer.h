#pragma once
// SceneRenderer: turns the world into a RenderFrame: the first active SceneCamera, the render
// settings, and every active Drawable in hierarchy order.
#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class World;
class MeshCatalog;
class Renderer;
struct RenderFrame;
struct RenderSettings;
struct DrawContext;

void collectFrame(const World& world, const RenderSettings& settings, const MeshCatalog& meshes,
                  Renderer* renderer, glm::vec2 screenSize, RenderFrame& frame);

// Adds the Drawables of one object's tree to `frame`, as collectFrame would, whatever the object's
// own active flag (its descendants still need theirs): for pictures of a model kept hidden in the
// scene. The frame's camera, sky and light are the caller's.
void collectObject(const GameObject& root, RenderFrame& frame, const DrawContext& ctx);

}  // namespace engine
