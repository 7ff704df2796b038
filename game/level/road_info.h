#pragma once
// RoadInfo: the road colours of one environment index (the "materials" of a road piece's lanes,
// base and sides are flat colours in this engine).
#include <glm/vec4.hpp>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

struct RoadInfo {
  static constexpr const char* TypeName = "RoadInfo";
  static void Reflect(engine::TypeBuilder<RoadInfo>& t);

  glm::vec4 laneRight{1.0f};
  glm::vec4 laneLeft{1.0f};
  glm::vec4 roadBase{1.0f};
  glm::vec4 roadSide{1.0f};
};

}  // namespace game
