#pragma once
// What a bonus road asks of the obstacle it builds from its wall template (WallObstacle, which
// sits above game/level): a resistance scaled by the road's multiplier.
namespace game {

class BonusRoadObstacle {
 public:
  // Resistance = stored wall resistance × `multiplier`.
  virtual void SetResistance(int multiplier) = 0;

 protected:
  ~BonusRoadObstacle() = default;
};

}  // namespace game
