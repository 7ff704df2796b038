#pragma once
// The parameters from which a sound clip is synthesised (one entry of assets/sounds/sounds.json).
#include <optional>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// A tone mixed under the main one, at a fixed ratio of the main tone's frequency.
struct SecondTone {
  Waveform waveform = Waveform::Sine;
  float ratio = 2.0f;
  float volume = 0.5f;
};

struct SoundDescription {
  Waveform waveform = Waveform::Sine;
  float frequency = 440.0f;     // Hz at the start; for noise, how often a new random value is drawn
  float endFrequency = 440.0f;  // Hz at the end: the pitch sweeps exponentially between the two
  float duration = 0.1f;        // seconds
  float attack = 0.005f;        // seconds of linear rise at the start of each note
  float decay = 0.05f;          // seconds of linear fall at the end of each note
  float volume = 1.0f;          // 0 to 1
  // Semitone offsets played one after another, each an equal share of the duration (an arpeggio);
  // empty means one note at offset 0.
  std::vector<float> notes;
  std::optional<SecondTone> second;
  float vibratoRate = 0.0f;   // Hz
  float vibratoDepth = 0.0f;  // semitones
};

}  // namespace engine
