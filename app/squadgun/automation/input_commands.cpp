// pointer, click, key: injected into the real input, so the frames after see them as a player's.
#include "app/squadgun/automation/commands.h"
#include "app/squadgun/game_runtime.h"
#include "platform/input/input.h"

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
  set.add("click", [](const Json&) -> Json { throw CommandError("click is not available yet"); });
}

}  // namespace squadgun
