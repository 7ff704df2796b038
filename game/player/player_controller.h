#pragma once
// PlayerController: the squad that runs along the road. It moves forward while the run is going,
// follows the primary pointer sideways within its band, keeps the squad size and picks the gun
// stage for it, and plays the win and death sequences. One per scene.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/singletons/singleton_component.h"
#include "game/state/run_parts.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
class ParticleSystem;
class Collider;
}  // namespace engine

namespace game {

class GunController;
class MuzzleFlash;
struct PointerFrame;

class PlayerController : public Quorvane::SingletonComponent<PlayerController>, public RunSquad {
 public:
  static constexpr const char* TypeName = "PlayerController";
  static void Reflect(engine::TypeBuilder<PlayerController>& t);

  // The scene's squad, or null (without a warning) when the scene holds none.
  static PlayerController* InScene() { return Exists() ? Instance() : nullptr; }
  // A squad is in the scene and its run is going.
  static bool IsRunGoing();
  // True when the touching collider belongs to the squad (tag "Player").
  static bool IsSquad(const engine::Collider& other);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  int StickmanNumb() const { return stickmanCount; }
  // The single stickman figure's transform; none when the scene gives no main player.
  engine::Transform* MainPlayerTransform() const;
  engine::Ref<engine::Transform> MainPlayerTransformRef() const { return MainPlayerTransform(); }
  // The gun stage in use, whether it is shown or not; none when the scene gives no guns.
  GunController* CurrentGun() const;

  // One stickman more: reports the size, shows the gun, grows or switches up the gun stage.
  void IncreaseStickman() override;
  // One stickman less: reports the size, shrinks or switches down; the first decrease that leaves
  // one member or none ends a going run (won past the finish, lost before it). Later ones only count.
  void DecreaseStickman() override;
  // The gun in use's capacity × `per` / 100.
  float GetPercentStickman(float per) const;
  // Play pressed: GameRun on and the run animation.
  void StartRun() override;
  // Steering off, x tweened to 0 over 0.5 s, forward speed doubled.
  void Rush() override;
  void Win();
  void Dead();
  // The squad ran into what ends a run: GameRun off, the squad dies, the level fails.
  void FailRun();
  // Hides the gun stage in use; run as the delayed call "DeactivateGun".
  void DeactivateGun();
  // Plays `state` on the main player when it differs from the last one and the figure is shown.
  void ChangeAnimState(std::string state);
  void PlayVfx(int i);
  void ShowMainPlayer(bool show);
  void SetupStickmanStart();
  // One frame of steering with the primary pointer (press, hold, release, in that order).
  void Steer(const PointerFrame& pointer);
  // How far sideways (local x) the figure on show stands from the squad's own place: a gun model
  // leans back towards the road's middle by `gunLean`; the lone stickman, shown while the squad is
  // too small for a gun, stands where the squad is. Its shadow and count follow it.
  float ShownLean() const;

  // Scene fields.
  engine::Ref<engine::GameObject> mainPlayer;
  std::vector<engine::Ref<engine::ParticleSystem>> effects;
  float xPosRange = 5.5f;
  float playerSpeed = 12.0f;
  float swipeSpeed = 1.3f;
  // The share of the squad's sideways place by which the gun model in use stands back towards the
  // road's middle (0: over the squad), so the longest guns stay in the run view at the road's edge.
  // Only the model moves: shots still leave from the squad's own firing points.
  float gunLean = 0.0f;
  std::vector<engine::Ref<GunController>> guns;
  engine::Ref<MuzzleFlash> muzzleFlash;  // shown by the stage that fires
  engine::Ref<engine::Transform> shadow;  // the blob under the gun model: it leans with the model

  // Run flags, written by the run flow, the finish gate and the obstacles.
  bool GameRun = false;
  bool IsFinish = false;

  // Run-time state.
  glm::vec2 pressPos{0.0f};
  glm::vec2 actualPos{0.0f};
  bool tracking_ = false;  // the pointer's current hold is anchored at pressPos
  int stickmanCount = 1;
  std::string currentAnimState = "idle";
  int currentGunIndex = 0;
  bool shifting = false;

 private:
  bool MainPlayerShown() const;
  bool NextGunAvailable() const;
  void SwitchGun(int index);
  void EndSpentRun();
  // The final platform highlights the lane reached and sets the earned coins.
  void HighlightReachedLane();
  void DropGun();
  void MoveForward();
};

}  // namespace game
