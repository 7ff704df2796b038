#pragma once
// SquadCounter: the squad's size floating over the gun while the run goes, and a "+N" that rises
// from it and fades whenever stickmen join (a gate's whole gain counts as one pop). It reads the
// squad's count on its own object and only writes its two labels.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Label3D;
}  // namespace engine

namespace game {

class PlayerController;

class SquadCounter : public engine::Component {
 public:
  static constexpr const char* TypeName = "SquadCounter";
  static void Reflect(engine::TypeBuilder<SquadCounter>& t);

  void Start() override;
  void LateUpdate() override;

  // Scene fields.
  engine::Ref<engine::Label3D> countLabel;
  engine::Ref<engine::Label3D> popLabel;
  float popRise = 1.5f;      // metres the pop climbs over its life
  float popSeconds = 0.8f;   // its life; gains within its first quarter add to the shown number
  float popHeight = 0.0f;    // where it starts, above the counter

  // Run-time state.
  int shownCount = -1;
  int popGain = 0;
  float popAge = 0.0f;

 private:
  void ShowCount(int count, bool running);
  void Pop(int gain);
  void AgePop(float dt);
  void FollowGunModel(float x);
  PlayerController* squad_ = nullptr;
};

}  // namespace game
