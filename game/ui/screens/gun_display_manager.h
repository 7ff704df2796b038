#pragma once
// GunDisplayManager: the gun scene's 3D models, one per gun: entry i shows the gun with id i + 1.
// Exactly one model is shown at a time, spinning on the spot.
#include <vector>

#include "framework/singletons/singleton_component.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class GunDisplayManager : public Quorvane::SingletonComponent<GunDisplayManager> {
 public:
  static constexpr const char* TypeName = "GunDisplayManager";
  static void Reflect(engine::TypeBuilder<GunDisplayManager>& t);

  // Shows and spins the model of `gunId` and hides every other; an id without a model hides all.
  void ShowGun(int gunId);

  std::vector<engine::Ref<engine::GameObject>> guns;
};

}  // namespace game
