/*
 * Works out the state folder's path from the environment alone, without touching the disk, so the
 * folder may not exist yet.
 */
#include "platform/diagnostics/state_dir.h"

#include <cstdlib>

namespace engine {

std::filesystem::path defaultStateDir() {
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "squadgun";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "state" / "squadgun";
  return {};
}

}  // namespace engine
