#pragma once
// PlatformManager: the scene's level generator. On its first frame it lays the level's road
// along +z (a preset level, or a start piece, seven middle pieces and an end or boss piece drawn
// at random) and places the final platform after it. It also owns the pooled hit effects and the
// confetti, and hands out the road colours, the aim's layers and the giant's stickman template.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/singletons/singleton_component.h"
#include "game/level/road_info.h"
#include "game/state/run_parts.h"
#include "platform/core/asset.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Quorvane {
class ObjectPool;
}

namespace game {

class FinalPlatform;
struct PieceCatalog;
struct EnvironmentCatalog;
using PieceList = std::vector<engine::Ref<engine::GameObject>>;

class PlatformManager : public Quorvane::SingletonComponent<PlatformManager>, public RunLevel {
 public:
  static constexpr const char* TypeName = "PlatformManager";
  static void Reflect(engine::TypeBuilder<PlatformManager>& t);

  PlatformManager();
  ~PlatformManager() override;

  void Awake() override;
  void Start() override;

  // The road colours of the stored environment index.
  RoadInfo GetCurrentRoadInfo() const;
  // Hit effects from the pools, shown at a world position for their effect's time.
  void ShowBloodEffect(glm::vec3 position);
  void ShowBreakableEffect(glm::vec3 position);
  // The pieces a broken block leaves on the road.
  void ShowDebrisEffect(glm::vec3 position);
  // Plays every confetti particle system, in list order.
  void ShowConfettiEffect() override;
  // Straight-line distances: finish line to treasure chest, world origin to finish line.
  float GetTreasureDistance() const;
  float GetFinishDistance() const;
  int GetTargetLayer() const { return targetLayer; }
  engine::GameObject* GetStickmanTemplate() const { return stickmanTemplate.get(); }
  // The final platform's lanes pop up; the last passed lane is highlighted and pays.
  void ShowBonusLane() override;
  void ActivateBonusLane();

  // The level this scene builds: `levelToTest` when `testLevel`, else the stored level.
  int ActiveLevel() const;
  const std::vector<RoadInfo>& RoadInfos() const;
  const PieceList& PresetPlatforms() const;
  const PieceList& StartPlatforms() const;
  const PieceList& EndPlatforms() const;
  const PieceList& BossPlatforms() const;
  const PieceList& LevelPlatforms() const;

  bool testLevel = false;
  int levelToTest = 0;
  int targetLayer = 1 << 7;
  engine::Asset<EnvironmentCatalog> environments;  // holds roadInfos
  engine::Asset<PieceCatalog> pieces;              // holds the five piece lists
  engine::Ref<engine::GameObject> finalPlatform;
  engine::Ref<engine::GameObject> stickmanTemplate;
  engine::Ref<engine::GameObject> bloodEffect;
  engine::Ref<engine::GameObject> breakableEffect;
  engine::Ref<engine::GameObject> debrisEffect;
  // Copies each effect pool makes at load: enough for a steady stream of hits, so that play
  // never has to make more.
  int effectPoolSize = 3;
  std::vector<engine::Ref<engine::ParticleSystem>> confetti;
  std::unique_ptr<Quorvane::ObjectPool> bloodEffectPool;
  std::unique_ptr<Quorvane::ObjectPool> breakableEffectPool;
  std::unique_ptr<Quorvane::ObjectPool> debrisEffectPool;
  engine::Ref<FinalPlatform> m_FinalPlatform;  // the copy of finalPlatform placed after the road
  float platformZPos = 0.0f;

 private:
  void BuildLevel();
  void PlacePiece(const engine::GameObject& piece);
  void PlaceFinalPlatform();
  static void ShowEffect(Quorvane::ObjectPool* pool, engine::Transform& parent, glm::vec3 position);
  std::unique_ptr<Quorvane::ObjectPool> MakeEffectPool(const engine::Ref<engine::GameObject>& effect, std::string name);
  engine::Ref<engine::GameObject> StickmanTemplateRef() const { return stickmanTemplate; }
};

}  // namespace game
