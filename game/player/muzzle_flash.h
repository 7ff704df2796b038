#pragma once
// MuzzleFlash: the burst of fire at the gun's mouth for each shot. One per squad, moved to the tip
// of the shown model's barrel and `standOff` (world) from it towards the run view's eye, so the
// model's figures never cover it: its meshes (gathered when it wakes) show for `showSeconds`,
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

  // Shows the flash at `position` (world) moved by `standOff`.
  void Flash(glm::vec3 position);
  bool IsShown() const { return shownLeft_ > 0.0f; }

  float showSeconds = 0.06f;
  glm::vec3 standOff{0.0f, 0.0f, -0.8f};

 private:
  void Show(bool shown);

  std::vector<engine::Ref<engine::MeshRenderer>> parts_;
  float shownLeft_ = 0.0f;
};

}  // namespace game
