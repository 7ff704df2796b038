#pragma once
// Small value types shared by the renderer's API: colours and the ids of meshes, textures and
// render targets. An id of 0 is "none".
#include <cstdint>

#include <glm/vec4.hpp>

namespace engine {

// Linear RGBA in [0, 1]; alpha 1 is opaque.
using Color = glm::vec4;

// One pixel as read back from a rendered frame.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

struct MeshId {
  std::uint32_t value = 0;
  constexpr bool isNone() const { return value == 0; }
  friend constexpr bool operator==(MeshId, MeshId) = default;
};

struct TextureId {
  std::uint32_t value = 0;
  constexpr bool isNone() const { return value == 0; }
  friend constexpr bool operator==(TextureId, TextureId) = default;
};

struct RenderTargetId {
  std::uint32_t value = 0;
  constexpr bool isNone() const { return value == 0; }
  friend constexpr bool operator==(RenderTargetId, RenderTargetId) = default;
};

// Packs a colour into RGBA8 (red in the lowest byte), clamping each channel.
std::uint32_t packRgba8(const Color& color);

}  // namespace engine
