#pragma once
// What the event system tells UI components about the primary pointer. A component receives an
// event by deriving from the handler of its kind; the event goes to the front-most element under
// the pointer, or to the nearest object above it in the hierarchy that has a handler of the kind.
#include <glm/vec2.hpp>

namespace engine {

struct PointerEventData {
  glm::vec2 position{0.0f};       // screen pixels, origin top-left
  glm::vec2 delta{0.0f};          // since the previous event of this press
  glm::vec2 pressPosition{0.0f};  // where the press began
  bool dragging = false;
  bool used = false;              // a handler acted on the event (a button took the click)
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Told of the release of a press that it received, wherever the pointer is then.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

// A click: press and release on the same handler.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
  // False: drag from the first movement on, without waiting for the drag threshold.
  virtual bool usesDragThreshold() const { return true; }
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
