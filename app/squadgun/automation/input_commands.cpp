// pointer, click, key: injected into the real input, so the frames after see them as a player's.
#include "app/squadgun/automation/commands.h"
#include "app/squadgun/game_runtime.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_queries.h"

namespace squadgun {

void addInputCommands(CommandSet& set) {
  GameRuntime& rt = set.runtime;
  set.add("pointer", [&rt](const Json& c) {
    const std::string action = requiredString(c, "action");
    const glm::vec2 at(argument<float>(c, "x", 0), argument<float>(c, "y", 0));
    if (action == "down") rt.input().injectPointer(engine::PointerAction::Down, at);
    else if (action == "move") rt.input().injectPointer(engine::PointerAction::Move, at);
    else if (action == "up") rt.input().injectPointer(engine::PointerAction::Up, at);
    else throw CommandError("\"action\" must be down, move or up, got \"" + action + "\"");
    return Json::object();
  });
  set.add("key", [&rt](const Json& c) {
    const std::string key = requiredString(c, "key");
    if (key.empty() || key.size() > 32) throw CommandError("bad \"key\"");
    rt.input().injectKey(key);
    return Json::object();
  });
  set.add("click", [&rt](const Json& c) {
    const std::string path = requiredString(c, "path");
    const auto centre = engine::rectCenterOnScreen(rt.world(), path);
    if (!centre) throw CommandError("no active UI rectangle at \"" + path + "\"");
    const std::uint64_t before = rt.uiEvents().lastClick().count;
    rt.input().injectPointer(engine::PointerAction::Down, *centre);
    rt.frame(1.0f / 60.0f);
    rt.input().injectPointer(engine::PointerAction::Up, *centre);
    rt.frame(1.0f / 60.0f);
    const engine::ClickRecord& click = rt.uiEvents().lastClick();
    return Json{{"clicked", click.count != before && click.used}};
  });
}

}  // namespace squadgun
