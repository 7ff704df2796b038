#pragma once
// The UI's layout stamp: it moves with every change whose effect on the laid-out state reaches
// further than what the change writes at once. A RectTransform's setters place their own
// rectangle and Transform straight away, so only these move it: a rectangle with children
// changing shape (the children follow at the next layout), a RectTransform, button, canvas group,
// fitter or canvas being switched on or off, a button's interactable or pressed state and a canvas
// group's interactable flag (the buttons' tints), and a field written from outside the setters
// (the automation protocol). The late stage lays a canvas out again only when the stamp, the
// screen size or the canvas's scale moved since its last layout; drawing, hit tests and the
// queries lay out whenever they read, so what they see is always current.
#include <cstdint>

namespace engine {

void markUiLayoutStale();
std::uint64_t uiLayoutStamp();

}  // namespace engine
