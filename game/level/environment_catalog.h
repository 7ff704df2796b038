#pragma once
// EnvironmentCatalog: the looks of the four environment indices (a data asset): one
// EnvironmentInfo and one RoadInfo per index 0 to 3. Reading it checks every entry is complete.
#include <vector>

#include "game/level/environment_info.h"
#include "game/level/road_info.h"
#include "platform/core/reflect/codec.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

struct EnvironmentCatalog {
  static constexpr const char* TypeName = "EnvironmentCatalog";
  static void Reflect(engine::TypeBuilder<EnvironmentCatalog>& t);

  static constexpr int kEnvironmentCount = 4;

  std::vector<EnvironmentInfo> environmentInfos;
  std::vector<RoadInfo> roadInfos;
};

}  // namespace game

namespace engine {
template <>
struct Codec<game::EnvironmentCatalog> {
  static Json toJson(const game::EnvironmentCatalog& v);
  static void fromJson(game::EnvironmentCatalog& v, const Json& j, ValueContext& ctx, const std::string& path);
  static void copy(game::EnvironmentCatalog& dst, const game::EnvironmentCatalog& src, const CloneMap& map);
};
}  // namespace engine
