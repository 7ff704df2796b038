/*
 * Reads, checks, writes and copies the section catalogue, and picks the lane colours for the
 * player's palette. Reading goes from shape to content: the raw JSON is tested for keys, list
 * lengths and entry keys, then the fields are read, then CheckSections tests the values. The order
 * matters, since the list checks look their key up without testing that it is there.
 */
#include "game/level/bonus_road_data.h"

#include "game/level/catalogue_reading.h"
#include "game/state/accessibility.h"

namespace game {

void BonusRoadData::Reflect(engine::TypeBuilder<BonusRoadData>& t) {
  t.field("laneColors", &BonusRoadData::laneColors)
      .field("safeLaneColors", &BonusRoadData::safeLaneColors)
      .field("bonusRoadInfos", &BonusRoadData::bonusRoadInfos)
      .field("bonusLaneInfos", &BonusRoadData::bonusLaneInfos)
      .property("LaneColors", &BonusRoadData::LaneColors);
}

const std::vector<glm::vec4>& BonusRoadData::PaletteLaneColors() const {
  // An empty safe list falls back to the standard colours, so a catalogue without one still yields
  // colours to index.
  const bool safe = Accessibility::Palette() == ColorPalette::ColorBlindSafe && !safeLaneColors.empty();
  return safe ? safeLaneColors : laneColors;
}

namespace {

void CheckSections(const std::vector<BonusRoadInfo>& sections, const char* key, engine::ValueContext& ctx,
                   const std::string& path) {
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const std::string entry = catalogue::Child(catalogue::Child(path, key), std::to_string(i));
    if (sections[i].multiplier <= 0) catalogue::Fail(ctx, catalogue::Child(entry, "multiplier"), "a multiplier is 1 or more (tenths)");
    // The enum's underlying type is int, so a number outside its three values, such as 3, can be
    // held in it and has to be caught here.
    const int type = int(sections[i].obstacleType);
    if (type < int(ObstacleType::None) || type > int(ObstacleType::Wall))
      catalogue::Fail(ctx, catalogue::Child(entry, "obstacleType"), "unknown obstacle type " + std::to_string(type));
  }
}

}  // namespace

}  // namespace game

namespace engine {

Json Codec<game::BonusRoadData>::toJson(const game::BonusRoadData& v) { return game::catalogue::FieldsToJson(v); }

void Codec<game::BonusRoadData>::fromJson(game::BonusRoadData& v, const Json& j, ValueContext& ctx, const std::string& path) {
  using namespace game::catalogue;
  RequireEntries(j, ctx, path, {"laneColors", "bonusRoadInfos", "bonusLaneInfos"});
  RequireList(j, "laneColors", game::BonusRoadData::kMinLaneColors, ctx, path);
  // The key is optional: the length is checked when it is present, and the list stays empty
  // otherwise.
  if (j.contains("safeLaneColors")) RequireList(j, "safeLaneColors", game::BonusRoadData::kMinLaneColors, ctx, path);
  RequireList(j, "bonusRoadInfos", game::BonusRoadData::kMinRoadSections, ctx, path);
  RequireList(j, "bonusLaneInfos", 1, ctx, path);
  RequireEntriesOfEach(j, "bonusRoadInfos", ctx, path, {"roadName", "multiplier", "obstacleType"});
  // Lanes need no obstacleType; one that omits it keeps the default None, which CheckSections
  // accepts.
  RequireEntriesOfEach(j, "bonusLaneInfos", ctx, path, {"roadName", "multiplier"});
  // Filled aside and moved into `v` at the end, so a failure on the way leaves `v` as it was.
  game::BonusRoadData read;
  ReadFields(read, j, ctx, path);
  game::CheckSections(read.bonusRoadInfos, "bonusRoadInfos", ctx, path);
  game::CheckSections(read.bonusLaneInfos, "bonusLaneInfos", ctx, path);
  v = std::move(read);
}

void Codec<game::BonusRoadData>::copy(game::BonusRoadData& dst, const game::BonusRoadData& src, const CloneMap& map) {
  game::catalogue::CopyFields(dst, src, map);
}

}  // namespace engine
