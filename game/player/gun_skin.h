#pragma once
// GunSkin: the animated assembly of a gun model's stickman parts. Parts fly into place when the
// stage is shown and fly apart at the end of a run, a copy of one part jumps in or out as a
// stickman joins or leaves, and each shot recoils, turns a part or slows a spinner. In display mode
// (gun collection) the model drops into view and can spin on the spot.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
class TweenEngine;
}  // namespace engine

namespace game {

class Spinner;

class GunSkin : public engine::Component {
 public:
  static constexpr const char* TypeName = "GunSkin";
  static void Reflect(engine::TypeBuilder<GunSkin>& t);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void AddAllPart();
  void LoseAllPart();
  // Part i flies from a random spot above and ahead into its place.
  void AddPartAnim(int i, float duration);
  // Part i flies off, then returns hidden to its place and `onComplete` runs (if given).
  void LosePartAnim(int i, float duration, std::function<void()> onComplete = nullptr);
  // A copy of part dummyIndex jumps into place and is destroyed; the index moves on.
  void DummyAddPart();
  // A copy of part dummyIndex jumps away and is destroyed; the index moves back.
  void DummyLosePart();
  // While held, the parts' flights in (AddPartAnim) and the joining copies (DummyAddPart) wait,
  // their random starts drawn as usual. Released, a skin still shown plays them in the order they
  // were asked for; a hidden one drops them. The squad holds every stage while it forms its gun at
  // the start: the stages it passes through are shown and hidden again within that one call, so no
  // frame ever draws their flights, and the random draws stay those of the flights played.
  void HoldArrivals();
  void ReleaseArrivals();
  // Recoil, part turn and spinner response of one shot, each as its flag says.
  void AnimateFiring();
  // Starts or stops the display spin (45° per second about the skin's up axis).
  void Spin(bool spin);
  // In the run the model stands `x` sideways from its scene place (along its gun's X); a display
  // model keeps its own place.
  void ShiftSideways(float x);

  // Where the barrel ends (world): past the shown part that reaches furthest along the model's
  // forward axis, by `muzzleReach`; the model's own place when no part shows.
  glm::vec3 BarrelTip() const;

  int PartCount() const { return int(gunParts.size()); }
  // Part i exists and has its resting place recorded (the skin has woken).
  bool PartReady(int i) const;
  engine::RoutineHandle SpinRoutine() const { return spinRoutine; }

  // Scene fields.
  bool displayMode = false;
  bool bodyBouncing = false;
  bool bouncingPart = false;
  float bounceValue = 0.75f;
  engine::Ref<engine::Transform> bouncingTransform;
  bool spinningPart = false;
  float spinValue = 10.0f;
  engine::Ref<engine::Transform> spinningTransform;
  bool hasSpinner = false;
  engine::Ref<Spinner> spinner;
  std::vector<engine::Ref<engine::GameObject>> gunParts;
  float muzzleReach = 0.5f;

  // Run-time state.
  std::vector<glm::vec3> originPositions;
  std::vector<glm::vec3> originRotations;
  int dummyIndex = 0;
  glm::vec3 originLocalPos{0.0f};
  glm::vec3 originBouncingPos{0.0f};
  engine::RoutineHandle spinRoutine;

 private:
  // A flight in that waits for ReleaseArrivals: part `part` (or a copy of it) from `x` sideways
  // at `angles`, over `duration`.
  struct HeldArrival {
    int part;
    bool copy;
    float x;
    glm::vec3 angles;
    float duration;
  };
  bool originsCaptured_ = false;
  bool holdArrivals_ = false;
  std::vector<HeldArrival> heldArrivals_;
  void FlyPartIn(int i, float x, glm::vec3 angles, float duration);
  void FlyCopyIn(int i, float x, glm::vec3 angles);
  engine::TweenEngine* tweens() const;
  // The parts' places as the scene set them, once: at Awake, or at the first part motion if
  // that comes before (a skin that was never shown).
  void CaptureOrigins();
  glm::vec3 RandomAngles();
  // A copy of part `i` under the skin at `local`, `euler`, shown.
  engine::GameObject* MakeDummy(int i, glm::vec3 local, glm::vec3 euler);
  // Jump and full-turn rotation of `part` to `to`, `angles` over `duration`, joined in one sequence.
  void JumpAndTurn(engine::Transform& part, glm::vec3 to, float power, glm::vec3 angles, float duration,
                   std::function<void()> onComplete);
  engine::Routine SpinForever();
  // LosePartAnim without a completion, as called by name.
  void LosePart(int i, float duration) { LosePartAnim(i, duration); }
};

}  // namespace game
