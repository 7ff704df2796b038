// pointer, click, key, stick, window: injected into the real input (and window events into the
// runtime), so the frames after see them as a player's.
#include "app/squadgun/automation/commands.h"
#include <map>
#include <string>

#include "app/squadgun/game_runtime.h"
#include "app/squadgun/suspension.h"
#include "platform/input/input.h"
#include "platform/render/window_event.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_queries.h"

namespace squadgun {

// rt is a reference, so [&rt] binds the handlers to the runtime itself and they stay valid after
// this function returns and `set` is gone.
void addInputCommands(CommandSet& set) {
  GameRuntime& rt = set.runtime;
  set.add("pointer", [&rt](const Json& c) {
    const std::string action = requiredString(c, "action");
    const glm::vec2 at(argument<float>(c, "x", 0), argument<float>(c, "y", 0));
    // No frame runs here, unlike in click: the caller has to step before the game reacts.
    if (action == "down") rt.input().injectPointer(engine::PointerAction::Down, at);
    else if (action == "move") rt.input().injectPointer(engine::PointerAction::Move, at);
    else if (action == "up") rt.input().injectPointer(engine::PointerAction::Up, at);
    else throw CommandError("\"action\" must be down, move or up, got \"" + action + "\"");
    return Json::object();
  });
  set.add("key", [&rt](const Json& c) {
    const std::string key = requiredString(c, "key");
    if (key.empty() || key.size() > 32) throw CommandError("bad \"key\"");
    // The presence of "held" picks the branch, not its value: {"held": false} and {"held": null}
    // both call injectKeyHeld with false, and only a command without the member goes to injectKey.
    if (c.contains("held")) rt.input().injectKeyHeld(key, argument<bool>(c, "held", false));
    else rt.input().injectKey(key);
    return Json::object();
  });
  set.add("stick", [&rt](const Json& c) {
    const float x = argument<float>(c, "x", 0.0f);
    // Written as a negated range test so that NaN, for which both comparisons are false, would be
    // refused as well.
    if (!(x >= -1.0f && x <= 1.0f)) throw CommandError("\"x\" must be between -1 and 1");
    rt.input().injectStick(x);
    return Json::object();
  });
  set.add("window", [&rt](const Json& c) {
    static const std::map<std::string, engine::WindowEventType> kEvents = {
        {"hidden", engine::WindowEventType::Hidden},
        {"shown", engine::WindowEventType::Shown},
        {"gamepad_added", engine::WindowEventType::GamepadAdded},
        {"gamepad_removed", engine::WindowEventType::GamepadRemoved}};
    const std::string name = requiredString(c, "event");
    const auto it = kEvents.find(name);
    if (it == kEvents.end())
      throw CommandError("\"event\" must be hidden, shown, gamepad_added or gamepad_removed, got \"" + name + "\"");
    engine::WindowEvent event;
    event.type = it->second;
    rt.handleWindowEvent(event);
    // Read after the event was handled, so the answer shows the suspension state the event led to.
    return Json{{"paused", rt.suspended()}, {"banner", rt.suspension().banner()}};
  });
  set.add("click", [&rt](const Json& c) {
    const std::string path = requiredString(c, "path");
    const auto centre = engine::rectCenterOnScreen(rt.world(), path);
    if (!centre) throw CommandError("no active UI rectangle at \"" + path + "\"");
    // The count tells a new click from an older one: if it was 4 and the press lands on nothing
    // clickable, it is still 4 afterwards and "clicked" is false, whatever the old record's `used`
    // says.
    const std::uint64_t before = rt.uiEvents().lastClick().count;
    rt.input().injectPointer(engine::PointerAction::Down, *centre);
    // Press and release are given a frame each, so this command itself advances the game by two
    // frames of 1/60 s.
    rt.frame(1.0f / 60.0f);
    rt.input().injectPointer(engine::PointerAction::Up, *centre);
    rt.frame(1.0f / 60.0f);
    const engine::ClickRecord& click = rt.uiEvents().lastClick();
    return Json{{"clicked", click.count != before && click.used}};
  });
}

}  // namespace squadgun
