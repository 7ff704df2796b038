// ButtonSound: a tap on its button, routed through the event system, plays its sound through the
// SoundManager; without a manager, or once the ButtonSound is gone, a tap plays nothing.
#include <string>
#include <vector>

#include "framework/register.h"
#include "framework/sound/button_sound.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sound_library.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

using Quorvane::ButtonSound;
using Quorvane::SoundInfo;
using Quorvane::SoundManager;
using Quorvane::SoundType;

// The centre of the 400 by 800 canvas, inside the 200 by 100 button.
constexpr glm::vec2 kOnTheButton{200, 400};

class ButtonSoundTest : public uitest::UiWorld {
 protected:
  // Types and services are in place before any component is added. The SoundManager is left out on
  // purpose, so each test decides whether one exists.
  ButtonSoundTest() {
    Quorvane::registerFrameworkTypes();
    world.provide<engine::PrefStore>(store.get());
    world.provide<engine::AudioDevice>(&device);
    world.provide<engine::SoundLibrary>(&library);
    engine::GameObject* canvas = makeCanvas({400, 800});
    engine::GameObject* button = addRect(canvas, "play", {.size = {200, 100}});
    button->AddComponent<engine::UiImage>();
    button->AddComponent<engine::Button>();
    sound = button->AddComponent<ButtonSound>();
    sound->soundId = "click";
  }

  void makeManager() {
    engine::GameObject* holder = world.CreateObject("SoundManager");
    // The holder stays inactive while its sound list is filled, so the manager is created with the
    // list complete.
    holder->SetActive(false);
    holder->AddComponent<SoundManager>()->soundInfos = {
        SoundInfo{"click", "tick", SoundType::SoundEffect, false, 1}};
    holder->SetActive(true);
  }

  // The events carry the sound's id, "click", and not the name of its clip, "tick".
  std::vector<std::string> soundsPlayed() {
    std::vector<std::string> ids;
    for (const auto& e : world.events().peek())
      if (e.kind == "sound") ids.push_back(e.detail);
    return ids;
  }

  std::unique_ptr<engine::PrefStore> store = engine::makeMemoryPrefStore();
  engine::NullAudioDevice device;
  engine::SoundLibrary library = engine::SoundLibrary::parse(
      R"({ "tick": { "waveform": "sine", "frequency": 880, "duration": 0.1 } })", "test_sounds.json", ".");
  ButtonSound* sound = nullptr;
};

TEST_F(ButtonSoundTest, EachTapPlaysItsSound) {
  makeManager();
  tap(kOnTheButton);
  tap(kOnTheButton);
  EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"click", "click"}));
}

TEST_F(ButtonSoundTest, WithoutASoundManagerATapPlaysNothing) {
  tap(kOnTheButton);
  EXPECT_TRUE(soundsPlayed().empty());
  // The event list and the device are both checked, so a voice started without an event would be
  // caught too.
  EXPECT_EQ(device.voiceCount(), 0u);
}

TEST_F(ButtonSoundTest, ADestroyedButtonSoundNoLongerListens) {
  makeManager();
  // Only the ButtonSound is destroyed; the button still takes the tap and a manager is there to
  // play it. Silence therefore shows that the listener went with its component. The step lets the
  // destruction finish first.
  world.Destroy(sound);
  step();
  tap(kOnTheButton);
  EXPECT_TRUE(soundsPlayed().empty());
}

}  // namespace
