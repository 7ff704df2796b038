#pragma once
// The game's sounds by id, built at load from a sounds file (assets/sounds/sounds.json): a JSON
// object (comments allowed) whose every entry is either a sound description, synthesised here, or
// {"wav": "file.wav"}, a WAV file beside the sounds file.
//
// Loading is all or nothing: the first fault throws SoundDataError naming the file, the JSON path
// and the problem, and the caller reports its what() as one line and does not start with half a
// library.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/sound_data_error.h"

namespace engine {

class SoundLibrary {
 public:
  static SoundLibrary loadFile(const std::filesystem::path& file);
  // As loadFile, from text already read; fileName is used in errors and WAV files are found in wavDir.
  static SoundLibrary parse(std::string_view text, const std::string& fileName, const std::filesystem::path& wavDir);

  // The clip of that id, or nullptr when the library has none.
  const Clip* find(std::string_view id) const;
  std::vector<std::string> ids() const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace engine
