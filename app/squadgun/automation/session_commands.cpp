// step, state, events, clock, load_scene, draw, screenshot, quit.
#include <cmath>

#include "app/squadgun/automation/commands.h"
#include "app/squadgun/automation/component_lookup.h"
#include "app/squadgun/game_runtime.h"
#include "platform/clock/local_clock.h"
#include "platform/core/reflect/type_info.h"
#include "platform/core/world.h"

namespace squadgun {

namespace {

// Bounds how long one command can keep the server busy; at the default 1/60 s a full step is about
// 16,667 s, or 4.6 hours, of game time.
constexpr long long kMaxFramesPerStep = 1'000'000;

// A field of the first live component of a type, or null when there is none.
Json firstValue(engine::World& world, const char* type, const char* field) {
  // A missing component and a missing field both give null, so the state command keeps working in
  // scenes that lack either manager.
  std::vector<engine::Component*> found = componentsOfType(world, type);
  if (found.empty()) return nullptr;
  const engine::FieldInfo* f = found.front()->type().findField(field);
  return f ? f->get(found.front()->type().selfOf(found.front())) : Json(nullptr);
}

}  // namespace

void addSessionCommands(CommandSet& set) {
  GameRuntime& rt = set.runtime;
  set.add("step", [&rt](const Json& c) {
    const long long frames = argument<long long>(c, "frames", 1);
    const double dt = argument<double>(c, "dt", 1.0 / 60.0);
    const bool draw = argument<bool>(c, "draw", true);
    if (frames < 0 || frames > kMaxFramesPerStep) throw CommandError("\"frames\" must be from 0 to 1000000");
    // The finiteness test comes first because NaN would pass both range comparisons. Zero is
    // allowed and runs frames without moving time.
    if (!std::isfinite(dt) || dt < 0 || dt > 1) throw CommandError("\"dt\" must be from 0 to 1 second");
    // A quit request from the game ends the loop early, so the caller should read "frame" in the
    // answer rather than assume all the requested frames ran. With "frames": 0 nothing runs and
    // the command only reports the frame and time.
    for (long long i = 0; i < frames && !rt.quitRequested(); ++i) rt.frame(float(dt), draw);
    return Json{{"frame", rt.world().time().frameCount()}, {"time", rt.world().time().time()}};
  });
  set.add("state", [&rt](const Json&) {
    engine::World& w = rt.world();
    Json popups = firstValue(w, "PopupManager", "openPopupIds");
    // "popups" is always an array, empty when there is no value to read, while "screen" stays null
    // in that case.
    return Json{{"scene", w.activeSceneIndex()},
                {"frame", w.time().frameCount()},
                {"screen", firstValue(w, "ScreenManager", "currentScreenId")},
                {"popups", popups.is_array() ? popups : Json::array()}};
  });
  set.add("events", [&rt](const Json&) {
    Json list = Json::array();
    for (const auto& e : rt.world().events().take()) list.push_back({{"kind", e.kind}, {"detail", e.detail}, {"frame", e.frame}});
    return Json{{"events", list}};
  });
  set.add("clock", [&rt](const Json& c) {
    auto* clock = rt.world().service<engine::LocalClock>();
    if (!clock) throw CommandError("no clock in this run");
    // "set" takes precedence over "advance"; with neither, the command just reports the current
    // time.
    if (c.contains("set")) {
      auto at = engine::LocalDateTime::parseIso(c["set"].is_string() ? c["set"].get<std::string>() : "");
      if (!at) throw CommandError("\"set\" must be a local date-time YYYY-MM-DDTHH:MM:SS");
      clock->set(*at);
    } else if (c.contains("advance")) {
      const double seconds = argument<double>(c, "advance", 0);
      // The bound keeps the rounding below well inside 64 bits. Negative values are accepted and
      // are passed on as such.
      if (!std::isfinite(seconds) || std::abs(seconds) > 1e10) throw CommandError("\"advance\" must be a number of seconds");
      // Whole seconds only, halves rounded away from zero: 1.5 advances by 2, -1.5 by -2 and 0.4
      // by nothing.
      clock->advance(static_cast<std::int64_t>(std::llround(seconds)));
    }
    return Json{{"now", clock->now().toIso()}};
  });
  set.add("load_scene", [&rt](const Json& c) {
    // The default of -1 makes a missing "index" fail the range check below instead of loading
    // scene 0.
    const int index = argument<int>(c, "index", -1);
    if (index < 0 || index >= int(rt.world().sceneCount())) throw CommandError("no scene with index " + std::to_string(index));
    rt.world().LoadScene(index);
    return Json::object();
  });
  set.add("draw", [&rt](const Json&) {
    if (rt.headless()) throw CommandError("draw is available in offscreen and window modes only");
    rt.draw();
    return Json::object();
  });
  set.add("screenshot", [&rt](const Json& c) {
    const std::string path = requiredString(c, "path");
    // Checked after the path, so a command without "path" gets that error even in a headless run.
    if (rt.headless()) throw CommandError("screenshot is available in offscreen and window modes only");
    if (!rt.screenshot(path)) throw CommandError("could not write " + path);
    return Json::object();
  });
  // The command set lives only while commands are added; the flag is the server's own.
  set.add("quit", [&finished = set.finished](const Json&) {
    // The server's loop tests this flag before reading the next line, so the answer to quit is
    // still written.
    finished = true;
    return Json::object();
  });
}

}  // namespace squadgun
