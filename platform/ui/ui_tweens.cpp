/*
 * Builds tweens for UI components by pairing a target with a property and handing both to the
 * engine. The target carries the component's address and its GameObject's id; the property carries
 * the getter and setter that read and write the value. The two must agree on the component type.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// The component as a tween target (as its own type: the properties cast back to it), owned by its
// GameObject.
template <class C>
TweenTarget ownedTarget(C& component) {
  // C is deduced from the parameter's declared type, so a class derived from Graphic is still
  // stored as a Graphic pointer, the type the Graphic properties expect.
  return TweenTarget{&component, component.gameObject().id()};
}

}  // namespace

namespace ui_properties {
const Property kAnchoredPosition =
    memberProperty<&RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>();
const Property kSizeDelta = memberProperty<&RectTransform::sizeDelta, &RectTransform::setSizeDelta>();
const Property kGraphicColor = memberProperty<&Graphic::color, &Graphic::setColor>();
const Property kGraphicAlpha = memberProperty<&Graphic::alpha, &Graphic::setAlpha>();
const Property kGroupAlpha = memberProperty<&CanvasGroup::alpha, &CanvasGroup::setAlpha>();
}  // namespace ui_properties

namespace tweens {

namespace up = ui_properties;

Tween anchorPos(TweenEngine& e, RectTransform& r, glm::vec2 to, float d) {
  return e.to(ownedTarget(r), up::kAnchoredPosition, to, d);
}
Tween sizeDelta(TweenEngine& e, RectTransform& r, glm::vec2 to, float d) {
  return e.to(ownedTarget(r), up::kSizeDelta, to, d);
}
Tween color(TweenEngine& e, Graphic& g, glm::vec4 to, float d) {
  return e.to(ownedTarget(g), up::kGraphicColor, to, d);
}
Tween fade(TweenEngine& e, Graphic& g, float alpha, float d) {
  return e.to(ownedTarget(g), up::kGraphicAlpha, alpha, d);
}
Tween fade(TweenEngine& e, CanvasGroup& g, float alpha, float d) {
  return e.to(ownedTarget(g), up::kGroupAlpha, alpha, d);
}

Tween shakeAnchorPos(TweenEngine& e, RectTransform& r, float d, glm::vec2 strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut) {
  ShakeOptions options;
  // The options take a strength for three axes; the anchored position has two, so z gets none.
  options.strength = glm::vec3(strength, 0.0f);
  options.vibrato = vibrato;
  options.randomness = randomness;
  options.fadeOut = fadeOut;
  // Snapping is not among the options filled here, so it is set on the tween that comes back.
  return e.shake(ownedTarget(r), up::kAnchoredPosition, d, options).snapping(snapping);
}

}  // namespace tweens
}  // namespace engine
