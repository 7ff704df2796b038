/*
 * Reads a PieceCatalog from JSON in two stages. The shape of the five lists and their template
 * references are checked at once, while the contents of a template are checked by a callback that
 * CheckPieces leaves with the asset library, to run when that template is built. A broken piece is
 * therefore reported as a DataError naming its list entry, possibly long after the catalogue was
 * read.
 */
#include "game/level/piece_catalog.h"

#include "game/level/catalogue_reading.h"
#include "game/level/platform.h"
#include "game/level/road.h"
#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/game_object.h"

namespace game {

void PieceCatalog::Reflect(engine::TypeBuilder<PieceCatalog>& t) {
  t.field("presetPlatforms", &PieceCatalog::presetPlatforms)
      .field("startPlatforms", &PieceCatalog::startPlatforms)
      .field("levelPlatforms", &PieceCatalog::levelPlatforms)
      .field("endPlatforms", &PieceCatalog::endPlatforms)
      .field("bossPlatforms", &PieceCatalog::bossPlatforms);
}

namespace {

// Depth-first search that counts the object itself and stops at the first match.
bool HasTagBelow(const engine::GameObject& object, std::string_view tag) {
  if (object.CompareTag(tag)) return true;
  for (const engine::Transform* child : object.transform().children())
    if (HasTagBelow(child->gameObject(), tag)) return true;
  return false;
}

// What each kind of piece must hold for the level to work.
struct PieceRule {
  bool needsRoad = false;
  bool needsFinish = false;
  bool needsBoss = false;
  bool needsLength = false;
};

// A piece's template is built when a level first takes it; what the piece must hold is checked
// then (and by the validator, which builds every template).
void CheckPieces(const PieceList& list, const char* key, PieceRule rule, engine::ValueContext& ctx, const std::string& path) {
  const std::string source = ctx.source();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string entry = catalogue::Child(catalogue::Child(path, key), std::to_string(i));
    if (list[i].id().isNone()) catalogue::Fail(ctx, entry, "expected a piece template, got null");
    const std::string where = (source.empty() ? "" : source + ": ") + entry + ": ";
    // The callback outlives this call, so it copies the rule and the finished message prefix and
    // keeps no reference to ctx or path.
    ctx.assets().checkWhenBuilt(list[i], [rule, where](const engine::GameObject& piece) {
      const auto fail = [&](const char* problem) { throw engine::DataError(where + problem); };
      if (rule.needsLength) {
        // PlatformManager reads finishZPos from the preset's own Platform without a null check,
        // and a length of 0 would put the final platform over the level's start.
        const Platform* platform = piece.GetComponent<Platform>();
        if (!platform || platform->finishZPos <= 0.0f) fail("a preset level carries a Platform with its finishZPos (above 0)");
      }
      if (rule.needsRoad && !piece.GetComponentInChildren<Road>(true)) fail("a road piece carries a Road to paint its lanes");
      if (rule.needsFinish && !HasTagBelow(piece, "Finish")) fail("the piece has no finish line (tag \"Finish\")");
      if (rule.needsBoss && !HasTagBelow(piece, "BossEnemy")) fail("a boss piece has no boss (tag \"BossEnemy\")");
    });
  }
}

}  // namespace

}  // namespace game

namespace engine {

Json Codec<game::PieceCatalog>::toJson(const game::PieceCatalog& v) { return game::catalogue::FieldsToJson(v); }

void Codec<game::PieceCatalog>::fromJson(game::PieceCatalog& v, const Json& j, ValueContext& ctx, const std::string& path) {
  using namespace game::catalogue;
  using game::CheckPieces;
  RequireEntries(j, ctx, path, {"presetPlatforms", "startPlatforms", "levelPlatforms", "endPlatforms", "bossPlatforms"});
  // Presets may be an empty list, since a level without one is generated; the other four are drawn
  // from by index and need an entry.
  RequireList(j, "presetPlatforms", 0, ctx, path);
  for (const char* needed : {"startPlatforms", "levelPlatforms", "endPlatforms", "bossPlatforms"}) RequireList(j, needed, 1, ctx, path);
  for (const char* key : {"presetPlatforms", "startPlatforms", "levelPlatforms", "endPlatforms", "bossPlatforms"})
    RequireTemplates(j, key, ctx, path);
  // Reading goes into a local, so an exception from a check leaves v as it was.
  game::PieceCatalog read;
  ReadFields(read, j, ctx, path);
  // A preset is a whole level, so it alone is held to road, finish line and length together.
  CheckPieces(read.presetPlatforms, "presetPlatforms", {.needsRoad = true, .needsFinish = true, .needsLength = true}, ctx, path);
  CheckPieces(read.startPlatforms, "startPlatforms", {.needsRoad = true}, ctx, path);
  CheckPieces(read.levelPlatforms, "levelPlatforms", {.needsRoad = true}, ctx, path);
  CheckPieces(read.endPlatforms, "endPlatforms", {.needsRoad = true, .needsFinish = true}, ctx, path);
  CheckPieces(read.bossPlatforms, "bossPlatforms", {.needsRoad = true, .needsFinish = true, .needsBoss = true}, ctx, path);
  v = std::move(read);
}

void Codec<game::PieceCatalog>::copy(game::PieceCatalog& dst, const game::PieceCatalog& src, const CloneMap& map) {
  game::catalogue::CopyFields(dst, src, map);
}

}  // namespace engine
