/*
 * Play turns an id into a playback: it finds the entry, checks that its type is on, finds the
 * clip, takes a playback object and files it in the one-shot or the looping list. Update clears
 * ended one-shots, while loops leave only through Stop. Both ways out use recycle, which parks the
 * object in idle_ for takeSource to hand out again. The three flags mirror the preference store:
 * Awake reads them, and later changes write the store and the flag together.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>
#include <cassert>

#include <spdlog/spdlog.h>

#include "framework/sound/sound_settings.h"
#include "platform/audio/sound_library.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/prefs/pref_store.h"

namespace Quorvane {

namespace {

engine::PrefStore& storeOf(engine::World& world) {
  engine::PrefStore* store = world.service<engine::PrefStore>();
  assert(store && "The SoundManager keeps its settings in the world's PrefStore service: provide one first.");
  return *store;
}

bool readSetting(engine::PrefStore& store, const sound_settings::Setting& setting) {
  // Only the number 1 counts as on; any other stored number reads as off.
  return store.getInt(setting.key, setting.fallback) == 1;
}

// Whether a playback object's name is "sound_" + id, without building the name.
bool namedFor(const std::string& name, const std::string& id) {
  // The length is tested as well as both ends: for id "click" a name must have 6 + 5 = 11
  // characters, so "sound_big_click" is not taken for it.
  constexpr std::string_view kPrefix = "sound_";
  return name.size() == kPrefix.size() + id.size() && name.starts_with(kPrefix) && name.ends_with(id);
}

// Stores the setting and the flag, unless it already has that value; true when it changed.
bool writeSetting(engine::PrefStore& store, const sound_settings::Setting& setting, bool& flag, bool isOn) {
  // Callers rely on this early false: switching music on twice must not start its looping entries
  // a second time.
  if (flag == isOn) return false;
  store.setInt(setting.key, isOn ? 1 : 0);
  flag = isOn;
  return true;
}

}  // namespace

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& t) {
  t.field("soundInfos", &SoundManager::soundInfos)
      .state("playingAudioSources", &SoundManager::playingAudioSources_)
      .state("loopingAudioSources", &SoundManager::loopingAudioSources_)
      .property("IsMusicOn", &SoundManager::IsMusicOn)
      .property("IsSoundOn", &SoundManager::IsSoundOn)
      .property("IsVibrateOn", &SoundManager::IsVibrateOn)
      .method("Play", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::Play))
      .method("Play", static_cast<void (SoundManager::*)(const std::string&, bool, float)>(&SoundManager::Play))
      .method("Stop", static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::Stop))
      .method("SetSoundTypeOnOff", &SoundManager::SetSoundTypeOnOff)
      .method("SwitchSoundSetting", &SoundManager::SwitchSoundSetting)
      .method("SwitchVibrateSetting", &SoundManager::SwitchVibrateSetting);
}

void SoundManager::Awake() {
  MonoSingleton::Awake();
  // A duplicate has already given its object to Destroy in the base Awake, so it leaves without
  // touching the store.
  if (!isRegisteredInstance()) return;
  playingAudioSources_.clear();
  loopingAudioSources_.clear();
  engine::PrefStore& store = storeOf(world());
  isMusicOn_ = readSetting(store, sound_settings::kMusic);
  isSoundOn_ = readSetting(store, sound_settings::kSound);
  isVibrateOn_ = readSetting(store, sound_settings::kVibrate);
}

void SoundManager::Start() {
  for (const SoundInfo& info : soundInfos)
    if (info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::Update() {
  // The index advances only past an entry that stays, because erase moves the next one into its
  // place. With three entries and the first two ended, i stays 0 twice and then tests the third.
  for (std::size_t i = 0; i < playingAudioSources_.size();) {
    AudioSource* source = playingAudioSources_[i].audioSource.get();
    if (source && source->isPlaying()) {
      ++i;
      continue;
    }
    // A source destroyed elsewhere reads as none: its entry is dropped, with nothing to put in the
    // pool.
    if (source) recycle(*source);
    playingAudioSources_.erase(playingAudioSources_.begin() + std::ptrdiff_t(i));
  }
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
  // If two entries share an id, the first one is played.
  auto info = std::find_if(soundInfos.begin(), soundInfos.end(), [&](const SoundInfo& s) { return s.id == id; });
  if (info == soundInfos.end()) {
    spdlog::error("[SoundManager] There is no Sound Info with the given id: {}", id);
    return;
  }
  // A type that is off is no error, so this return is silent. It comes after the id check, so an
  // unknown id is logged whatever the settings are.
  if (!isTypeOn(info->type)) return;
  engine::SoundLibrary* library = world().service<engine::SoundLibrary>();
  assert(library && "The SoundManager finds clips in the world's SoundLibrary service: provide one first.");
  const engine::Clip* clip = library->find(info->audioClip);
  if (!clip) {
    spdlog::error("[SoundManager] Sound {} names clip {}, which the sound library does not hold", id, info->audioClip);
    return;
  }

  AudioSource& source = takeSource(id);
  // A reused source still carries the values of its last playback, so clip, loop and volume are
  // all set again, and before Play, which passes them to the device at that moment.
  source.setClip(info->audioClip, *clip);
  source.loop = loop;
  source.volume = info->clipVolume;
  source.Play(playDelay);
  (loop ? loopingAudioSources_ : playingAudioSources_).push_back(PlayingSound{*info, &source});
  world().events().record("sound", id, world().time().frameCount());
}

template <class Match>
void SoundManager::stopWhere(std::vector<PlayingSound>& list, Match matches) {
  // recycle adds to idle_ and leaves `list` alone, so calling it while erase_if walks the list is
  // allowed.
  std::erase_if(list, [&](const PlayingSound& playing) {
    if (!matches(playing)) return false;
    if (AudioSource* source = playing.audioSource.get()) recycle(*source);
    return true;
  });
}

AudioSource& SoundManager::takeSource(const std::string& id) {
  // Dead references go first, since the name search below dereferences every one that is left.
  std::erase_if(idle_, [](const engine::Ref<AudioSource>& source) { return !source; });  // destroyed by others
  auto found = std::find_if(idle_.begin(), idle_.end(), [&](const engine::Ref<AudioSource>& source) {
    return namedFor(source->gameObject().name(), id);
  });
  if (found == idle_.end() && !idle_.empty()) {
    // The last idle object is the cheapest to take out of the vector. It is renamed so that, once
    // parked again, it is found under its new id.
    found = idle_.end() - 1;
    (*found)->gameObject().setName("sound_" + id);
  }
  AudioSource* source = nullptr;
  if (found != idle_.end()) {
    source = found->get();
    idle_.erase(found);
  } else {
    source = world().CreateObject("sound_" + id)->AddComponent<AudioSource>();
  }
  // Brings a reused object out from under the inactive pool root; a new one gets the same parent.
  source->transform().setParent(&transform(), true);
  return *source;
}

void SoundManager::recycle(AudioSource& source) {
  // Stopped before parking, so an idle source holds no voice.
  source.Stop();
  // The pool is made at the first recycle. It is a root object of its own, so it has to be kept
  // across scene loads separately from the manager.
  if (!pool_) {
    pool_ = world().CreateObject("SoundManager pool");
    pool_->SetActive(false);
    world().DontDestroyOnLoad(*pool_);
  }
  source.transform().setParent(&pool_->transform(), true);
  idle_.push_back(&source);
}

void SoundManager::OnDestroy() {
  // The pool is not a child of the manager and would outlive it without this call; it is none if
  // nothing was ever recycled.
  if (pool_) world().Destroy(pool_.get());
}

void SoundManager::Stop(const std::string& id) {
  // Compares the id in the stored entry, not the object's name.
  auto sameId = [&](const PlayingSound& playing) { return playing.soundInfo.id == id; };
  stopWhere(playingAudioSources_, sameId);
  stopWhere(loopingAudioSources_, sameId);
}

void SoundManager::Stop(SoundType type) {
  for (auto* list : {&playingAudioSources_, &loopingAudioSources_}) {
    spdlog::debug("SoundManager ==> Stop all Sounds =>{} = ", list->size());
    stopWhere(*list, [&](const PlayingSound& playing) {
      spdlog::debug("SoundManager ==> Stop all Sounds == {}", playing.soundInfo.id);
      if (playing.soundInfo.type != type) return false;
      spdlog::debug("SoundManager ==> Stop all Sounds");
      return true;
    });
  }
}

void SoundManager::playStartSounds(SoundType type) {
  spdlog::debug("SoundManager ==> PlayAtStart");
  for (const SoundInfo& info : soundInfos)
    if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0);
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  engine::PrefStore& store = storeOf(world());
  if (type == SoundType::Music) {
    if (!writeSetting(store, sound_settings::kMusic, isMusicOn_, isOn)) return;
  } else if (type == SoundType::SoundEffect) {
    if (!writeSetting(store, sound_settings::kSound, isSoundOn_, isOn)) return;
  }
  // writeSetting has already changed the flag, so the start sounds pass the type check in Play.
  // Switching on brings back only entries marked playAndLoopOnStart; other sounds that Stop ended
  // stay silent.
  if (isOn) playStartSounds(type);
  else Stop(type);
}

void SoundManager::SwitchSoundSetting(SoundType type) { SetSoundTypeOnOff(type, !isTypeOn(type)); }

void SoundManager::SwitchVibrateSetting(bool isOn) {
  // The result is not needed: no playback depends on vibration, and pulseHeavyHaptic reads the
  // flag anew for each pulse.
  writeSetting(storeOf(world()), sound_settings::kVibrate, isVibrateOn_, isOn);
}

}  // namespace Quorvane
