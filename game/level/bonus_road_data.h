#pragma once
// BonusRoadData: the final platform's section catalogue (a data asset). Reading it checks what a
// level needs: every entry present, at least 20 road sections, 6 lane colours and one lane. The
// lane colours of the colour-blind-safe palette ("safeLaneColors", at least 6 when given) alternate
// blue and orange; without them that palette uses the standard colours.
#include <vector>

#include <glm/vec4.hpp>

#include "game/level/bonus_road_info.h"
#include "platform/core/reflect/codec.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

struct BonusRoadData {
  static constexpr const char* TypeName = "BonusRoadData";
  static void Reflect(engine::TypeBuilder<BonusRoadData>& t);

  static constexpr int kMinRoadSections = 20;
  static constexpr int kMinLaneColors = 6;

  const std::vector<glm::vec4>& LaneColors() const { return laneColors; }
  // The lane colours of the player's palette (Accessibility).
  const std::vector<glm::vec4>& PaletteLaneColors() const;
  std::vector<BonusRoadInfo>& BonusRoadInfos() { return bonusRoadInfos; }
  std::vector<BonusRoadInfo>& BonusLaneInfos() { return bonusLaneInfos; }
  const std::vector<BonusRoadInfo>& BonusRoadInfos() const { return bonusRoadInfos; }
  const std::vector<BonusRoadInfo>& BonusLaneInfos() const { return bonusLaneInfos; }

  std::vector<glm::vec4> laneColors;
  std::vector<glm::vec4> safeLaneColors;
  std::vector<BonusRoadInfo> bonusRoadInfos;
  std::vector<BonusRoadInfo> bonusLaneInfos;
};

}  // namespace game

namespace engine {
template <>
struct Codec<game::BonusRoadData> {
  static Json toJson(const game::BonusRoadData& v);
  static void fromJson(game::BonusRoadData& v, const Json& j, ValueContext& ctx, const std::string& path);
  static void copy(game::BonusRoadData& dst, const game::BonusRoadData& src, const CloneMap& map);
};
}  // namespace engine
