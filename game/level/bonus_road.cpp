/*
 * Fills in one road section from its catalogue entry, then builds the obstacle that entry asks
 * for. Setup copies the multiplier into the component first, because the block choice and the
 * later pay-out in ActivateBonus read it from there. Surface, label, templates and parent are
 * optional references: a missing one drops the part that needs it and the rest still runs.
 */
#include "game/level/bonus_road.h"

#include "game/level/bonus_layout.h"
#include "game/level/bonus_road_info.h"
#include "game/level/color_flash.h"
#include "game/level/bonus_road_obstacle.h"
#include "game/state/run.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/scene/label3d.h"
#include "platform/scene/mesh_renderer.h"

namespace game {

namespace {

constexpr float kWallZ = 2.0f;
constexpr float kBlockZ = 3.0f;
// Local x of the three blocks, spaced 4.5 apart and centred on the obstacle parent.
constexpr float kBlockXs[] = {4.5f, 0.0f, -4.5f};

}  // namespace

void BonusRoad::Reflect(engine::TypeBuilder<BonusRoad>& t) {
  t.field("breakableTemplate", &BonusRoad::breakableTemplate)
      .field("wallTemplate", &BonusRoad::wallTemplate)
      .field("lane", &BonusRoad::lane)
      .field("obstacleParent", &BonusRoad::obstacleParent)
      .field("textMultiplier", &BonusRoad::textMultiplier)
      .field("multiplier", &BonusRoad::multiplier)
      .field("breakableIndex", &BonusRoad::breakableIndex)
      .method("Setup", &BonusRoad::Setup)
      .method("ActivateBonus", &BonusRoad::ActivateBonus);
}

void BonusRoad::Setup(const BonusRoadInfo& info) {
  gameObject().setName(info.RoadName());
  multiplier = info.Multiplier();
  if (auto* surface = lane ? lane->GetComponent<engine::MeshRenderer>() : nullptr) surface->setColor(info.Color());
  if (textMultiplier) textMultiplier->setText(bonus::MultiplierText(multiplier));
  // Must follow the multiplier and precede BuildBlocks, which indexes the template list with the
  // result; 45 gives 1, while 20 keeps the index the component already has.
  breakableIndex = bonus::BreakableIndexFor(multiplier, breakableIndex);
  switch (info.GetObstacleType()) {
    case ObstacleType::Wall: BuildWall(info.WallResistanceMultiplier()); break;
    case ObstacleType::Breakable: BuildBlocks(); break;
    case ObstacleType::None: break;
  }
}

void BonusRoad::BuildWall(int wallResistanceMultiplier) {
  if (!wallTemplate || !obstacleParent) return;
  engine::GameObject* wall = world().Instantiate(*wallTemplate, obstacleParent.get());
  const glm::vec3 at = wall->transform().localPosition();
  // The wall keeps the x and y it was instantiated with; z alone is replaced.
  wall->transform().setLocalPosition({at.x, at.y, kWallZ});
  if (auto* obstacle = wall->GetComponent<BonusRoadObstacle>()) obstacle->SetResistance(wallResistanceMultiplier);
}

void BonusRoad::BuildBlocks() {
  // BreakableIndexFor does not know how long the list is, so the index is checked here: a
  // multiplier of 60 gives 2, and with two templates the road stays without blocks.
  if (!obstacleParent || breakableIndex < 0 || breakableIndex >= int(breakableTemplate.size())) return;
  const engine::Ref<engine::GameObject>& blockTemplate = breakableTemplate[breakableIndex];
  if (!blockTemplate) return;
  for (float x : kBlockXs) {
    engine::GameObject* block = world().Instantiate(*blockTemplate, obstacleParent.get());
    const glm::vec3 at = block->transform().localPosition();
    block->transform().setLocalPosition({x, at.y, kBlockZ});
  }
}

void BonusRoad::ActivateBonus() {
  // Tenths are passed on unchanged, so an x4.5 road hands over 45.
  run::SetEarnedCoin(multiplier);
  if (auto* surface = lane ? lane->GetComponent<engine::MeshRenderer>() : nullptr) FlashToWhite(world(), *surface);
}

}  // namespace game
