#pragma once
// Where the game keeps what is not progress: logs and crash reports.
#include <filesystem>

namespace engine {

// $XDG_STATE_HOME/squadgun when that is an absolute path (relative ones are ignored, as the XDG
// base directory rules say), else ~/.local/state/squadgun; empty when neither HOME nor
// XDG_STATE_HOME is set.
std::filesystem::path defaultStateDir();

}  // namespace engine
