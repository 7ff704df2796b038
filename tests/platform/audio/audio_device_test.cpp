/*
 * Checks how audio devices treat voices: when they start and end, how delays and pauses count, and
 * whether an old id can touch a newer voice. The silent device and the deferred one run on
 * simulated time through update(), so their tests trace exact sums of delay and clip length. The
 * SDL tests play in real time, so they sleep and poll, and they are skipped where no sound device
 * opens. One identity check is shared by all three kinds of device.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/clip_synth.h"
#include "platform/audio/deferred_audio_device.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sdl_audio_device.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

Clip clipOfSeconds(float seconds) {
  SoundDescription d;
  d.duration = seconds;
  return synthesizeClip(d);
}

void advance(AudioDevice& device, float seconds) {
  // Counts whole frames rather than summing time, so no rounding error builds up: 0.45 s is 27
  // updates. A span that is no multiple of a frame goes to the nearest one, 0.12 s to 7 updates.
  for (int frames = int(std::lround(seconds / kFrame)); frames > 0; --frames) device.update(kFrame);
}

TEST(NullAudioDevice, PlaysForTheClipLengthAfterItsDelay) {
  NullAudioDevice device;
  const Clip clip = clipOfSeconds(0.5f);
  VoiceId now = device.play(clip, 1.0f, false, 0.0f);
  VoiceId delayed = device.play(clip, 1.0f, false, 0.25f);
  EXPECT_TRUE(device.isPlaying(now));
  EXPECT_TRUE(device.isPlaying(delayed));

  advance(device, 0.45f);
  EXPECT_TRUE(device.isPlaying(now));
  advance(device, 0.1f);  // 0.55 s
  EXPECT_FALSE(device.isPlaying(now));
  EXPECT_TRUE(device.isPlaying(delayed));
  advance(device, 0.15f);  // 0.7 s
  EXPECT_TRUE(device.isPlaying(delayed));
  advance(device, 0.1f);  // 0.8 s: 0.25 s of delay, then 0.5 s of clip
  EXPECT_FALSE(device.isPlaying(delayed));
  EXPECT_EQ(device.voiceCount(), 0u);
}

TEST(NullAudioDevice, DelayLeftoverWithinAFrameCountsAsPlayTime) {
  NullAudioDevice device;
  VoiceId voice = device.play(clipOfSeconds(0.5f), 1.0f, false, 0.1f);
  // Of these 0.55 s the delay takes 0.1, and the other 0.45 have to count as played. Then 0.06 s
  // more passes the clip's 0.5. If the rest of the frame were dropped at the end of the delay, the
  // voice would still be playing after the second update.
  device.update(0.55f);
  EXPECT_TRUE(device.isPlaying(voice));
  device.update(0.06f);
  EXPECT_FALSE(device.isPlaying(voice));
}

TEST(NullAudioDevice, LoopPlaysUntilStopped) {
  NullAudioDevice device;
  VoiceId loop = device.play(clipOfSeconds(0.2f), 0.5f, true, 0.1f);
  advance(device, 10.0f);
  EXPECT_TRUE(device.isPlaying(loop));
  device.stop(loop);
  EXPECT_FALSE(device.isPlaying(loop));
  EXPECT_EQ(device.voiceCount(), 0u);
}

TEST(NullAudioDevice, EmptyClipEndsAtOnceUnlessDelayed) {
  NullAudioDevice device;
  // No update() is needed: with nothing to play and nothing to wait for, the voice is over when
  // play() returns.
  EXPECT_FALSE(device.isPlaying(device.play(Clip{}, 1.0f, false, 0.0f)));
  VoiceId delayed = device.play(Clip{}, 1.0f, false, 0.1f);
  EXPECT_TRUE(device.isPlaying(delayed));
  advance(device, 0.12f);
  EXPECT_FALSE(device.isPlaying(delayed));
  // A default id names no voice, so asking about it must be harmless.
  EXPECT_FALSE(device.isPlaying(VoiceId{}));
}

// What every device must do, whatever it plays through.
void checkVoiceIdentity(AudioDevice& device) {
  // Two seconds are long enough that a real mixer, which plays on while the checks run, does not
  // end a voice by itself. Here voices should end only by stop() or stopAll().
  const Clip clip = clipOfSeconds(2.0f);
  VoiceId first = device.play(clip, 1.0f, false, 0.0f);
  device.stop(first);
  VoiceId second = device.play(clip, 1.0f, false, 0.0f);
  // The checks after this mean something only if both ids share a slot; then the slot alone cannot
  // tell the old voice from the new one.
  ASSERT_EQ(second.slot, first.slot) << "the freed slot is reused";
  device.stop(first);
  EXPECT_TRUE(device.isPlaying(second)) << "a stale id stopped a newer voice";
  EXPECT_FALSE(device.isPlaying(first));

  VoiceId twin = device.play(clip, 1.0f, false, 0.0f);
  EXPECT_NE(twin, second);
  EXPECT_TRUE(device.isPlaying(twin));
  device.stop(second);
  EXPECT_TRUE(device.isPlaying(twin)) << "stopping one playback of a clip stopped the other";

  // Together with the twin, stopAll() now faces a plain voice, a loop and one still waiting for
  // its delay. It leaves the device empty, so this check can run again on the same device.
  device.play(clip, 1.0f, true, 0.0f);
  device.play(clip, 1.0f, false, 5.0f);
  device.stopAll();
  EXPECT_FALSE(device.isPlaying(twin));
  EXPECT_EQ(device.voiceCount(), 0u);
}

TEST(NullAudioDevice, PausedVoicesAndDelaysWaitForTheResume) {
  NullAudioDevice device;
  const Clip clip = clipOfSeconds(0.5f);
  VoiceId playing = device.play(clip, 1.0f, false, 0.0f);
  advance(device, 0.4f);
  device.setPaused(true);
  VoiceId startedWhilePaused = device.play(clip, 1.0f, false, 0.0f);
  // Ten times the clip's length passes while paused and must count for neither voice.
  advance(device, 5.0f);
  EXPECT_TRUE(device.isPlaying(playing));
  EXPECT_TRUE(device.isPlaying(startedWhilePaused));
  device.setPaused(false);
  // The first voice had 0.1 s left and ends; the one started during the pause has played only 0.15
  // of its 0.5 s.
  advance(device, 0.15f);
  EXPECT_FALSE(device.isPlaying(playing)) << "0.1 s were left when it paused";
  EXPECT_TRUE(device.isPlaying(startedWhilePaused));
}

TEST(NullAudioDevice, VoiceIdsAreGenerationChecked) {
  NullAudioDevice device;
  checkVoiceIdentity(device);
}

// A deferred device over a null one, counting the openings.
struct CountedDeferredDevice {
  int opened = 0;
  // Null until the device opens. After that it points into the device owned by the deferred one,
  // so it is valid only as long as that lives.
  NullAudioDevice* inner = nullptr;
  // The callback holds this struct's address, so the struct must stay where it was built and not
  // be copied or moved.
  DeferredAudioDevice device{[this] {
    ++opened;
    auto null = std::make_unique<NullAudioDevice>();
    inner = null.get();
    return null;
  }};
};

// Sounds asked for before the device opens are neither lost nor late by more than the wait: they
// wait out what is left of their delay on the device, under the pause set meanwhile.
TEST(DeferredAudioDevice, VoicesAskedBeforeItOpensStartOnTheDeviceUnderTheSamePause) {
  CountedDeferredDevice counted;
  DeferredAudioDevice& device = counted.device;
  const Clip clip = clipOfSeconds(0.5f);
  const VoiceId delayed = device.play(clip, 1.0f, false, 0.3f);
  const VoiceId dropped = device.play(clip, 1.0f, false, 0.0f);
  device.stop(dropped);
  // Uses up 0.1 of the 0.3 s delay. The 2 s after the pause must use up none, which leaves 0.2 s
  // for the device once it is open.
  advance(device, 0.1f);
  device.setPaused(true);
  advance(device, 2.0f);
  EXPECT_EQ(counted.opened, 0) << "only open() opens the sound card";
  EXPECT_TRUE(device.isPlaying(delayed));
  EXPECT_EQ(device.voiceCount(), 1u);

  device.open();
  // The second call must do nothing; another opening would show in the counter.
  device.open();
  EXPECT_EQ(counted.opened, 1);
  ASSERT_NE(counted.inner, nullptr);
  EXPECT_TRUE(counted.inner->paused()) << "the pause set before it opened was lost";
  EXPECT_EQ(counted.inner->voiceCount(), 1u) << "a voice stopped before the opening reached the device";
  // Still paused, now on the opened device: the remaining delay may not run here either.
  advance(device, 1.0f);
  device.setPaused(false);
  // The voice needs 0.2 + 0.5 = 0.7 s from the resume: it still plays after 0.65 s and has ended
  // after 0.75 s.
  advance(device, 0.65f);  // 0.2 s of delay left, then 0.5 s of clip
  EXPECT_TRUE(device.isPlaying(delayed));
  advance(device, 0.1f);
  EXPECT_FALSE(device.isPlaying(delayed));
  EXPECT_EQ(device.voiceCount(), 0u);
}

TEST(DeferredAudioDevice, VoiceIdsAreGenerationCheckedBeforeAndAfterItOpens) {
  CountedDeferredDevice counted;
  checkVoiceIdentity(counted.device);
  counted.device.open();
  checkVoiceIdentity(counted.device);
}

class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string reason;
    device = openSdlAudioDevice(reason);
    // A skip in SetUp() also keeps the test body from running, so the tests may use the device
    // without checking it for null.
    if (!device) GTEST_SKIP() << "no audio device: " << reason;
  }
  std::unique_ptr<AudioDevice> device;
};

TEST_F(SdlAudioDeviceTest, VoiceIdsAreGenerationChecked) { checkVoiceIdentity(*device); }

TEST_F(SdlAudioDeviceTest, AddsChannelsWhenAllAreBusy) {
  const Clip clip = clipOfSeconds(3.0f);
  std::vector<VoiceId> voices;
  // All the clips outlast the test, so each voice needs a channel of its own. Taking a busy
  // channel, or dropping a sound, would leave one of the ids not playing.
  for (int i = 0; i < 40; ++i) voices.push_back(device->play(clip, 0.2f, false, 0.0f));
  for (VoiceId voice : voices) EXPECT_TRUE(device->isPlaying(voice));
  device->update(kFrame);
  EXPECT_EQ(device->voiceCount(), 40u);
}

TEST_F(SdlAudioDeviceTest, DelayedVoiceStartsAfterItsDelayAndEnds) {
  const Clip clip = clipOfSeconds(0.05f);
  VoiceId voice = device->play(clip, 1.0f, false, 0.1f);
  // Half of the delay: the voice makes no sound yet but already counts as playing and as a voice.
  advance(*device, 0.05f);
  EXPECT_TRUE(device->isPlaying(voice));
  EXPECT_EQ(device->voiceCount(), 1u);
  // The mixer plays in real time; give it up to two seconds to finish the clip.
  for (int i = 0; i < 200 && device->isPlaying(voice); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->update(kFrame);
  }
  EXPECT_FALSE(device->isPlaying(voice));
  // The voice may end in the mixer between two updates, so one more update runs before the count
  // is checked.
  device->update(kFrame);
  EXPECT_EQ(device->voiceCount(), 0u);
}

TEST_F(SdlAudioDeviceTest, PausedDelayedVoiceDoesNotStart) {
  const Clip clip = clipOfSeconds(0.05f);
  device->setPaused(true);
  VoiceId voice = device->play(clip, 1.0f, false, 0.0f);
  // At least 0.2 s of real time, four times the clip's length: a voice that had started in spite
  // of the pause would be over by now.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->update(kFrame);
  }
  EXPECT_TRUE(device->isPlaying(voice)) << "still waiting: it never reached the mixer";
  device->setPaused(false);
  // The updates matter as much as the sleep, since the waiting voice is started from them after
  // the resume.
  for (int i = 0; i < 200 && device->isPlaying(voice); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->update(kFrame);
  }
  EXPECT_FALSE(device->isPlaying(voice));
}

TEST(AudioDevice, SecondMixerDeviceFallsBackToSilence) {
  std::string reason;
  auto first = openSdlAudioDevice(reason);
  if (!first) GTEST_SKIP() << "no audio device: " << reason;
  // The first device has to stay open up to here, as it is what makes the second opening fail.
  EXPECT_EQ(openSdlAudioDevice(reason), nullptr);
  // Unlike the direct opening, the factory gives no null for a busy mixer but a silent device, so
  // its caller always has something to play on here.
  auto fallback = createAudioDevice(AudioBackend::Sdl);
  ASSERT_NE(fallback, nullptr);
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(fallback.get()), nullptr);
}

}  // namespace
}  // namespace engine
