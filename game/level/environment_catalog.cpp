/*
 * Reads, checks, writes and copies the catalogue of environment looks. The JSON is tested for both
 * lists, their lengths and the keys of their entries before the fields are read; the environment
 * types are tested afterwards, on the read values. The checked result replaces the target in the
 * last step, so a failed read leaves the old catalogue whole.
 */
#include "game/level/environment_catalog.h"

#include "game/level/catalogue_reading.h"

namespace game {

void EnvironmentCatalog::Reflect(engine::TypeBuilder<EnvironmentCatalog>& t) {
  t.field("environmentInfos", &EnvironmentCatalog::environmentInfos).field("roadInfos", &EnvironmentCatalog::roadInfos);
}

}  // namespace game

namespace engine {

Json Codec<game::EnvironmentCatalog>::toJson(const game::EnvironmentCatalog& v) { return game::catalogue::FieldsToJson(v); }

void Codec<game::EnvironmentCatalog>::fromJson(game::EnvironmentCatalog& v, const Json& j, ValueContext& ctx,
                                              const std::string& path) {
  using namespace game::catalogue;
  // Both lists share this minimum, so indices 0 to 3 exist in each; longer lists are accepted.
  constexpr std::size_t kCount = game::EnvironmentCatalog::kEnvironmentCount;
  RequireEntries(j, ctx, path, {"environmentInfos", "roadInfos"});
  RequireList(j, "environmentInfos", kCount, ctx, path);
  RequireList(j, "roadInfos", kCount, ctx, path);
  // The members have defaults, a white fog colour for one, so a forgotten key would otherwise pass
  // unnoticed.
  RequireEntriesOfEach(j, "environmentInfos", ctx, path, {"environmentType", "skyboxMaterial", "fogColor", "environmentMaterial"});
  RequireEntriesOfEach(j, "roadInfos", ctx, path, {"laneRight", "laneLeft", "roadBase", "roadSide"});
  game::EnvironmentCatalog read;
  ReadFields(read, j, ctx, path);
  for (std::size_t i = 0; i < read.environmentInfos.size(); ++i) {
    const int type = int(read.environmentInfos[i].environmentType);
    // Accepts 0 to 3; a type of 4 in the second entry fails at
    // ".../environmentInfos/1/environmentType".
    if (type < int(game::EnvironmentType::None) || type > int(game::EnvironmentType::Ocean))
      Fail(ctx, Child(Child(Child(path, "environmentInfos"), std::to_string(i)), "environmentType"),
           "unknown environment type " + std::to_string(type));
  }
  v = std::move(read);
}

void Codec<game::EnvironmentCatalog>::copy(game::EnvironmentCatalog& dst, const game::EnvironmentCatalog& src,
                                          const CloneMap& map) {
  game::catalogue::CopyFields(dst, src, map);
}

}  // namespace engine
