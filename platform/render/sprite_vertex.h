#pragma once
// The vertex of everything drawn as flat textured triangles: UI quads, UI text and 3D labels.
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class SpriteMode : std::uint8_t { Image = 0, DistanceField = 1 };

struct SpriteVertex {
  glm::vec3 position{0.0f};  // screen pixels (z = 0) for UI, world units for labels
  glm::vec2 uv{0.0f};
  std::uint32_t color = 0xffffffffu;  // RGBA8, straight alpha
  std::uint32_t outlineColor = 0;     // RGBA8, distance-field text only
  float mode = 0.0f;                  // a SpriteMode
  float outlineWidth = 0.0f;          // in distance-field units (0.5 is the whole spread)
};

}  // namespace engine
