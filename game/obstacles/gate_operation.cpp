/*
 * Keeps the active flag that the gate's sides share and looks up their panel colours. The palette
 * is read on each lookup, so a change shows only when a side asks again.
 */
#include "game/obstacles/gate_operation.h"

#include "game/state/accessibility.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void GateOperation::Reflect(engine::TypeBuilder<GateOperation>& t) {
  t.field("materials", &GateOperation::materials)
      .field("safeMaterials", &GateOperation::safeMaterials)
      .property("IsActive", &GateOperation::IsActive, &GateOperation::SetIsActive)
      .method("GetMaterial", &GateOperation::GetMaterial);
}

void GateOperation::Start() { isActive_ = true; }

glm::vec4 GateOperation::GetMaterial(int index) const {
  // The fallback is per entry: with two safe colours, indices 0 and 1 use them and index 2 comes
  // from materials.
  const bool safe = Accessibility::Palette() == ColorPalette::ColorBlindSafe && index >= 0 &&
                    std::size_t(index) < safeMaterials.size();
  const std::vector<glm::vec4>& colors = safe ? safeMaterials : materials;
  if (index < 0 || std::size_t(index) >= colors.size()) return glm::vec4(1.0f);
  return colors[std::size_t(index)];
}

}  // namespace game
