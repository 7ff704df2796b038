/*
 * Plays each voice on a mixer channel of its own, feeding the mixer straight from the voice's
 * shared samples. A voice without a channel is still waiting; play() or a later update() gives it
 * one through start(). Ended voices are noticed in update(), which frees their channel and drops
 * their samples. The opening function guards the one mixer of the process and undoes its steps
 * when a later one fails.
 */
#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/mixer_library.h"
#include "platform/audio/voice_table.h"

namespace engine {
namespace {

constexpr int kOutputChannels = 2;
constexpr int kFirstChannelCount = 16;
constexpr int kChunkFrames = 1024;

// Set by a successful open and cleared by the device's destructor, so a new device can be opened
// once the old one is gone.
bool mixerInUse = false;

const MixerLibrary& mixer() { return mixerLibrary(); }

using SharedPcm = std::shared_ptr<const PcmBuffer>;

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() { growChannels(kFirstChannelCount); }

  ~SdlAudioDevice() override {
    // Channels are halted before the members go, since the mixer reads from the chunks and samples
    // they own.
    mixer().haltChannel(-1);
    mixer().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerInUse = false;
  }

  VoiceId play(const Clip& clip, float volume, bool loop, float delaySeconds) override {
    Voice voice{outputSamples(clip), std::clamp(volume, 0.0f, 1.0f), loop, std::max(0.0f, delaySeconds), -1};
    VoiceId id = voices_.add(std::move(voice));
    Voice& added = *voices_.find(id);
    // A voice that cannot start is removed at once, and its id then reads as ended. While paused,
    // even a voice without delay stays pending, and the first update() after the resume starts it.
    if (added.delay <= 0.0f && !paused_ && !start(added)) voices_.remove(id);
    return id;
  }

  bool isPlaying(VoiceId id) override {
    const Voice* voice = voices_.find(id);
    // A paused channel still counts as playing for the mixer, so a pause does not end voices.
    return voice && (voice->channel < 0 || mixer().playing(voice->channel));
  }

  void stop(VoiceId id) override {
    Voice* voice = voices_.find(id);
    if (!voice) return;
    if (voice->channel >= 0) {
      // Halt before removing the voice: the voice's share may be the last thing keeping the
      // samples alive.
      mixer().haltChannel(voice->channel);
      channelBusy_[voice->channel] = false;
    }
    voices_.remove(id);
  }

  void stopAll() override {
    voices_.forEach([this](VoiceId id, Voice&) { stop(id); });
  }

  void update(float dt) override {
    if (paused_) return;
    voices_.forEach([this, dt](VoiceId id, Voice& voice) {
      if (voice.channel >= 0) {
        if (!mixer().playing(voice.channel)) stop(id);
        return;
      }
      // Starts fall on frame boundaries: a delay of 0.05 with dt 0.02 is used up in the third
      // update.
      voice.delay -= dt;
      if (voice.delay <= 0.0f && !start(voice)) voices_.remove(id);
    });
  }

  void setPaused(bool paused) override {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) mixer().pause(-1);
    else mixer().resume(-1);
  }
  bool paused() const override { return paused_; }

  std::size_t voiceCount() const override { return voices_.liveCount(); }

 private:
  struct Voice {
    SharedPcm pcm;
    float volume = 1.0f;
    bool loop = false;
    float delay = 0.0f;
    int channel = -1;  // -1 while waiting out the delay
  };

  // The clip's samples as the mixer takes them (stereo); mono clips are widened once and kept.
  SharedPcm outputSamples(const Clip& clip) {
    const SharedPcm& source = clip.sharedSamples();
    if (!source || clip.channels() == kOutputChannels) return source;
    // Looked up by the address of the shared buffer, so copies of one clip find the same stereo
    // version.
    auto cached = widened_.find(source.get());
    if (cached != widened_.end()) return cached->second.stereo;
    auto stereo = std::make_shared<PcmBuffer>(source->size() * 2);
    // Each mono sample goes to both left and right: 5, 9 becomes 5, 5, 9, 9.
    for (std::size_t i = 0; i < source->size(); ++i) (*stereo)[2 * i] = (*stereo)[2 * i + 1] = (*source)[i];
    widened_.emplace(source.get(), Widened{source, stereo});
    return stereo;
  }

  // Returns false for a voice with no samples or one the mixer refuses; the callers then remove
  // it. The channel is marked busy only on success, so a refused one stays free.
  bool start(Voice& voice) {
    if (!voice.pcm || voice.pcm->empty()) return false;
    const int channel = freeChannel();
    Mix_Chunk& chunk = *chunks_[channel];
    chunk.allocated = 0;
    // The chunk borrows the samples without copying them, so the voice must hold its pcm for as
    // long as the channel plays.
    chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(voice.pcm->data()));
    chunk.alen = Uint32(voice.pcm->size() * sizeof(std::int16_t));
    // The chunk stays at full volume and the channel's volume alone sets the loudness: 0.5 gives
    // 64 of 128.
    chunk.volume = MIX_MAX_VOLUME;
    mixer().volume(channel, int(std::lround(voice.volume * MIX_MAX_VOLUME)));
    if (mixer().playChannel(channel, &chunk, voice.loop ? -1 : 0) < 0) {
      spdlog::warn("[Audio] Could not start a sound: {}", Mix_GetError());
      return false;
    }
    channelBusy_[channel] = true;
    voice.channel = channel;
    return true;
  }

  int freeChannel() {
    auto it = std::find(channelBusy_.begin(), channelBusy_.end(), false);
    if (it != channelBusy_.end()) return int(it - channelBusy_.begin());
    // With all 16 busy, the count doubles to 32 and channel 16, the first new one, is returned.
    const int first = int(channelBusy_.size());
    growChannels(first * 2);
    return first;
  }

  void growChannels(int count) {
    mixer().allocateChannels(count);
    channelBusy_.resize(count, false);
    while (int(chunks_.size()) < count) chunks_.push_back(std::make_unique<Mix_Chunk>());
  }

  struct Widened {
    SharedPcm mono;  // keeps the key's address from being reused
    SharedPcm stereo;
  };

  VoiceTable<Voice> voices_;
  // True until the voice is stopped or update() sees its end, even if the sound is over. Reusing a
  // channel earlier would make isPlaying() report the new sound for the old voice.
  std::vector<bool> channelBusy_;
  // One chunk per channel, at a fixed address while the mixer reads it.
  std::vector<std::unique_ptr<Mix_Chunk>> chunks_;
  std::unordered_map<const PcmBuffer*, Widened> widened_;
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudioDevice(std::string& reason) {
  if (mixerInUse) {
    reason = "the mixer is already open";
    return nullptr;
  }
  if (!mixer().error.empty()) {
    reason = "the mixer is unusable (" + mixer().error + ")";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    reason = SDL_GetError();
    return nullptr;
  }
  if (mixer().openAudioDevice(Clip::kSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkFrames, nullptr, 0) < 0) {
    reason = Mix_GetError();
    // Balances the SDL_InitSubSystem above, as no device will exist to do it on destruction.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mixerInUse = true;
  return std::make_unique<SdlAudioDevice>();
}

}  // namespace engine
