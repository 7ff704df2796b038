#pragma once
// UiParts: the UI components on one object, found by type once and kept until the object's list
// of components changes (components are only ever appended or removed, so the count and the id of
// the last one tell), so that a layout pass does not search every object's components each frame.
#include <cstddef>

#include "platform/core/object_id.h"

namespace engine {

class GameObject;
class Graphic;
class CanvasGroup;
class Button;
class AspectRatioFitter;

struct UiParts {
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  Button* button = nullptr;
  AspectRatioFitter* fitter = nullptr;
};

class UiPartsCache {
 public:
  const UiParts& of(const GameObject& object);

 private:
  UiParts parts_;
  std::size_t count_ = 0;
  ObjectId last_;
};

}  // namespace engine
