#include "game/level/piece_catalog.h"

#include "game/level/catalogue_reading.h"
#include "game/level/platform.h"
#include "game/level/road.h"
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

void CheckPieces(const PieceList& list, const char* key, PieceRule rule, engine::ValueContext& ctx, const std::string& path) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string entry = catalogue::Child(catalogue::Child(path, key), std::to_string(i));
    const engine::GameObject* piece = list[i].get();
    if (!piece) catalogue::Fail(ctx, entry, "expected a piece template, got null");
    if (rule.needsLength) {
      const Platform* platform = piece->GetComponent<Platform>();
      if (!platform || platform->finishZPos <= 0.0f)
        catalogue::Fail(ctx, entry, "a preset level carries a Platform with its finishZPos (above 0)");
    }
    if (rule.needsRoad && !piece->GetComponentInChildren<Road>(true))
      catalogue::Fail(ctx, entry, "a road piece carries a Road to paint its lanes");
    if (rule.needsFinish && !HasTagBelow(*piece, "Finish")) catalogue::Fail(ctx, entry, "the piece has no finish line (tag \"Finish\")");
    if (rule.needsBoss && !HasTagBelow(*piece, "BossEnemy")) catalogue::Fail(ctx, entry, "a boss piece has no boss (tag \"BossEnemy\")");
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
  RequireList(j, "presetPlatforms", 0, ctx, path);
  for (const char* needed : {"startPlatforms", "levelPlatforms", "endPlatforms", "bossPlatforms"}) RequireList(j, needed, 1, ctx, path);
  for (const char* key : {"presetPlatforms", "startPlatforms", "levelPlatforms", "endPlatforms", "bossPlatforms"})
    RequireTemplates(j, key, ctx, path);
  game::PieceCatalog read;
  ReadFields(read, j, ctx, path);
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
