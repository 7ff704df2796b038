#pragma once
// Where the game finds its data when the command line does not say.
#include <filesystem>

namespace squadgun {

// An installed game keeps its data at <prefix>/share/squadgun/assets beside <prefix>/bin/squadgun,
// so the installed tree works wherever it is moved; a game run from its build tree uses the source
// tree's assets. The first of these that holds the scene list wins.
std::filesystem::path defaultAssetDir();

}  // namespace squadgun
