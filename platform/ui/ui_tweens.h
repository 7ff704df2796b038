#pragma once
// Tweens of UI components: a RectTransform's anchored position and size, a Graphic's colour and
// alpha, a CanvasGroup's alpha. Each writes through the component's own setters and is tied to the
// ObjectId of its GameObject, so that safe mode stops it quietly once the object is destroyed
// (point the engine's safe mode at the object table with useObjectLiveness, transform_tweens.h).
//
//   tweens::anchorPos(engine, panel, {0, -200}, 0.3f).ease(Ease::OutBack);
//   tweens::fade(engine, group, 0.0f, 0.2f);
#include "platform/tween/tween_engine.h"

namespace engine {

class RectTransform;
class Graphic;
class CanvasGroup;

namespace ui_properties {
extern const Property kAnchoredPosition;
extern const Property kSizeDelta;
extern const Property kGraphicColor;
extern const Property kGraphicAlpha;
extern const Property kGroupAlpha;
}  // namespace ui_properties

namespace tweens {

Tween anchorPos(TweenEngine& engine, RectTransform& rect, glm::vec2 to, float duration);
Tween sizeDelta(TweenEngine& engine, RectTransform& rect, glm::vec2 to, float duration);
// Colour with alpha.
Tween color(TweenEngine& engine, Graphic& graphic, glm::vec4 to, float duration);
// Alpha alone; the colour's other channels stay as they are.
Tween fade(TweenEngine& engine, Graphic& graphic, float alpha, float duration);
Tween fade(TweenEngine& engine, CanvasGroup& group, float alpha, float duration);

// Shake of the anchored position around its value at the start, ending exactly on it; `strength`
// is in canvas units per axis.
Tween shakeAnchorPos(TweenEngine& engine, RectTransform& rect, float duration, glm::vec2 strength, int vibrato = 10,
                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace tweens
}  // namespace engine
