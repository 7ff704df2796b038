/*
 * Checks that a heavy pulse reaches a connected game controller and reports which path it took. A
 * virtual SDL controller stands in for hardware: SDL calls its rumble callback, which writes the
 * strengths into a log that the test reads back.
 */
#include "platform/haptics/haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Haptics, NoControllerMeansNoPulse) {
  Haptics haptics;
  EXPECT_EQ(haptics.pulseHeavy(), HapticPath::None);
  EXPECT_EQ(haptics.pulseHeavy(), HapticPath::None);
}

struct RumbleLog {
  int calls = 0;
  Uint16 low = 0;
  Uint16 high = 0;
};

// SDL hands back the userdata pointer given in the description, here the log. Returning 0 tells
// SDL that the rumble succeeded.
int SDLCALL recordRumble(void* userdata, Uint16 low, Uint16 high) {
  auto* log = static_cast<RumbleLog*>(userdata);
  ++log->calls;
  log->low = low;
  log->high = high;
  return 0;
}

// A software game controller that records the rumbles it is asked for.
class VirtualController {
 public:
  // The log is held by address, so it must outlive the controller.
  explicit VirtualController(RumbleLog& log) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = &log;
    desc.Rumble = &recordRumble;
    // A negative index means the attach failed; the destructor then has nothing to detach.
    index_ = SDL_JoystickAttachVirtualEx(&desc);
  }
  ~VirtualController() {
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }
  bool attached() const { return index_ >= 0; }

 private:
  int index_ = -1;
};

TEST(Haptics, PulseRumblesEveryConnectedController) {
  Haptics haptics;  // before the controller is attached: it must be found on the pulse
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) GTEST_SKIP() << "no game controller support here";
  RumbleLog log;
  {
    VirtualController controller(log);
    ASSERT_TRUE(controller.attached()) << SDL_GetError();
    EXPECT_EQ(haptics.pulseHeavy(), HapticPath::Rumble);
    EXPECT_EQ(log.calls, 1);
    // Both motors are driven at the full 16-bit strength.
    EXPECT_EQ(log.low, 0xFFFF);
    EXPECT_EQ(log.high, 0xFFFF);
  }
  EXPECT_EQ(haptics.pulseHeavy(), HapticPath::None) << "a detached controller still took the pulse";
}

}  // namespace
}  // namespace engine
