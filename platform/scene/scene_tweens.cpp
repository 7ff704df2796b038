/*
 * Starts tweens on a MeshRenderer by pairing it with a property that reads and writes its colour
 * through type-erased pointers.
 */
#include "platform/scene/scene_tweens.h"

#include "platform/core/game_object.h"
#include "platform/scene/mesh_renderer.h"

namespace engine {
namespace {

// The raw pointer is what gets written; the id is what tells whether its object still exists.
TweenTarget ownedTarget(MeshRenderer& renderer) { return TweenTarget{&renderer, renderer.gameObject().id()}; }

}  // namespace

namespace scene_properties {
// Writes all four channels, so a colour tween running beside a fade also sets alpha.
const Property kMeshColor = memberProperty<&MeshRenderer::color, &MeshRenderer::setColor>();
// MeshRenderer has a setter of alpha but no getter of its own.
const Property kMeshAlpha{
    [](const void* o) -> glm::vec4 { return {static_cast<const MeshRenderer*>(o)->color().a, 0, 0, 0}; },
    [](void* o, const glm::vec4& v) { static_cast<MeshRenderer*>(o)->setAlpha(v.x); },
    1,
};
}  // namespace scene_properties

namespace tweens {

Tween color(TweenEngine& e, MeshRenderer& r, glm::vec4 to, float d) {
  return e.to(ownedTarget(r), scene_properties::kMeshColor, to, d);
}
Tween fade(TweenEngine& e, MeshRenderer& r, float alpha, float d) {
  return e.to(ownedTarget(r), scene_properties::kMeshAlpha, alpha, d);
}

}  // namespace tweens
}  // namespace engine
