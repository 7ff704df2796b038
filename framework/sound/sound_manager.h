#pragma once
// SoundManager: the persistent manager that plays the game's sounds by id and keeps the three
// player settings (music, sound effects, vibration) in the preference store. Each playback is a
// child object "sound_" + id with its own AudioSource; one-shots are removed the frame after they
// end, loops stay until stopped. Every sound actually started is recorded as a "sound" event.
// Removed playback objects are not destroyed but kept, inactive and off the manager, under a root
// object of their own ("SoundManager pool"), and handed out again: after the first plays of each
// sound, a playback makes no object and allocates nothing.
#include <string>
#include <vector>

#include "framework/singletons/mono_singleton.h"
#include "framework/sound/sound_info.h"

namespace Quorvane {

class SoundManager : public MonoSingleton<SoundManager> {
 public:
  static constexpr const char* TypeName = "SoundManager";
  static void Reflect(engine::TypeBuilder<SoundManager>& t);

  // Registers, then reads the three settings from the store with their defaults.
  void Awake() override;
  // Starts, looping, every entry marked to play on start (if its type is on).
  void Start() override;
  // Removes the one-shot playbacks that have ended.
  void Update() override;
  // The idle playback objects go with the manager.
  void OnDestroy() override;

  void Play(const std::string& id) { Play(id, false, 0); }
  void Play(const std::string& id, bool loop, float playDelay);
  // Stops every playback of that id, one-shot and looping.
  void Stop(const std::string& id);
  // Stops every playback of that type, one-shot and looping.
  void Stop(SoundType type);
  void SetSoundTypeOnOff(SoundType type, bool isOn);
  void SwitchSoundSetting(SoundType type);
  void SwitchVibrateSetting(bool isOn);

  bool IsMusicOn() const { return isMusicOn_; }
  bool IsSoundOn() const { return isSoundOn_; }
  bool IsVibrateOn() const { return isVibrateOn_; }
  const std::vector<PlayingSound>& playingAudioSources() const { return playingAudioSources_; }
  const std::vector<PlayingSound>& loopingAudioSources() const { return loopingAudioSources_; }

  std::vector<SoundInfo> soundInfos;

 private:
  bool isTypeOn(SoundType type) const { return type == SoundType::Music ? isMusicOn_ : isSoundOn_; }
  void playStartSounds(SoundType type);
  // Stops and removes every entry of `list` that `matches`.
  template <class Match>
  void stopWhere(std::vector<PlayingSound>& list, Match matches);
  // A playback object under the manager named for `id`: an idle one of that id if there is one,
  // else any idle one, else a new one.
  AudioSource& takeSource(const std::string& id);
  // Stops the playback and parks its object in the pool.
  void recycle(AudioSource& source);

  engine::Ref<engine::GameObject> pool_;  // inactive root holding the idle playback objects
  std::vector<engine::Ref<AudioSource>> idle_;

  std::vector<PlayingSound> playingAudioSources_;
  std::vector<PlayingSound> loopingAudioSources_;
  bool isMusicOn_ = false;
  bool isSoundOn_ = true;
  bool isVibrateOn_ = true;
};

}  // namespace Quorvane
