#pragma once
// Road: on a road piece, paints its two lanes and its sides with the road colours of the stored
// environment index on the first frame.
#include <vector>

#include "game/level/road_info.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class MeshRenderer;
}  // namespace engine

namespace game {

class Road : public engine::Component {
 public:
  static constexpr const char* TypeName = "Road";
  static void Reflect(engine::TypeBuilder<Road>& t);

  void Start() override;

  void Setup(RoadInfo info);

  engine::Ref<engine::MeshRenderer> laneLeft;
  engine::Ref<engine::MeshRenderer> laneRight;
  std::vector<engine::Ref<engine::MeshRenderer>> roadSide;
};

}  // namespace game
