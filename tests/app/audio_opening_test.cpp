// When the app opens the sound card: a drawn start opens it only once its first frame is shown (the
// mixer and the device are not needed to show it), a headless one at once.
#include <gtest/gtest.h>

#include "app/squadgun/game_runtime.h"
#include "platform/audio/deferred_audio_device.h"
#include "platform/core/world.h"
#include "platform/render/render_error.h"

namespace {

TEST(AudioOpening, ADrawnStartOpensTheSoundCardOnceItsFirstFrameIsShownAHeadlessOneAtOnce) {
  const struct {
    const char* name;
    bool headless;
    bool openBeforeTheFirstFrame;
  } cases[] = {{"drawn offscreen", false, false}, {"headless", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    squadgun::Options options;
    options.assetDir = SQUADGUN_ASSET_DIR;
    options.seed = 7;
    options.headless = c.headless;
    options.offscreen = !c.headless;
    options.memoryPrefs = true;
    std::unique_ptr<squadgun::GameRuntime> runtime;
    try {
      runtime = std::make_unique<squadgun::GameRuntime>(options);
    } catch (const engine::RenderError& e) {
      GTEST_SKIP() << e.what();
    }
    auto* device = dynamic_cast<engine::DeferredAudioDevice*>(runtime->world().service<engine::AudioDevice>());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->isOpen(), c.openBeforeTheFirstFrame);
    runtime->frame(1.0f / 60.0f);
    EXPECT_TRUE(device->isOpen());
  }
}

}  // namespace
