#pragma once
// The layout pass of a canvas: walks a UI tree parents first, places every rectangle in its
// parent's, writes the Transforms, and lists the elements in drawing order with their screen
// placement and what the canvas groups above them say. Objects without a RectTransform end the
// walk of their branch.
#include <vector>

#include "platform/ui/affine2.h"
#include "platform/ui/ui_element.h"

namespace engine {

class RectTransform;

// Lays out the tree under `root` (whose own rectangle is already set), appending `root` first.
void layoutUiTree(RectTransform& root, const Affine2& rootPlacement, std::vector<UiElement>& out);

}  // namespace engine
