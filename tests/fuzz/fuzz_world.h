#pragma once
// What the loader fuzz targets share: every component type registered once, and a fresh world on
// the game's own asset folder for each input, so templates an input names are the real ones.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/world.h"

namespace fuzz {

// A new world on the game's assets (types registered on the first call).
std::unique_ptr<engine::World> freshWorld();
// The input as text.
inline std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
