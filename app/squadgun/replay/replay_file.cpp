/*
 * Converts between a Replay in memory and its JSON Lines file. ReplayRecorder gathers a frame's
 * lines in pending_ and writes them out together when the frame ends; readReplay goes the other
 * way, collecting clock and events into one frame until the line with dt closes it. Both sides
 * share kEventNames and spell the field names separately, so a change to what one writes needs the
 * matching change in what the other reads.
 */
#include "app/squadgun/replay/replay_file.h"

#include <array>
#include <iterator>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace squadgun {

namespace {

using Json = nlohmann::json;
using engine::WindowEventType;

// headerFrom accepts this number alone, so raising it turns away files written under the earlier
// one.
constexpr int kFormat = 1;
constexpr const char* kMagic = "squadgun";

// Used in both directions, by eventName and eventFrom. A new event type needs a row, or eventName
// falls back to "quit" and the event reads back as a quit. The array size must equal the number of
// rows: a spare slot would hold a null name, which eventFrom would compare with a string.
constexpr std::array<std::pair<WindowEventType, const char*>, 14> kEventNames{{
    {WindowEventType::Quit, "quit"},
    {WindowEventType::Resize, "resize"},
    {WindowEventType::PointerDown, "pointer_down"},
    {WindowEventType::PointerMove, "pointer_move"},
    {WindowEventType::PointerUp, "pointer_up"},
    {WindowEventType::KeyDown, "key_down"},
    {WindowEventType::KeyUp, "key_up"},
    {WindowEventType::GamepadButtonDown, "gamepad_down"},
    {WindowEventType::GamepadButtonUp, "gamepad_up"},
    {WindowEventType::GamepadAxis, "gamepad_axis"},
    {WindowEventType::GamepadAdded, "gamepad_added"},
    {WindowEventType::GamepadRemoved, "gamepad_removed"},
    {WindowEventType::Hidden, "hidden"},
    {WindowEventType::Shown, "shown"},
}};

const char* eventName(WindowEventType type) {
  for (const auto& [t, name] : kEventNames)
    if (t == type) return name;
  return "quit";
}

// Only what an event of its kind carries is written; the rest reads back as the defaults.
Json eventJson(const engine::WindowEvent& e) {
  Json j{{"event", eventName(e.type)}};
  switch (e.type) {
    case WindowEventType::Resize: j["w"] = e.size.x; j["h"] = e.size.y; break;
    case WindowEventType::PointerDown:
    case WindowEventType::PointerMove:
    case WindowEventType::PointerUp: j["x"] = e.position.x; j["y"] = e.position.y; break;
    case WindowEventType::KeyDown:
    case WindowEventType::KeyUp:
      j["key"] = e.key;
      // Left out when false, which is what eventFrom assumes for a missing field.
      if (e.repeat) j["repeat"] = true;
      break;
    case WindowEventType::GamepadButtonDown:
    case WindowEventType::GamepadButtonUp: j["button"] = e.button; j["key"] = e.key; break;
    case WindowEventType::GamepadAxis: j["button"] = e.button; j["value"] = e.value; break;
    default: break;
  }
  return j;
}

// A missing field takes its default, but one of the wrong type makes value() throw, and readReplay
// then reports the line as damaged.
engine::WindowEvent eventFrom(const Json& j) {
  const std::string name = j.at("event").get<std::string>();
  engine::WindowEvent e;
  bool known = false;
  for (const auto& [t, n] : kEventNames)
    if (name == n) e.type = t, known = true;
  if (!known) throw std::invalid_argument("unknown event \"" + name + "\"");
  e.size = glm::ivec2(j.value("w", 0), j.value("h", 0));
  e.position = glm::vec2(j.value("x", 0.0f), j.value("y", 0.0f));
  e.key = j.value("key", std::string());
  e.button = j.value("button", std::string());
  e.value = j.value("value", 0.0f);
  e.repeat = j.value("repeat", false);
  return e;
}

// Each entry becomes a [key, value] pair. The JSON type carries the kind of value, so the string
// "120" and the number 120 come back from storeFrom as different alternatives.
Json storeJson(const std::vector<engine::PrefEntry>& store) {
  Json list = Json::array();
  for (const engine::PrefEntry& entry : store)
    std::visit([&](const auto& v) { list.push_back(Json::array({entry.key, v})); }, entry.value);
  return list;
}

std::vector<engine::PrefEntry> storeFrom(const Json& list) {
  std::vector<engine::PrefEntry> store;
  for (const Json& item : list) {
    const Json& value = item.at(1);
    if (value.is_string()) store.push_back({item.at(0).get<std::string>(), value.get<std::string>()});
    else store.push_back({item.at(0).get<std::string>(), value.get<std::int32_t>()});
  }
  return store;
}

// Format and build are compared before the remaining fields are read, so a mismatch is named as
// such. A ReplayError passes readReplay's catch of Json::exception unchanged, while a missing or
// mistyped field ends there as a damaged header.
Replay headerFrom(const Json& h, const std::string& file, const std::string& build) {
  if (!h.is_object() || h.value("replay", std::string()) != kMagic)
    throw ReplayError(file + ": not a squadgun replay");
  if (h.value("format", 0) != kFormat)
    throw ReplayError(file + ": replay format " + std::to_string(h.value("format", 0)) + ", this build reads format " +
                      std::to_string(kFormat));
  Replay replay;
  replay.version = h.at("version").get<std::string>();
  if (replay.version != build)
    throw ReplayError(file + ": recorded by squadgun " + replay.version + ", this is squadgun " + build +
                      ": a replay plays only on the build that recorded it");
  replay.seed = h.at("seed").get<std::uint64_t>();
  replay.size = glm::ivec2(h.at("size").at(0).get<int>(), h.at("size").at(1).get<int>());
  if (replay.size.x < 64 || replay.size.y < 64 || replay.size.x > 8192 || replay.size.y > 8192)
    throw ReplayError(file + ": screen size out of range");
  replay.store = storeFrom(h.at("store"));
  return replay;
}

}  // namespace

Replay readReplay(const std::filesystem::path& path, const std::string& build) {
  const std::string file = path.string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ReplayError(file + ": cannot be read");
  std::string line;
  // A header line without its newline was cut inside it: nothing of it can be trusted.
  if (!std::getline(in, line) || in.eof()) {
    // The first character tells a cut replay from some other file; an empty file counts as the
    // latter.
    if (line.empty() || line.front() != '{') throw ReplayError(file + ": not a squadgun replay");
    throw ReplayError(file + ": truncated inside its header");
  }
  // With the last argument false a syntax error gives a discarded value instead of an exception.
  Json header = Json::parse(line, nullptr, false);
  if (header.is_discarded()) throw ReplayError(file + ": not a squadgun replay");
  Replay replay;
  try {
    replay = headerFrom(header, file, build);
  } catch (const Json::exception& e) {
    throw ReplayError(file + ": damaged header (" + e.what() + ")");
  }
  ReplayFrame current;
  bool open = false;  // events read for a frame whose end is not read yet
  for (int number = 2; std::getline(in, line); ++number) {
    if (in.eof()) break;  // the last line has no newline: cut while being written
    try {
      const Json j = Json::parse(line);
      // Lines carry the number of frames finished before them: with 3 in the vector, a line must
      // say 3. A lost end line therefore fails at the next frame's first line instead of merging
      // two frames.
      if (j.at("frame").get<long long>() != static_cast<long long>(replay.frames.size()))
        throw std::invalid_argument("frame out of order");
      if (j.contains("dt")) {
        current.dt = j.at("dt").get<float>();
        if (!(current.dt >= 0.0f && current.dt <= 1.0f)) throw std::invalid_argument("frame time out of range");
        replay.frames.push_back(std::move(current));
        // A moved-from frame has unspecified contents, so it is set afresh before the next lines
        // are added.
        current = {};
        open = false;
      } else if (j.contains("clock")) {
        current.clock = engine::LocalDateTime::parseIso(j.at("clock").get<std::string>());
        if (!current.clock) throw std::invalid_argument("bad clock");
        open = true;
      } else {
        current.events.push_back(eventFrom(j));
        open = true;
      }
    } catch (const std::exception& e) {
      throw ReplayError(file + ": line " + std::to_string(number) + " is damaged (" + e.what() + ")");
    }
  }
  // After a final newline the last getline fails and leaves line empty, while an unterminated last
  // line leaves its text there. So events without an end line, or half a line, mark the replay as
  // cut, and a file holding the header alone is a whole replay of 0 frames.
  replay.cutShort = open || !line.empty();
  return replay;
}

ReplayRecorder::ReplayRecorder(const std::filesystem::path& file, const Replay& header) {
  std::error_code ec;
  // An error here is not looked at, because a missing folder makes the open below fail, and that
  // gives the warning.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    spdlog::warn("[Replay] Cannot write {}: this start is not recorded", file.string());
    return;
  }
  const Json h{{"replay", kMagic},          {"format", kFormat},
               {"version", header.version}, {"seed", header.seed},
               {"size", {header.size.x, header.size.y}}, {"store", storeJson(header.store)}};
  out_ << h.dump() << '\n' << std::flush;
}

void ReplayRecorder::clock(const engine::LocalDateTime& now) {
  // clock_ starts empty and so differs from any time, which makes the first call write the clock.
  if (!out_ || clock_ == now) return;
  clock_ = now;
  pending_ += Json{{"frame", frame_}, {"clock", now.toIso()}}.dump();
  pending_ += '\n';
}

void ReplayRecorder::event(const engine::WindowEvent& event) {
  if (!out_) return;
  Json j = eventJson(event);
  // frame_ is the number of frames already ended, so an event arriving between two frames counts
  // for the next one.
  j["frame"] = frame_;
  // replace swaps bytes that are not valid UTF-8 for the replacement character; the default
  // handler would throw.
  pending_ += j.dump(-1, ' ', false, Json::error_handler_t::replace);
  pending_ += '\n';
}

void ReplayRecorder::endFrame(float dt) {
  // A failed write leaves the stream failed, so later frames are skipped and the numbering in the
  // file gets no gap.
  if (!out_) return;
  // The frame's line is formatted into the kept buffer rather than through a JSON value, so a
  // steady frame takes nothing from the heap; dt as the shortest digits that read back as the
  // same number.
  fmt::format_to(std::back_inserter(pending_), "{{\"dt\":{},\"frame\":{}}}\n", double(dt), frame_);
  out_ << pending_ << std::flush;
  pending_.clear();
  ++frame_;
}

}  // namespace squadgun
