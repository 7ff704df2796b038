#pragma once
// MuzzleFlash: the burst of fire at the gun's mouth for each shot. One per squad, moved to the
// shooting stage's firing point: its meshes (gathered when it wakes) show for `showSeconds`,
// turned a random way round the barrel and shrinking as they go out, then hide until the next
// shot.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class MeshRenderer;
}  // namespace engine

namespace game {

class MuzzleFlash : public engine::Component {
 public:
  static constexpr const char* TypeName = "MuzzleFlash";
  static void Reflect(engine::TypeBuilder<MuzzleFlash>& t);

  void Awake() override;
  void Update() override;

  // Shows the flash at `position` (world).
  void Flash(glm::vec3 position);
  bool IsShown() const { return shownLeft_ > 0.0f; }

  float showSeconds = 0.06f;

 private:
  void Show(bool shown);

  std::vector<engine::Ref<engine::MeshRenderer>> parts_;
  float shownLeft_ = 0.0f;
};

}  // namespace game
