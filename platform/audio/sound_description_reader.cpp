/*
 * Turns one JSON entry into a SoundDescription, or throws at the first thing wrong with it. Each
 * level is checked in the same order: that it is an object, that it has no unknown fields, then
 * its fields one by one. A location travels along with the values, so an error names the exact
 * field. Optional fields take their defaults from the description structs, except the end
 * frequency, which follows the start.
 */
#include "platform/audio/sound_description_reader.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

using nlohmann::json;

constexpr float kMaxFrequency = 20000.0f;
constexpr float kMaxNoteOffset = 48.0f;
constexpr std::size_t kMaxNotes = 256;

constexpr std::array<std::pair<std::string_view, Waveform>, 5> kWaveforms{{
    {"sine", Waveform::Sine},
    {"square", Waveform::Square},
    {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},
    {"noise", Waveform::Noise},
}};

// An allowed span of values; "above" excludes the lower bound.
struct Range {
  float min;
  float max;
  bool above = false;

  // Both bounds are allowed unless above is set: from 0 to 1 takes 0 and 1, while above 0 refuses
  // 0.
  bool contains(double v) const { return (above ? v > min : v >= min) && v <= max; }
  std::string text() const { return fmt::format("a number {} {} and at most {}", above ? "above" : "from", min, max); }
};

void requireObject(const json& value, const SoundDataLocation& where) {
  if (!value.is_object()) where.fail("must be an object, got " + value.dump());
}

// Runs before the fields are read, so a misspelt "freqency" is reported as unknown under its own
// name, not as a missing "frequency".
void rejectUnknownFields(const json& object, const SoundDataLocation& where, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) where.child(key).fail("unknown field");
  }
}

float readNumber(const json& value, const SoundDataLocation& where, Range range) {
  // The type is tested first, because get<double>() on a string would throw the JSON library's own
  // error, without the file and place.
  if (!value.is_number() || !range.contains(value.get<double>())) {
    where.fail(fmt::format("must be {}, got {}", range.text(), value.dump()));
  }
  return value.get<float>();
}

// No fallback makes the field required. A fallback is returned without a range check, so it must
// already be a valid value.
float readField(const json& object, std::string_view key, const SoundDataLocation& where, Range range,
                std::optional<float> fallback) {
  auto it = object.find(key);
  if (it == object.end()) {
    if (!fallback) where.child(key).fail("is missing (" + range.text() + ")");
    return *fallback;
  }
  return readNumber(*it, where.child(key), range);
}

Waveform readWaveform(const json& object, const SoundDataLocation& where, std::optional<Waveform> fallback) {
  auto it = object.find("waveform");
  const SoundDataLocation at = where.child("waveform");
  if (it == object.end()) {
    if (!fallback) at.fail("is missing (sine, square, triangle, saw or noise)");
    return *fallback;
  }
  if (it->is_string()) {
    const auto& name = it->get_ref<const std::string&>();
    for (const auto& [known, waveform] : kWaveforms) {
      if (name == known) return waveform;
    }
  }
  // Reached both by a value that is not a string and by a name not in the table; fail() never
  // returns, so no waveform is needed here.
  at.fail("unknown waveform " + it->dump() + " (sine, square, triangle, saw or noise)");
}

std::vector<float> readNotes(const json& value, const SoundDataLocation& where) {
  // An empty list is refused; a sound with a single plain note leaves the field out instead.
  if (!value.is_array() || value.empty() || value.size() > kMaxNotes) {
    where.fail(fmt::format("must be a list of 1 to {} semitone offsets, got {}", kMaxNotes, value.dump()));
  }
  std::vector<float> notes;
  for (std::size_t i = 0; i < value.size(); ++i) {
    notes.push_back(readNumber(value[i], where.child(i), {-kMaxNoteOffset, kMaxNoteOffset}));
  }
  return notes;
}

SecondTone readSecondTone(const json& value, const SoundDataLocation& where) {
  requireObject(value, where);
  rejectUnknownFields(value, where, {"waveform", "ratio", "volume"});
  // The struct's own values serve as fallbacks, so an empty object gives a sine at twice the main
  // frequency and half its volume.
  SecondTone tone;
  tone.waveform = readWaveform(value, where, Waveform::Sine);
  tone.ratio = readField(value, "ratio", where, {0.0f, 16.0f, true}, tone.ratio);
  tone.volume = readField(value, "volume", where, {0.0f, 1.0f}, tone.volume);
  return tone;
}

}  // namespace

SoundDescription readSoundDescription(const json& entry, const SoundDataLocation& where) {
  requireObject(entry, where);
  rejectUnknownFields(entry, where,
                      {"waveform", "frequency", "endFrequency", "duration", "attack", "decay", "volume", "notes",
                       "second", "vibrato"});
  SoundDescription d;
  const Range frequency{0.0f, kMaxFrequency, true};
  // Attack and decay may be 0 or longer than the sound, as the synthesizer shrinks them to fit:
  // 0.1 and 0.3 in a note of 0.1 seconds become 0.025 and 0.075.
  const Range seconds{0.0f, kMaxSoundSeconds};
  d.waveform = readWaveform(entry, where, std::nullopt);
  d.frequency = readField(entry, "frequency", where, frequency, std::nullopt);
  // Falls back to the frequency just read, not to the struct's 440, so an entry giving only 880
  // holds a steady pitch. This read must therefore come second.
  d.endFrequency = readField(entry, "endFrequency", where, frequency, d.frequency);
  d.duration = readField(entry, "duration", where, {0.0f, kMaxSoundSeconds, true}, std::nullopt);
  d.attack = readField(entry, "attack", where, seconds, d.attack);
  d.decay = readField(entry, "decay", where, seconds, d.decay);
  d.volume = readField(entry, "volume", where, {0.0f, 1.0f}, d.volume);
  // Without the field the list stays empty, which the synthesizer plays as one note at offset 0.
  if (auto it = entry.find("notes"); it != entry.end()) d.notes = readNotes(*it, where.child("notes"));
  if (auto it = entry.find("second"); it != entry.end()) d.second = readSecondTone(*it, where.child("second"));
  if (auto it = entry.find("vibrato"); it != entry.end()) {
    const SoundDataLocation at = where.child("vibrato");
    requireObject(*it, at);
    rejectUnknownFields(*it, at, {"rate", "depth"});
    // Once vibrato is given, rate and depth are both required; without it the depth stays 0 and
    // the synthesizer skips vibrato.
    d.vibratoRate = readField(*it, "rate", at, {0.0f, 50.0f, true}, std::nullopt);
    d.vibratoDepth = readField(*it, "depth", at, {0.0f, 12.0f}, std::nullopt);
  }
  return d;
}

}  // namespace engine
