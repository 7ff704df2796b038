/*
 * Turns each frame's key and pointer state into handler calls on UI objects. Keys come first; then
 * a press fixes its targets with one hit test, and later moves and the release go to those
 * remembered targets until the release clears them. Hit tests lay the canvases out again and
 * refill the shared canvas list, so nothing may walk that list while calling them. Targets are
 * kept as Refs and looked up again at every send, because a handler can remove or deactivate its
 * object.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigation.h"
#include "platform/ui/ui_screen.h"

namespace engine {

namespace {

template <class Handler>
Handler* handlerOn(const GameObject& object) {
  // Disabled components are passed over, so an object whose only handler is disabled counts as
  // having none and the search goes on to its parent.
  for (const auto& c : object.components())
    if (c->enabled())
      if (auto* h = dynamic_cast<Handler*>(c.get())) return h;
  return nullptr;
}

// The nearest object from `hit` up the hierarchy with an enabled handler of the kind.
template <class Handler>
GameObject* handlingObject(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (handlerOn<Handler>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

GameObject* dragObject(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    // Any one of the three kinds is enough, so a whole drag stays with one object even if an
    // ancestor handles the other kinds.
    if (handlerOn<BeginDragHandler>(o) || handlerOn<DragHandler>(o) || handlerOn<EndDragHandler>(o))
      return &t->gameObject();
  }
  return nullptr;
}

// Calls every enabled handler of the kind on the target, if it is still there and active.
template <class Handler, class Call>
void send(const Ref<GameObject>& target, Call call) {
  GameObject* o = target.get();
  if (!o || !o->activeInHierarchy()) return;
  // By index: a handler may add components to its object.
  for (std::size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (!c->enabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
  }
}

bool followsAtOnce(const Ref<GameObject>& target) {
  const GameObject* o = target.get();
  const DragHandler* h = o ? handlerOn<DragHandler>(*o) : nullptr;
  return h && !h->usesDragThreshold();
}

}  // namespace

void EventSystem::attach() {
  assert(world_.service<Input>() == &input_ &&
         "attach the Input to the world before the EventSystem, so that its latch runs first in the input stage");
  world_.provide<EventSystem>(this);
  world_.addStageHook(FrameStage::Input, [this] { process(); });
}

void EventSystem::process() {
  processKeys();
  const glm::vec2 position = input_.pointerPosition();
  if (input_.pointerDown()) {
    press(position);
    return;
  }
  if (!pressing_) return;
  // The last movement goes out before the release, so it can still start a drag or reach OnDrag
  // ahead of OnPointerUp.
  if (position != event_.position) move(position);
  if (input_.pointerUp()) release(position);
}

void EventSystem::processKeys() {
  const bool submit = input_.GetKeyDown("Return") || input_.GetKeyDown("Space") || input_.GetKeyDown("Keypad Enter");
  glm::vec2 direction{0.0f};
  if (input_.GetKeyDown("Up")) direction = {0.0f, -1.0f};
  else if (input_.GetKeyDown("Down")) direction = {0.0f, 1.0f};
  else if (input_.GetKeyDown("Left")) direction = {-1.0f, 0.0f};
  else if (input_.GetKeyDown("Right")) direction = {1.0f, 0.0f};
  if (!submit && direction == glm::vec2(0.0f)) return;  // the scan below runs only on a key

  // Every clickable button with its centre, in hierarchy order, then only the front-most ones
  // (objectAt lays the canvases out again, so the element lists are not walked meanwhile).
  std::vector<GameObject*> listed;
  std::vector<glm::vec2> listedCentres;
  objectAt({0.0f, 0.0f});  // lays the canvases out and lists them
  for (Canvas* canvas : canvases_) {
    for (const UiElement& e : canvas->elements()) {
      const auto* button = e.object->GetComponent<Button>();
      if (!button || !button->enabled() || !button->interactableInHierarchy() || !e.interactable) continue;
      // An object that appears in several elements is kept once, at its first place in the order.
      if (std::find(listed.begin(), listed.end(), e.object) != listed.end()) continue;
      const glm::vec2 p = e.placement.apply(e.localRect.center());
      listed.push_back(e.object);
      // Layout has y up while the pointer and the focus walk have y down: on a screen 1920 high, y
      // 1800 becomes 120.
      listedCentres.push_back({p.x, canvas->screenSize().y - p.y});
    }
  }
  std::vector<GameObject*> buttons;
  std::vector<glm::vec2> centres;
  std::optional<std::size_t> current;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    // This is the test a real click would face. A hit on a child without a click handler climbs to
    // the button and passes; a hit on something in front of it does not.
    if (handlingObject<PointerClickHandler>(objectAt(listedCentres[i])) != listed[i]) continue;  // covered
    // The index counts within the filtered list, so it must be taken before this button is pushed.
    if (listed[i] == focused_.get()) current = buttons.size();
    buttons.push_back(listed[i]);
    centres.push_back(listedCentres[i]);
  }
  if (direction != glm::vec2(0.0f)) {
    if (const auto next = nextFocus(centres, current, direction)) {
      current = next;
      focused_ = buttons[*next];
    }
  }
  if (!current) focused_ = nullptr;  // gone, hidden or covered since the last walk
  // The walk above has already run, so an arrow and a submit in the same frame click the newly
  // focused button. Without a focus the first button is clicked, but the focus stays empty.
  if (submit && !buttons.empty()) click(*buttons[current.value_or(0)], centres[current.value_or(0)]);
}

GameObject* EventSystem::focused() const { return focused_.get(); }

// Uses an event of its own, so a pointer press in progress keeps its state in event_.
void EventSystem::click(GameObject& target, glm::vec2 position) {
  PointerEventData event{position, {0.0f, 0.0f}, position};
  const Ref<GameObject> ref(&target);
  send<PointerClickHandler>(ref, [&event](PointerClickHandler& h) { h.OnPointerClick(event); });
  // Recorded after the send, when `used` holds the handlers' answer. Clicks that no handler used
  // are counted too.
  lastClick_ = {ref, event.used, world_.time().frameCount(), lastClick_.count + 1};
}

GameObject* EventSystem::objectAt(glm::vec2 screenPoint) {
  canvases_.clear();
  Canvas::rootCanvases(world_, canvases_);
  const glm::vec2 screen = screenSizeOf(world_);
  // All canvases are laid out before the first raycast, so the hit is tested against current
  // positions.
  for (Canvas* c : canvases_) c->updateLayout(screen);
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
    if (const UiElement* hit = (*it)->raycast(screenPoint)) return hit->object;
  return nullptr;
}

void EventSystem::press(glm::vec2 position) {
  GameObject* hit = objectAt(position);
  event_ = PointerEventData{position, {0.0f, 0.0f}, position};
  // The three targets come from one hit but can be different objects: a press on a button inside a
  // draggable list can click the button and drag the list.
  pressTarget_ = handlingObject<PointerDownHandler>(hit);
  clickTarget_ = handlingObject<PointerClickHandler>(hit);
  dragTarget_ = dragObject(hit);
  pressing_ = true;
  dragging_ = false;
  send<PointerDownHandler>(pressTarget_, [this](PointerDownHandler& h) { h.OnPointerDown(event_); });
}

void EventSystem::move(glm::vec2 position) {
  event_.delta = position - event_.position;
  event_.position = position;
  if (!dragTarget_) return;
  // The distance is taken from the press point, not from the last event, so slow movement adds up:
  // two steps of 6 pixels in one line make 12 and pass the default threshold of 10. Once started,
  // the drag goes on even if the pointer returns to the press point.
  if (!dragging_ && (followsAtOnce(dragTarget_) || glm::distance(position, event_.pressPosition) >= dragThreshold)) {
    dragging_ = event_.dragging = true;
    send<BeginDragHandler>(dragTarget_, [this](BeginDragHandler& h) { h.OnBeginDrag(event_); });
  }
  // The movement that starts a drag is also sent as its first OnDrag, right after OnBeginDrag.
  if (dragging_) send<DragHandler>(dragTarget_, [this](DragHandler& h) { h.OnDrag(event_); });
}

void EventSystem::release(glm::vec2 position) {
  event_.position = position;
  pressing_ = false;
  send<PointerUpHandler>(pressTarget_, [this](PointerUpHandler& h) { h.OnPointerUp(event_); });
  GameObject* clicked = clickTarget_.get();
  // The hit test runs after the OnPointerUp handlers, so changes they make to the UI count. A drag
  // does not rule out the click; event_.dragging is still set here, so a click handler can tell.
  if (clicked && handlingObject<PointerClickHandler>(objectAt(position)) == clicked) {
    // Cleared so that the record shows only what the click handlers did, not what an earlier
    // handler of this press set.
    event_.used = false;
    send<PointerClickHandler>(clickTarget_, [this](PointerClickHandler& h) { h.OnPointerClick(event_); });
    lastClick_ = {clickTarget_, event_.used, world_.time().frameCount(), lastClick_.count + 1};
  }
  if (dragging_) send<EndDragHandler>(dragTarget_, [this](EndDragHandler& h) { h.OnEndDrag(event_); });
  dragging_ = event_.dragging = false;
  pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
}

}  // namespace engine
