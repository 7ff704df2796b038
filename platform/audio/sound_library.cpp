/*
 * Fills a map of clips from JSON text: a WAV entry gets its samples at once, any other entry keeps
 * its checked description. Control runs from loadFile() to parse(), which builds the map first and
 * the list of unmade entries after it. From then on find() and synthesizeNext() both go through
 * make(), and an entry's empty description is the sign for both that its samples exist.
 */
#include "platform/audio/sound_library.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/clip_synth.h"
#include "platform/audio/sound_description_reader.h"
#include "platform/audio/wav_loader.h"
#include "platform/core/asset_path.h"
#include "platform/core/json_file.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxNesting = 8;

// Rethrows text errors as SoundDataError with the file name added, so bad syntax and bad content
// reach the caller as the same type.
json parseSoundText(std::string_view text, const std::string& fileName) {
  try {
    return parseJsonText(text, kMaxNesting);
  } catch (const JsonTextError& e) {
    throw SoundDataError(fileName, e.jsonPath(), e.problem());
  }
}

Clip loadWavEntry(const json& entry, const SoundDataLocation& where, const std::filesystem::path& wavDir) {
  // Extra fields are refused rather than ignored: {"wav": "a.wav", "gain": 1} fails at "gain".
  for (const auto& [key, value] : entry.items()) {
    if (key != "wav") where.child(key).fail("unknown field (a WAV entry has only \"wav\")");
  }
  // The entry is const, so operator[] must not meet a missing key; parse() calls here only after
  // contains("wav").
  const json& name = entry["wav"];
  const SoundDataLocation at = where.child("wav");
  if (!name.is_string() || name.get_ref<const std::string&>().empty()) at.fail("must be a file name, got " + name.dump());
  std::filesystem::path file;
  try {
    file = assetPathInside(wavDir, name.get<std::string>());
  } catch (const DataError& e) {
    at.fail(e.what());
  }
  std::string error;
  auto clip = loadWavClip(file, error);
  if (!clip) at.fail("cannot load " + name.dump() + ": " + error);
  return std::move(*clip);
}

}  // namespace

SoundLibrary SoundLibrary::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SoundDataError(file.string(), "", "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), file.string(), file.parent_path());
}

SoundLibrary SoundLibrary::parse(std::string_view text, const std::string& fileName, const std::filesystem::path& wavDir) {
  const json root = parseSoundText(text, fileName);
  const SoundDataLocation top{fileName, ""};
  if (!root.is_object()) top.fail("must be an object of sound id to sound, got " + std::string(root.type_name()));

  SoundLibrary library;
  for (const auto& [id, entry] : root.items()) {
    const SoundDataLocation where = top.child(id);
    if (id.empty()) where.fail("a sound id must not be empty");
    if (entry.is_object() && entry.contains("wav")) {
      library.clips_.emplace(id, Entry{loadWavEntry(entry, where, wavDir), std::nullopt});
    } else {
      library.clips_.emplace(id, Entry{Clip{}, readSoundDescription(entry, where)});
    }
  }
  // Pointers are taken once the map is full. Map nodes stay where they are when the map is moved,
  // so the pointers still hold after the library is returned.
  for (auto& [id, entry] : library.clips_) {
    if (entry.unmade) library.pending_.push_back(&entry);
  }
  return library;
}

void SoundLibrary::make(Entry& entry) {
  if (!entry.unmade) return;
  // The description is dropped only after synthesis has succeeded; if that throws, the entry still
  // counts as unmade.
  entry.clip = synthesizeClip(*entry.unmade);
  entry.unmade.reset();
}

const Clip* SoundLibrary::find(std::string_view id) const {
  auto it = clips_.find(id);
  if (it == clips_.end()) return nullptr;
  make(it->second);
  return &it->second.clip;
}

// With a and b pending and b already made by find(), one call pops b, makes a and returns false.
bool SoundLibrary::synthesizeNext() {
  while (!pending_.empty()) {
    Entry* entry = pending_.back();
    pending_.pop_back();
    if (!entry->unmade) continue;  // made by find() meanwhile
    make(*entry);
    return !pending_.empty();
  }
  return false;
}

std::vector<std::string> SoundLibrary::ids() const {
  std::vector<std::string> result;
  for (const auto& [id, clip] : clips_) result.push_back(id);
  return result;
}

}  // namespace engine
