// Pausing while the player is away: window events injected into the runtime, headless and drawn
// offscreen, with the frame clock, the sound, the store and the squad checked.
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/squadgun/game_runtime.h"
#include "app/squadgun/suspension.h"
#include "game/player/player_controller.h"
#include "platform/audio/audio_device.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/render_error.h"
#include "platform/render/window_event.h"

namespace fs = std::filesystem;
using squadgun::Suspension;

namespace {

// Sixty of these steps make one second, which the frame counts in the tests rely on: 61 frames
// take a countdown from "3" to "2".
constexpr float kDt = 1.0f / 60.0f;

engine::WindowEvent event(engine::WindowEventType type) {
  engine::WindowEvent e;
  e.type = type;
  return e;
}

// The parameter picks the mode: false runs the game headless, true draws it offscreen. Every
// TEST_P here runs once in each.
class SuspensionTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's store.
    dir_ = fs::temp_directory_path() / ("squadgun suspension " + std::to_string(getpid()));
    fs::create_directories(dir_);
    squadgun::Options options;
    options.assetDir = SQUADGUN_ASSET_DIR;
    options.seed = 7;
    options.headless = !GetParam();
    options.offscreen = GetParam();
    options.prefsPath = (dir_ / "prefs.sqlite3").string();
    // Offscreen drawing can fail where no renderer is available, so that case skips the test
    // instead of failing it. TearDown still runs then, with a null runtime_, which reset()
    // accepts.
    try {
      runtime_ = std::make_unique<squadgun::GameRuntime>(options);
    } catch (const engine::RenderError& e) {
      GTEST_SKIP() << e.what();
    }
    frames(5);
  }
  void TearDown() override {
    // The runtime goes first because its preference store lives in the directory removed next.
    runtime_.reset();
    fs::remove_all(dir_);
  }

  // Offscreen, only the last of the frames is drawn: the overlay is drawn in every state a test
  // looks at, without paying for each frame in between.
  void frames(int n) {
    // A call with n = 1 draws its only frame, so a loop over frames(1) draws every one.
    for (int i = 0; i < n; ++i) runtime_->frame(kDt, /*draw=*/i + 1 == n);
  }
  void inject(engine::WindowEventType type) { runtime_->handleWindowEvent(event(type)); }
  std::uint64_t frameCount() { return runtime_->world().time().frameCount(); }
  engine::AudioDevice& audio() { return *runtime_->world().service<engine::AudioDevice>(); }
  Suspension::State state() { return runtime_->suspension().state(); }
  game::PlayerController& squad() { return *game::PlayerController::Instance(); }
  float squadZ() { return squad().transform().position().z; }
  void startRun() {
    squad().GameRun = true;
    frames(2);
  }

  fs::path dir_;
  std::unique_ptr<squadgun::GameRuntime> runtime_;
};

TEST_P(SuspensionTest, HiddenStopsTheClockPausesTheSoundAndCheckpointsTheStore) {
  // The write has to be waiting in the WAL before the window is hidden. Otherwise the empty WAL
  // checked afterwards would prove nothing about the checkpoint.
  runtime_->prefs().setInt("_probe", 1);
  const fs::path wal = dir_ / "prefs.sqlite3-wal";
  ASSERT_GT(fs::file_size(wal), 0u) << "the write waits in the WAL";
  const std::uint64_t before = frameCount();
  inject(engine::WindowEventType::Hidden);
  frames(30);
  EXPECT_EQ(frameCount(), before);
  EXPECT_TRUE(audio().paused());
  EXPECT_EQ(fs::file_size(wal), 0u) << "checkpointed into the main file";
  EXPECT_TRUE(runtime_->suspended());

  inject(engine::WindowEventType::Shown);
  EXPECT_EQ(state(), Suspension::State::Running) << "no run: no countdown";
  EXPECT_FALSE(audio().paused());
  frames(3);
  // The counter goes on from where it stopped: three frames add three, and the 30 hidden ones are
  // not made up for.
  EXPECT_EQ(frameCount(), before + 3);
}

TEST_P(SuspensionTest, ARunResumesWhereItWasAfterACountdown) {
  startRun();
  const float z = squadZ();
  const double time = runtime_->world().time().time();
  inject(engine::WindowEventType::Hidden);
  // These 100 frames last about 1.67 seconds, yet the banner must still start at "3": time spent
  // hidden does not use up the countdown.
  frames(100);
  inject(engine::WindowEventType::Shown);
  EXPECT_EQ(state(), Suspension::State::CountingDown);
  EXPECT_EQ(runtime_->suspension().banner(), "3");
  // Sixty frames add up to about one second. The extra one carries the countdown past that second
  // whatever the float rounding.
  frames(61);
  EXPECT_EQ(runtime_->suspension().banner(), "2");
  EXPECT_TRUE(audio().paused()) << "the sound comes back with the run";
  EXPECT_FLOAT_EQ(squadZ(), z) << "frozen while counting";
  EXPECT_DOUBLE_EQ(runtime_->world().time().time(), time);
  // Counting starts at 61 because those frames already belong to this countdown. The limit of 400
  // ends the loop if the state never changes, and the check below then fails.
  int counted = 61;
  for (; state() == Suspension::State::CountingDown && counted < 400; ++counted) frames(1);
  EXPECT_NEAR(counted, Suspension::kCountdownSeconds * 60, 1);
  EXPECT_FALSE(audio().paused());
  EXPECT_FLOAT_EQ(runtime_->world().time().timeScale(), 1.0f);
  // The loop stops right after the frame that switched to Running, so the squad has moved by
  // exactly one step of playerSpeed * kDt.
  EXPECT_NEAR(squadZ() - z, squad().playerSpeed * kDt, 1e-4f) << "the last frame ran, and the gap did not count";
}

TEST_P(SuspensionTest, HiddenAgainDuringTheCountdownStartsItOver) {
  startRun();
  inject(engine::WindowEventType::Hidden);
  inject(engine::WindowEventType::Shown);
  // About 1.67 seconds of the countdown pass, so a countdown that merely went on would no longer
  // read "3" after the second Shown.
  frames(100);
  inject(engine::WindowEventType::Hidden);
  EXPECT_TRUE(runtime_->suspended());
  inject(engine::WindowEventType::Shown);
  EXPECT_EQ(runtime_->suspension().banner(), "3");
  // The two spare frames absorb rounding in the sum of the steps.
  frames(int(Suspension::kCountdownSeconds * 60) + 2);
  EXPECT_EQ(state(), Suspension::State::Running);
  // The second Hidden arrives while the game is still stopped. A scale recorded anew at that
  // moment would be the stopped one, and the run would never move again.
  EXPECT_FLOAT_EQ(runtime_->world().time().timeScale(), 1.0f) << "the scale before the first pause";
}

TEST_P(SuspensionTest, AGamepadUnpluggedMidRunPausesUntilThePlayerActs) {
  inject(engine::WindowEventType::GamepadRemoved);
  EXPECT_EQ(state(), Suspension::State::Running) << "no run to pause";

  startRun();
  const std::uint64_t before = frameCount();
  // No Hidden is involved here, so no Shown will come to end the pause; it lasts until a key is
  // pressed or a gamepad is added.
  inject(engine::WindowEventType::GamepadRemoved);
  EXPECT_EQ(state(), Suspension::State::WaitingForPlayer);
  EXPECT_EQ(runtime_->suspension().banner(), "PAUSED");
  frames(20);
  EXPECT_EQ(frameCount(), before);
  EXPECT_TRUE(audio().paused());
  engine::WindowEvent key = event(engine::WindowEventType::KeyDown);
  key.key = "Space";
  runtime_->handleWindowEvent(key);
  EXPECT_EQ(state(), Suspension::State::CountingDown);
  inject(engine::WindowEventType::GamepadRemoved);
  EXPECT_EQ(state(), Suspension::State::WaitingForPlayer) << "lost again while counting";
  // Plugging a gamepad back in counts as acting too, and the countdown begins again from the top.
  inject(engine::WindowEventType::GamepadAdded);
  EXPECT_EQ(runtime_->suspension().banner(), "3");
  frames(int(Suspension::kCountdownSeconds * 60) + 2);
  EXPECT_EQ(state(), Suspension::State::Running);
  EXPECT_FALSE(audio().paused());
  EXPECT_FLOAT_EQ(runtime_->world().time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Modes, SuspensionTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Offscreen" : "Headless"; });

}  // namespace
