#pragma once
// SceneRenderer: turns the world into a RenderFrame: the first active SceneCamera, the render
// settings, and every active Drawable in hierarchy order.
#include <glm/vec2.hpp>

namespace engine {

class World;
class MeshCatalog;
class Renderer;
struct RenderFrame;
struct RenderSettings;

void collectFrame(const World& world, const RenderSettings& settings, const MeshCatalog& meshes,
                  Renderer* renderer, glm::vec2 screenSize, RenderFrame& frame);

}  // namespace engine
