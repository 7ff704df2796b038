// A sound description file's text, read and synthesised as at start-up.
#include <filesystem>

#include "platform/audio/sound_library.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::SoundLibrary::parse(fuzz::text(data, size), "sounds.json",
                                std::filesystem::path(SQUADGUN_ASSET_DIR) / "sounds");
  } catch (const engine::SoundDataError&) {
  }
  return 0;
}
