#pragma once
// HitFlash: how a road object answers a bullet at once. Every mesh under it lights up towards
// white for `seconds`, and its number (`label`) pops to `popScale` and settles back over
// `popSeconds`. The meshes are gathered when the object wakes, so a hit allocates nothing; a
// colour something else changed meanwhile (a giant greying as it dies) is left as it is.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class HitFlash : public engine::Component {
 public:
  static constexpr const char* TypeName = "HitFlash";
  static void Reflect(engine::TypeBuilder<HitFlash>& t);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Lights the meshes up (again) and pops the label.
  void Flash();
  bool IsLit() const { return litLeft_ > 0.0f; }

  float seconds = 0.07f;
  float strength = 0.65f;  // share of the way from each mesh's colour to `flashColor`
  glm::vec4 flashColor{1.0f};
  engine::Ref<engine::Transform> label;
  float popScale = 1.35f;
  float popSeconds = 0.15f;

 private:
  struct Lit {
    engine::Ref<engine::MeshRenderer> renderer;
    glm::vec4 rest;
    glm::vec4 shown;
  };
  void Restore();
  void SettleLabel(float dt);

  std::vector<Lit> lit_;
  float litLeft_ = 0.0f;
  float popLeft_ = 0.0f;
  glm::vec3 labelRest_{1.0f};
};

}  // namespace game
