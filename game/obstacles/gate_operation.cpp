#include "game/obstacles/gate_operation.h"

#include "platform/core/reflect/type_builder.h"

namespace game {

void GateOperation::Reflect(engine::TypeBuilder<GateOperation>& t) {
  t.field("materials", &GateOperation::materials)
      .property("IsActive", &GateOperation::IsActive, &GateOperation::SetIsActive)
      .method("GetMaterial", &GateOperation::GetMaterial);
}

void GateOperation::Start() { isActive_ = true; }

glm::vec4 GateOperation::GetMaterial(int index) const {
  if (index < 0 || std::size_t(index) >= materials.size()) return glm::vec4(1.0f);
  return materials[std::size_t(index)];
}

}  // namespace game
