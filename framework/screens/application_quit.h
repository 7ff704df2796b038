#pragma once
// ApplicationQuit: the application's way out, provided by the app as a world service
// (world.provide<Quorvane::ApplicationQuit>(&quit)); the back key on the home screen uses it.
#include <functional>

namespace Quorvane {

struct ApplicationQuit {
  std::function<void()> quit;
};

}  // namespace Quorvane
