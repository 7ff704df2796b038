#pragma once
// GateOperation: an arithmetic gate of two sides (GateChild); only the first side the squad
// touches acts, once.
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class GateOperation : public engine::Component {
 public:
  static constexpr const char* TypeName = "GateOperation";
  static void Reflect(engine::TypeBuilder<GateOperation>& t);

  void Start() override;

  // Entry `index` of the palette's colours (0 used gate, 1 addition side, 2 subtraction side):
  // `safeMaterials` under the colour-blind-safe palette when it has the entry, else `materials`;
  // white when missing.
  glm::vec4 GetMaterial(int index) const;

  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }

  // Panel colours by index: 0 used gate, 1 addition side, 2 subtraction side.
  std::vector<glm::vec4> materials;
  // The same for the colour-blind-safe palette: blue and orange, apart under red-green blindness.
  std::vector<glm::vec4> safeMaterials;

 private:
  bool isActive_ = false;
};

}  // namespace game
