/*
 * Builds the level once, in Start, by moving a running z: platformZPos grows with each piece laid
 * and ends as the road's length, from which the final platform is placed. Awake comes before that
 * and makes the effect pools, which the hit effects draw from later. A missing template or
 * catalogue is tolerated: the road or final platform is logged and left out, an effect does
 * nothing, and the list getters return an empty list. The bonus-lane calls are passed on to the
 * placed FinalPlatform.
 */
#include "game/level/platform_manager.h"

#include <algorithm>
#include <cstdint>

#include <spdlog/spdlog.h>

#include "framework/pool/object_pool.h"
#include "game/level/effect.h"
#include "game/level/environment_catalog.h"
#include "game/level/final_platform.h"
#include "game/level/level_layout.h"
#include "game/level/piece_catalog.h"
#include "game/level/platform.h"
#include "game/state/run.h"
#include "game/state/stored_range.h"
#include "platform/anim/particle_system.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace game {

namespace {

constexpr int kMostPooledEffects = 64;

// The getters return references, so the empty answer has to be a static that outlives the call.
const PieceList& NoPieces() {
  static const PieceList kNone;
  return kNone;
}

// 0 stands for a missing object as well as for no distance.
float DistanceBetween(const engine::GameObject* a, glm::vec3 b) {
  return a ? glm::distance(a->transform().position(), b) : 0.0f;
}

}  // namespace

void PlatformManager::Reflect(engine::TypeBuilder<PlatformManager>& t) {
  t.field("testLevel", &PlatformManager::testLevel)
      .field("levelToTest", &PlatformManager::levelToTest)
      .field("targetLayer", &PlatformManager::targetLayer)
      .field("environments", &PlatformManager::environments)
      .field("pieces", &PlatformManager::pieces)
      .field("finalPlatform", &PlatformManager::finalPlatform)
      .field("stickmanTemplate", &PlatformManager::stickmanTemplate)
      .field("bloodEffect", &PlatformManager::bloodEffect)
      .field("breakableEffect", &PlatformManager::breakableEffect)
      .field("debrisEffect", &PlatformManager::debrisEffect)
      .field("effectPoolSize", &PlatformManager::effectPoolSize)
      .field("confetti", &PlatformManager::confetti)
      .property("roadInfos", &PlatformManager::RoadInfos)
      .property("presetPlatforms", &PlatformManager::PresetPlatforms)
      .property("startPlatforms", &PlatformManager::StartPlatforms)
      .property("endPlatforms", &PlatformManager::EndPlatforms)
      .property("bossPlatforms", &PlatformManager::BossPlatforms)
      .property("levelPlatforms", &PlatformManager::LevelPlatforms)
      .state("m_FinalPlatform", &PlatformManager::m_FinalPlatform)
      .state("platformZPos", &PlatformManager::platformZPos)
      .property("GetTargetLayer", &PlatformManager::GetTargetLayer)
      .property("GetStickmanTemplate", &PlatformManager::StickmanTemplateRef)
      .property("ActiveLevel", &PlatformManager::ActiveLevel)
      .method("GetCurrentRoadInfo", &PlatformManager::GetCurrentRoadInfo)
      .method("ShowBloodEffect", &PlatformManager::ShowBloodEffect)
      .method("ShowBreakableEffect", &PlatformManager::ShowBreakableEffect)
      .method("ShowDebrisEffect", &PlatformManager::ShowDebrisEffect)
      .method("ShowConfettiEffect", &PlatformManager::ShowConfettiEffect)
      .method("GetTreasureDistance", &PlatformManager::GetTreasureDistance)
      .method("GetFinishDistance", &PlatformManager::GetFinishDistance)
      .method("ShowBonusLane", &PlatformManager::ShowBonusLane)
      .method("ActivateBonusLane", &PlatformManager::ActivateBonusLane);
}

// Defined here, where ObjectPool is complete: the header just forward-declares it, and destroying
// the unique_ptr pools needs its full type.
PlatformManager::PlatformManager() = default;
PlatformManager::~PlatformManager() = default;

void PlatformManager::Awake() {
  SingletonComponent::Awake();
  EnrolRunLevel(*this, *this);
  // The size must be settled before the pools below read it: 0 becomes 1 and 100 becomes 64.
  if (effectPoolSize < 1 || effectPoolSize > kMostPooledEffects) {
    const int used = std::clamp(effectPoolSize, 1, kMostPooledEffects);
    spdlog::warn("[PlatformManager] effectPoolSize {} is outside 1..{}; using {}", effectPoolSize, kMostPooledEffects, used);
    effectPoolSize = used;
  }
  bloodEffectPool = MakeEffectPool(bloodEffect, "blood_fx_pool");
  breakableEffectPool = MakeEffectPool(breakableEffect, "breakable_fx_pool");
  debrisEffectPool = MakeEffectPool(debrisEffect, "debris_fx_pool");
}

std::unique_ptr<Quorvane::ObjectPool> PlatformManager::MakeEffectPool(const engine::Ref<engine::GameObject>& effect,
                                                                     std::string name) {
  // No effect template gives a null pool, which ShowEffect takes as nothing to show.
  if (!effect) return nullptr;
  engine::Transform& container = Quorvane::ObjectPool::CreatePoolContainer(transform(), std::move(name));
  return std::make_unique<Quorvane::ObjectPool>(*effect, effectPoolSize, container);
}

void PlatformManager::Start() { BuildLevel(); }

int PlatformManager::ActiveLevel() const {
  return testLevel ? stored::IntoRange("test level", levelToTest, 0, INT32_MAX) : run::Level();
}

void PlatformManager::BuildLevel() {
  if (!pieces) {
    spdlog::error("[PlatformManager] No piece catalogue is set (field \"pieces\"): the level has no road");
    return;
  }
  const PieceCatalog& catalogue = *pieces;
  const int level = ActiveLevel();
  // With 4 presets, levels 0 to 3 are taken from the list and level 4 is the first one generated.
  if (layout::IsPresetLevel(level, catalogue.presetPlatforms.size())) {
    const engine::GameObject& preset = *catalogue.presetPlatforms[level];
    // A preset keeps its own placement. Its length is read from the template, and the catalogue's
    // check is what lets the Platform be used without a null test.
    world().Instantiate(preset, &transform());
    platformZPos += preset.GetComponent<Platform>()->finishZPos;
  } else {
    // Draws are independent, so one middle piece can come up several times. Picking by index needs
    // a filled list, which reading the catalogue asks for.
    auto draw = [this](const PieceList& list) { PlacePiece(*list[world().random().range(0, int(list.size()))]); };
    draw(catalogue.startPlatforms);
    for (int i = 0; i < layout::kMiddlePieceCount; ++i) draw(catalogue.levelPlatforms);
    // Level 6 ends on a boss piece, level 7 on a plain end piece. The nine pieces together add 9 *
    // 60 = 540 to platformZPos.
    draw(layout::EndPieceFor(level) == layout::EndPiece::Boss ? catalogue.bossPlatforms : catalogue.endPlatforms);
  }
  PlaceFinalPlatform();
}

void PlatformManager::PlacePiece(const engine::GameObject& piece) {
  engine::GameObject* copy = world().Instantiate(piece, &transform());
  const glm::vec3 at = piece.transform().localPosition();
  // x and y come from the template, z from the running length: from a start at 0, the first piece
  // sits at 0 and the second at 60. platformZPos is moved on afterwards, so it marks where the
  // next piece begins.
  copy->transform().setPosition({at.x, at.y, platformZPos});
  platformZPos += layout::kPieceLength;
}

void PlatformManager::PlaceFinalPlatform() {
  if (!finalPlatform) {
    spdlog::error("[PlatformManager] No final platform template is set (field \"finalPlatform\")");
    return;
  }
  engine::GameObject* copy = world().Instantiate(*finalPlatform, &transform());
  const glm::vec3 at = finalPlatform->transform().localPosition();
  // Needs the finished length, so it comes after the road: a length of 540 puts the platform at
  // 535, overlapping the last piece by 5.
  copy->transform().setPosition({at.x, at.y, layout::FinalPlatformZ(platformZPos)});
  m_FinalPlatform = copy->GetComponent<FinalPlatform>();
}

RoadInfo PlatformManager::GetCurrentRoadInfo() const {
  const std::vector<RoadInfo>& infos = RoadInfos();
  // An empty list has no last index, so a default RoadInfo is returned before the range 0 to size
  // - 1 is formed.
  if (infos.empty()) return {};
  return infos[stored::IntoRange("environment index", run::EnvironmentIndex(), 0, int(infos.size()) - 1)];
}

void PlatformManager::ShowEffect(Quorvane::ObjectPool* pool, engine::Transform& parent, glm::vec3 position) {
  if (!pool) return;
  engine::GameObject* object = pool->GetObject(&parent);
  if (Effect* effect = object ? object->GetComponent<Effect>() : nullptr) effect->ShowEffect(position);
}

void PlatformManager::ShowBloodEffect(glm::vec3 position) { ShowEffect(bloodEffectPool.get(), transform(), position); }

void PlatformManager::ShowBreakableEffect(glm::vec3 position) { ShowEffect(breakableEffectPool.get(), transform(), position); }

void PlatformManager::ShowDebrisEffect(glm::vec3 position) { ShowEffect(debrisEffectPool.get(), transform(), position); }

void PlatformManager::ShowConfettiEffect() {
  for (const auto& system : confetti)
    if (system) system->Play();
}

float PlatformManager::GetTreasureDistance() const {
  // Both ends are looked up by tag on each call, and 0 is returned unless both are found.
  const engine::GameObject* finish = world().FindWithTag("Finish");
  const engine::GameObject* treasure = world().FindWithTag("Treasure");
  return finish && treasure ? DistanceBetween(finish, treasure->transform().position()) : 0.0f;
}

float PlatformManager::GetFinishDistance() const { return DistanceBetween(world().FindWithTag("Finish"), glm::vec3(0.0f)); }

void PlatformManager::ShowBonusLane() {
  // m_FinalPlatform is null until PlaceFinalPlatform has run, and stays so when no template is
  // set; the call then does nothing.
  if (m_FinalPlatform) m_FinalPlatform->ShowBonusLanes();
}

void PlatformManager::ActivateBonusLane() {
  if (m_FinalPlatform) m_FinalPlatform->HighlightLane();
}

const std::vector<RoadInfo>& PlatformManager::RoadInfos() const {
  static const std::vector<RoadInfo> kNone;
  return environments ? environments->roadInfos : kNone;
}

const PieceList& PlatformManager::PresetPlatforms() const { return pieces ? pieces->presetPlatforms : NoPieces(); }
const PieceList& PlatformManager::StartPlatforms() const { return pieces ? pieces->startPlatforms : NoPieces(); }
const PieceList& PlatformManager::EndPlatforms() const { return pieces ? pieces->endPlatforms : NoPieces(); }
const PieceList& PlatformManager::BossPlatforms() const { return pieces ? pieces->bossPlatforms : NoPieces(); }
const PieceList& PlatformManager::LevelPlatforms() const { return pieces ? pieces->levelPlatforms : NoPieces(); }

}  // namespace game
