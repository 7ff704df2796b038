#pragma once
// EnvironmentInfo: the look of one environment index: which scenery to show, the sky, the fog
// colour and the colour painted on the scenery ("materials" are flat colours in this engine).
#include <glm/vec4.hpp>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

enum class EnvironmentType : int { None = 0, Mountain = 1, City = 2, Ocean = 3 };

// The sky "material": a gradient from straight up through the horizon to straight down.
struct SkyMaterial {
  static constexpr const char* TypeName = "SkyMaterial";
  static void Reflect(engine::TypeBuilder<SkyMaterial>& t);

  glm::vec4 top{0.33f, 0.62f, 0.95f, 1.0f};
  glm::vec4 horizon{0.78f, 0.90f, 1.0f, 1.0f};
  glm::vec4 bottom{0.55f, 0.72f, 0.90f, 1.0f};
};

struct EnvironmentInfo {
  static constexpr const char* TypeName = "EnvironmentInfo";
  static void Reflect(engine::TypeBuilder<EnvironmentInfo>& t);

  EnvironmentType environmentType = EnvironmentType::None;
  SkyMaterial skyboxMaterial;
  glm::vec4 fogColor{1.0f};
  glm::vec4 environmentMaterial{1.0f};
};

}  // namespace game
