#pragma once
// Drawable: a component that puts something into the frame being drawn (meshes, 3D labels,
// particles, a whole UI canvas). The scene renderer walks the hierarchy in order and asks every
// active, enabled Drawable to add itself; headless runs never call it.
#include <glm/vec2.hpp>

namespace engine {

struct RenderFrame;
class MeshCatalog;
class Renderer;

struct DrawContext {
  const MeshCatalog& meshes;
  Renderer* renderer;         // null when headless; drawing may fill its sprite cache
  glm::vec2 screenSize;       // UI coordinate space: window pixels
};

class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void draw(RenderFrame& frame, const DrawContext& ctx) const = 0;
};

}  // namespace engine
