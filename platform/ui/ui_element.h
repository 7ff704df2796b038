#pragma once
// UiElement: one laid-out element of a canvas, in drawing order (parents before children, later
// siblings after earlier ones): where it is on screen, and what the canvas groups above it say.
#include "platform/ui/affine2.h"
#include "platform/ui/ui_rect.h"

namespace engine {

class GameObject;
class RectTransform;
class Graphic;

struct UiElement {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  const Graphic* graphic = nullptr;  // none: an empty rectangle, neither drawn nor hit
  UiRect localRect;                  // relative to the pivot, canvas units
  Affine2 placement;                 // local space to screen pixels with y up, as laid out
  Affine2 drawPlacement;             // the same with the visible press of a button applied
  float alpha = 1.0f;                // the canvas groups' alpha, multiplied down the hierarchy
  bool interactable = true;          // every canvas group above allows interaction
  bool blocksRaycasts = true;        // every canvas group above blocks raycasts
};

}  // namespace engine
