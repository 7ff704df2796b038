#pragma once
// BonusRoadInfo: one section of the final platform (a bonus road or a bonus lane) as the section
// catalogue describes it, plus the colour and wall factor the platform assigns when it builds.
#include <string>

#include <glm/vec4.hpp>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

enum class ObstacleType : int { None = 0, Breakable = 1, Wall = 2 };

struct BonusRoadInfo {
  static constexpr const char* TypeName = "BonusRoadInfo";
  static void Reflect(engine::TypeBuilder<BonusRoadInfo>& t);

  const std::string& RoadName() const { return roadName; }
  int Multiplier() const { return multiplier; }
  ObstacleType GetObstacleType() const { return obstacleType; }
  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 c) { color_ = c; }
  int WallResistanceMultiplier() const { return wallResistanceMultiplier_; }
  void SetWallResistanceMultiplier(int m) { wallResistanceMultiplier_ = m; }

  std::string roadName;
  int multiplier = 10;  // tenths: 12 is x1.2
  ObstacleType obstacleType = ObstacleType::None;

 private:
  glm::vec4 color_{1.0f};
  int wallResistanceMultiplier_ = 1;
};

}  // namespace game
