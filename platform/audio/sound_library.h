#pragma once
// The game's sounds by id, built at load from a sounds file (assets/sounds/sounds.json): a JSON
// object (comments allowed) whose every entry is either a sound description, synthesised here, or
// {"wav": "file.wav"}, a WAV file beside the sounds file.
//
// Loading is all or nothing: the first fault throws SoundDataError naming the file, the JSON path
// and the problem, and the caller reports its what() as one line and does not start with half a
// library. Every description is read and checked at load; its samples are made later, so a start
// does not wait for sounds it does not play yet: one clip at each synthesizeNext() (the app calls it
// once a frame, after the frame is shown), or the clip asked for by find(), whichever comes first.
// The samples are the same whenever they are made.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/audio/sound_data_error.h"
#include "platform/audio/sound_description.h"

namespace engine {

// Main thread only: find() may make samples.
class SoundLibrary {
 public:
  SoundLibrary() = default;
  SoundLibrary(SoundLibrary&&) = default;
  SoundLibrary& operator=(SoundLibrary&&) = default;
  SoundLibrary(const SoundLibrary&) = delete;  // the pending list points into this library's own entries
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  static SoundLibrary loadFile(const std::filesystem::path& file);
  // As loadFile, from text already read; fileName is used in errors and WAV files are found in wavDir.
  static SoundLibrary parse(std::string_view text, const std::string& fileName, const std::filesystem::path& wavDir);

  // The clip of that id (its samples made now if they were not yet), or nullptr when the library has none.
  const Clip* find(std::string_view id) const;
  std::vector<std::string> ids() const;
  std::size_t size() const { return clips_.size(); }

  // Makes the samples of one clip not made yet; false when every clip has them.
  bool synthesizeNext();
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Entry {
    Clip clip;
    std::optional<SoundDescription> unmade;  // the clip's description until its samples are made
  };
  static void make(Entry& entry);

  // Mutable: find() makes a clip's samples on first use; the clips' addresses never change.
  mutable std::map<std::string, Entry, std::less<>> clips_;
  std::vector<Entry*> pending_;  // made from the back; entries find() made meanwhile are skipped
};

}  // namespace engine
