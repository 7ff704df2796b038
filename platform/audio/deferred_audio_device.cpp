/*
 * Stands in front of a device that does not exist until open(). Before that, play() only records a
 * request, and update() runs down its delay. open() then replays the requests still held into the
 * new device and stores the device's id in each voice. From there calls are forwarded, translated
 * from this table's ids to the device's.
 */
#include "platform/audio/deferred_audio_device.h"

#include <algorithm>
#include <utility>

namespace engine {

DeferredAudioDevice::DeferredAudioDevice(Opener opener) : opener_(std::move(opener)) {}

DeferredAudioDevice::~DeferredAudioDevice() = default;

void DeferredAudioDevice::open() {
  if (device_) return;
  device_ = opener_();
  opener_ = nullptr;
  // The pause goes first, so that the voices replayed below wait for the resume instead of
  // sounding.
  if (pausedBeforeOpen_) device_->setPaused(true);
  voices_.forEach([this](VoiceId, Voice& voice) {
    voice.opened = device_->play(voice.clip, voice.volume, voice.loop, voice.delay);
    // The device has the clip now, so this share of its samples is dropped.
    voice.clip = {};
  });
}

VoiceId DeferredAudioDevice::play(const Clip& clip, float volume, bool loop, float delaySeconds) {
  if (device_) return voices_.add(Voice{device_->play(clip, volume, loop, delaySeconds)});
  return voices_.add(Voice{{}, clip, volume, loop, std::max(0.0f, delaySeconds)});
}

bool DeferredAudioDevice::isPlaying(VoiceId id) {
  const Voice* voice = voices_.find(id);
  return voice && (!device_ || device_->isPlaying(voice->opened));
}

void DeferredAudioDevice::stop(VoiceId id) {
  const Voice* voice = voices_.find(id);
  if (!voice) return;
  if (device_) device_->stop(voice->opened);
  voices_.remove(id);
}

void DeferredAudioDevice::stopAll() {
  if (device_) device_->stopAll();
  voices_.forEach([this](VoiceId id, Voice&) { voices_.remove(id); });
}

void DeferredAudioDevice::update(float dt) {
  if (!device_) {
    // Stops at 0, so a voice that is already due starts at once when the device opens.
    if (!pausedBeforeOpen_) voices_.forEach([dt](VoiceId, Voice& voice) { voice.delay = std::max(0.0f, voice.delay - dt); });
    return;
  }
  device_->update(dt);
  voices_.forEach([this](VoiceId id, Voice& voice) {
    if (!device_->isPlaying(voice.opened)) voices_.remove(id);
  });
}

void DeferredAudioDevice::setPaused(bool paused) {
  if (device_) device_->setPaused(paused);
  else pausedBeforeOpen_ = paused;
}

bool DeferredAudioDevice::paused() const { return device_ ? device_->paused() : pausedBeforeOpen_; }

std::size_t DeferredAudioDevice::voiceCount() const { return voices_.liveCount(); }

}  // namespace engine
