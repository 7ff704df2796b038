#pragma once
// Tweens of a MeshRenderer's material colour, written through its setters and tied to the ObjectId
// of its GameObject, so that safe mode stops them quietly once the object is destroyed (point the
// engine's safe mode at the object table with useObjectLiveness, transform_tweens.h).
//
//   tweens::fade(engine, ghost, 0.0f, 0.4f);
#include "platform/tween/tween_engine.h"

namespace engine {

class MeshRenderer;

namespace scene_properties {
extern const Property kMeshColor;
extern const Property kMeshAlpha;
}  // namespace scene_properties

namespace tweens {

// Colour with alpha.
Tween color(TweenEngine& engine, MeshRenderer& renderer, glm::vec4 to, float duration);
// Alpha alone; the colour's other channels stay as they are.
Tween fade(TweenEngine& engine, MeshRenderer& renderer, float alpha, float duration);

}  // namespace tweens
}  // namespace engine
