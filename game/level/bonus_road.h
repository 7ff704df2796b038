#pragma once
// BonusRoad: one section of the bonus road: a coloured surface with its multiplier, empty or
// holding a wall or three blocks to shoot through. Reaching a standing obstacle on it pays the
// road's multiplier.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
class Label3D;
class MeshRenderer;
}  // namespace engine

namespace game {

struct BonusRoadInfo;

class BonusRoad : public engine::Component {
 public:
  static constexpr const char* TypeName = "BonusRoad";
  static void Reflect(engine::TypeBuilder<BonusRoad>& t);

  // Names, colours and labels the road and builds its wall or blocks.
  void Setup(const BonusRoadInfo& info);
  // Sets the earned coins from this road's multiplier and flashes its surface.
  void ActivateBonus();

  std::vector<engine::Ref<engine::GameObject>> breakableTemplate;  // low, middle, high multipliers
  engine::Ref<engine::GameObject> wallTemplate;
  engine::Ref<engine::GameObject> lane;
  engine::Ref<engine::Transform> obstacleParent;
  engine::Ref<engine::Label3D> textMultiplier;
  int multiplier = 10;
  int breakableIndex = 0;

 private:
  void BuildWall(int wallResistanceMultiplier);
  void BuildBlocks();
};

}  // namespace game
