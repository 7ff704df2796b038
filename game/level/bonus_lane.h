#pragma once
// BonusLane: one thin lane of the final platform. Each lane takes one stickman from the squad,
// once; its strips show the lane's multiplier and pop up when the lanes are shown.
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class Collider;
}  // namespace engine

namespace game {

struct BonusRoadInfo;

class BonusLane : public engine::Component {
 public:
  static constexpr const char* TypeName = "BonusLane";
  static void Reflect(engine::TypeBuilder<BonusLane>& t);

  static constexpr float kAnimateSeconds = 0.25f;
  static constexpr float kHiddenScale = 0.1f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Names, colours and labels the lane from its section, then shrinks it.
  void Setup(const BonusRoadInfo& info);
  // Every strip scales to 1 (show) or 0.1 (hide) over 0.25 s, out-back, after `delay` seconds.
  void Animate(bool show, float delay);
  // Every strip's colour flashes to white and back, 20 times.
  void Highlight();

  std::vector<engine::Ref<engine::GameObject>> lanes;
  // Raised once, after the squad lost its stickman to the lane.
  engine::CallbackList<> OnLanePassed;
  bool isActive = false;
};

}  // namespace game
