/*
 * Drives a SoundManager frame by frame against a silent audio device, an in-memory preference
 * store and a library of two clips. A test may first write settings to the store; makeManager then
 * creates the manager, which reads them, and Play, Stop and the setting switches change its
 * playing and looping lists and the child objects behind them. Results are read from the world's
 * events, the captured log, the store and the device's voice count. Device time moves in the late
 * stage of a frame, so a clip that ends there leaves the manager one frame later.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "framework/register.h"
#include "framework/sound/haptic_pulse.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sound_library.h"
#include "platform/haptics/haptics.h"
#include "platform/prefs/pref_store.h"

namespace {

using Quorvane::SoundInfo;
using Quorvane::SoundManager;
using Quorvane::SoundType;

constexpr float kFrame = 1 / 60.f;

// "tick" lasts 0.1 s, "tune" 1 s.
engine::SoundLibrary testLibrary() {
  return engine::SoundLibrary::parse(R"({
    "tick": { "waveform": "sine", "frequency": 880, "duration": 0.1 },
    "tune": { "waveform": "triangle", "frequency": 440, "duration": 1.0 } })",
                                     "test_sounds.json", ".");
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Quorvane::registerFrameworkTypes();
    // Keeps the latest 64 messages, and the "%v" pattern reduces each one to its bare text so
    // tests can compare whole lines. SetUp installs a new buffer for each test, so lines from an
    // earlier test do not show up.
    lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    lines->set_pattern("%v");
    auto logger = std::make_shared<spdlog::logger>("test", lines);
    logger->set_level(spdlog::level::debug);
    spdlog::set_default_logger(logger);
    world.provide<engine::PrefStore>(store.get());
    world.provide<engine::AudioDevice>(&device);
    world.provide<engine::SoundLibrary>(&library);
    world.provide<engine::Haptics>(&haptics);
    // Nothing else advances the device, so clips progress only when the world steps, by exactly
    // that frame's time.
    world.addStageHook(engine::FrameStage::Late, [this] { device.update(world.time().deltaTime()); });
  }

  // A manager with `infos`, created (and registered) at once.
  SoundManager& makeManager(std::vector<SoundInfo> infos) {
    engine::GameObject* holder = world.CreateObject("SoundManager");
    // Adding the component to an inactive holder delays its creation until the list is assigned;
    // activating the holder then runs it before this method returns.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<SoundManager>();
    manager->soundInfos = std::move(infos);
    holder->SetActive(true);
    return *manager;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(kFrame);
  }

  // Reading does not remove events, so the result covers the whole test so far and counts from
  // repeated calls add up.
  std::vector<std::string> events(const std::string& kind) {
    std::vector<std::string> details;
    for (const auto& e : world.events().peek())
      if (e.kind == kind) details.push_back(e.detail);
    return details;
  }

  std::vector<std::string> logLines() {
    auto all = lines->last_formatted();
    // Formatted lines end in a line break, which is cut off here. For "abc\n" the last other
    // character is at 2, so erasing starts at 3; for a line of breaks only, npos + 1 wraps to 0
    // and the whole line is emptied.
    for (auto& line : all) line.erase(line.find_last_not_of("\r\n") + 1);
    return all;
  }

  // Sounding playbacks are children of the manager's object and idle ones are moved out, so the
  // child count is the number of playbacks in use.
  std::size_t soundObjects(const SoundManager& manager) { return manager.transform().childCount(); }

  static SoundInfo effect(std::string id, std::string clip, bool onStart = false) {
    return SoundInfo{std::move(id), std::move(clip), SoundType::SoundEffect, onStart, 1};
  }
  static SoundInfo music(std::string id, std::string clip, bool onStart = false) {
    return SoundInfo{std::move(id), std::move(clip), SoundType::Music, onStart, 1};
  }

  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> lines;
  std::unique_ptr<engine::PrefStore> store = engine::makeMemoryPrefStore();
  engine::NullAudioDevice device;
  engine::SoundLibrary library = testLibrary();
  engine::Haptics haptics;
  // Declared last so that it is destroyed first, while the store, device, library and haptics it
  // points to still exist.
  engine::World world{SQUADGUN_ASSET_DIR, 1};
};

TEST_F(SoundManagerTest, FreshStoreHasMusicOffSoundAndVibrationOn) {
  SoundManager& manager = makeManager({music("theme", "tune", true), effect("hum", "tune", true)});
  // Sounds marked for start-up are checked after the manager's first frame. Both are marked, but
  // only the effect may play.
  frames(1);
  EXPECT_FALSE(manager.IsMusicOn());
  EXPECT_TRUE(manager.IsSoundOn());
  EXPECT_TRUE(manager.IsVibrateOn());
  EXPECT_EQ(events("sound"), std::vector<std::string>{"hum"}) << "start-up music does not play while music is off";
  // A start-up sound is played as a loop, so it is found in the looping list.
  ASSERT_EQ(manager.loopingAudioSources().size(), 1u);
  EXPECT_TRUE(manager.loopingAudioSources()[0].audioSource->loop);
}

TEST_F(SoundManagerTest, StoredSettingsAreReadAtCreation) {
  // The settings must be stored before makeManager, because the manager reads them when it is
  // created.
  store->setInt("_set_music", 1);
  store->setInt("_set_sound", 0);
  store->setInt("_set_vibrate", 0);
  SoundManager& manager = makeManager({music("theme", "tune", true), effect("hum", "tune", true)});
  frames(1);
  EXPECT_TRUE(manager.IsMusicOn());
  EXPECT_FALSE(manager.IsSoundOn());
  EXPECT_FALSE(manager.IsVibrateOn());
  EXPECT_EQ(events("sound"), std::vector<std::string>{"theme"});
}

TEST_F(SoundManagerTest, SwitchingSoundOffStopsItsLoopsAndOnRestartsThem) {
  SoundManager& manager = makeManager({effect("hum", "tune", true), music("theme", "tune", true)});
  frames(1);
  // The music is off in a fresh store, so "hum" is the only one of the two with an object.
  ASSERT_EQ(soundObjects(manager), 1u);

  manager.SetSoundTypeOnOff(SoundType::SoundEffect, false);
  frames(1);
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(store->getInt("_set_sound", -1), 0);
  EXPECT_TRUE(manager.loopingAudioSources().empty());
  EXPECT_EQ(soundObjects(manager), 0u);
  EXPECT_EQ(device.voiceCount(), 0u);

  manager.SwitchSoundSetting(SoundType::SoundEffect);
  EXPECT_EQ(store->getInt("_set_sound", -1), 1);
  // Checked without a frame in between: switching back on restarts the loop within the call, and
  // the second "hum" event records it.
  ASSERT_EQ(manager.loopingAudioSources().size(), 1u);
  EXPECT_EQ(manager.loopingAudioSources()[0].soundInfo.id, "hum");
  EXPECT_EQ(events("sound"), (std::vector<std::string>{"hum", "hum"}));
}

TEST_F(SoundManagerTest, StoppingByTypeLogsEachListAndEntry) {
  SoundManager& manager = makeManager({effect("hum", "tune", true), effect("tick", "tick")});
  frames(1);
  manager.Play("tick");
  // Neither sound is music, so both keep playing, but the walk over the lists is still logged:
  // first the one-shot "tick", then the looping "hum".
  manager.Stop(SoundType::Music);
  EXPECT_EQ(logLines(), (std::vector<std::string>{"SoundManager ==> Stop all Sounds =>1 = ",
                                                   "SoundManager ==> Stop all Sounds == tick",
                                                   "SoundManager ==> Stop all Sounds =>1 = ",
                                                   "SoundManager ==> Stop all Sounds == hum"}));
  EXPECT_EQ(manager.playingAudioSources().size(), 1u);
  EXPECT_EQ(manager.loopingAudioSources().size(), 1u);
}

TEST_F(SoundManagerTest, SwitchingMusicOffWhenOffDoesNothing) {
  SoundManager& manager = makeManager({music("theme", "tune", true)});
  frames(1);
  manager.SetSoundTypeOnOff(SoundType::Music, false);
  // The call returns before it writes the setting or walks the lists, so there is neither a stored
  // key nor a log line.
  EXPECT_FALSE(store->hasKey("_set_music"));
  EXPECT_TRUE(logLines().empty());
}

TEST_F(SoundManagerTest, TwoPlaysOfOneIdSoundTogetherAndAreRemovedTheFrameAfterTheyEnd) {
  SoundManager& manager = makeManager({effect("tick", "tick")});
  manager.Play("tick");
  manager.Play("tick");
  // The second Play neither restarts nor replaces the first; each gets a source and an object of
  // its own.
  ASSERT_EQ(manager.playingAudioSources().size(), 2u);
  auto* first = manager.playingAudioSources()[0].audioSource.get();
  auto* second = manager.playingAudioSources()[1].audioSource.get();
  EXPECT_NE(first, second);
  EXPECT_EQ(first->gameObject().name(), "sound_tick");
  EXPECT_EQ(second->gameObject().name(), "sound_tick");
  EXPECT_TRUE(first->isPlaying() && second->isPlaying());
  EXPECT_EQ(events("sound"), (std::vector<std::string>{"tick", "tick"}));

  frames(6);  // 0.1 s: the clips end in the late stage of this frame
  EXPECT_EQ(soundObjects(manager), 2u);
  // In the sixth frame the manager had its turn before the device reached the end of the clips, so
  // the seventh is the first in which it finds them finished.
  frames(1);
  EXPECT_TRUE(manager.playingAudioSources().empty());
  EXPECT_EQ(soundObjects(manager), 0u);
}

// A removed playback's object is handed out again, so steady play makes no objects: the same id
// gets its own object back, another id renames an idle one; none of them stays under the manager.
TEST_F(SoundManagerTest, RemovedPlaybacksAreReusedAndLeaveTheManager) {
  SoundManager& manager = makeManager({effect("tick", "tick"), effect("hum", "tune")});
  manager.Play("tick");
  Quorvane::AudioSource* first = manager.playingAudioSources()[0].audioSource.get();
  manager.Stop("tick");
  frames(1);
  EXPECT_EQ(soundObjects(manager), 0u);
  // Taken while the first object lies idle. An equal count at the end proves that the two later
  // plays created nothing.
  const std::size_t objects = world.objectCount();

  manager.Play("tick");
  ASSERT_EQ(manager.playingAudioSources().size(), 1u);
  EXPECT_EQ(manager.playingAudioSources()[0].audioSource.get(), first);
  EXPECT_EQ(&first->transform().parent()->gameObject(), &manager.gameObject());
  EXPECT_TRUE(first->isPlaying());
  manager.Stop("tick");
  // Follows the stop without a frame, so a stopped source must be free for reuse at once. Nothing
  // of "tick" may remain: name, clip and loop flag are all replaced.
  manager.Play("hum", true, 0);
  ASSERT_EQ(manager.loopingAudioSources().size(), 1u);
  EXPECT_EQ(manager.loopingAudioSources()[0].audioSource.get(), first);
  EXPECT_EQ(first->gameObject().name(), "sound_hum");
  EXPECT_EQ(first->clipId(), "tune");
  EXPECT_TRUE(first->loop);
  EXPECT_EQ(world.objectCount(), objects);
  // One voice means that stopping "tick" also ended its voice on the device.
  EXPECT_EQ(device.voiceCount(), 1u);
}

TEST_F(SoundManagerTest, DelayedPlayCountsAsPlayingWhileItWaits) {
  SoundManager& manager = makeManager({effect("tick", "tick")});
  manager.Play("tick", false, 0.5f);
  // 30 frames of 1/60 s are just the 0.5 s delay, so the entry has to last through the wait
  // without being taken for a finished sound.
  frames(30);
  ASSERT_EQ(manager.playingAudioSources().size(), 1u);
  EXPECT_TRUE(manager.playingAudioSources()[0].audioSource->isPlaying());
  // The clip needs 6 frames and its removal one more, which leaves one of the 8 to spare.
  frames(8);
  EXPECT_TRUE(manager.playingAudioSources().empty());
}

TEST_F(SoundManagerTest, StopByIdEndsOneShotsAndLoopsOfThatIdOnly) {
  SoundManager& manager = makeManager({effect("hum", "tune"), effect("tick", "tick")});
  manager.Play("hum");
  // "hum" now plays once as a one-shot and once as a loop, in separate lists. Its clip lasts 1 s,
  // so after one frame only Stop can have ended it.
  manager.Play("hum", true, 0);
  manager.Play("tick");
  manager.Stop("hum");
  frames(1);
  EXPECT_TRUE(manager.loopingAudioSources().empty());
  ASSERT_EQ(manager.playingAudioSources().size(), 1u);
  EXPECT_EQ(manager.playingAudioSources()[0].soundInfo.id, "tick");
  EXPECT_EQ(device.voiceCount(), 1u);
}

TEST_F(SoundManagerTest, UnknownIdLogsOneErrorAndPlaysNothing) {
  SoundManager& manager = makeManager({effect("tick", "tick")});
  manager.Play("tock");
  EXPECT_EQ(logLines(), std::vector<std::string>{"[SoundManager] There is no Sound Info with the given id: tock"});
  EXPECT_TRUE(manager.playingAudioSources().empty());
  EXPECT_TRUE(events("sound").empty());
}

TEST_F(SoundManagerTest, EffectsAreSilentWhileSoundIsOff) {
  store->setInt("_set_sound", 0);
  SoundManager& manager = makeManager({effect("tick", "tick")});
  manager.Play("tick");
  // An effect that is switched off is dropped at Play; it is not started silently, so it takes up
  // no entry.
  EXPECT_TRUE(manager.playingAudioSources().empty());
  EXPECT_TRUE(events("sound").empty());
}

TEST_F(SoundManagerTest, HapticPulseFollowsTheVibrationSetting) {
  SoundManager& manager = makeManager({});
  // The pulse takes only the world and finds the vibration setting through the registered manager,
  // so a manager with no sounds is enough.
  Quorvane::pulseHeavyHaptic(world);
  EXPECT_EQ(events("haptic").size(), 1u);

  manager.SwitchVibrateSetting(false);
  EXPECT_EQ(store->getInt("_set_vibrate", -1), 0);
  EXPECT_FALSE(manager.IsVibrateOn());
  Quorvane::pulseHeavyHaptic(world);
  EXPECT_EQ(events("haptic").size(), 1u) << "no haptic while vibration is off";
}

TEST_F(SoundManagerTest, NoHapticWithoutASoundManager) {
  // With no manager there is no setting to ask, and the pulse is left out even though the haptics
  // service is provided.
  Quorvane::pulseHeavyHaptic(world);
  EXPECT_TRUE(events("haptic").empty());
}

}  // namespace
