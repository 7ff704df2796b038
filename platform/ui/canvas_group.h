#pragma once
// CanvasGroup: settings for its object and everything below it. Alpha multiplies down the
// hierarchy; interactable and blocksRaycasts hold only where every group above agrees. A group
// with alpha 0 that blocks raycasts still stops the pointer; one that does not block lets it
// through to what lies behind.
#include "platform/core/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class CanvasGroup : public Component {
 public:
  static constexpr const char* TypeName = "CanvasGroup";
  static void Reflect(TypeBuilder<CanvasGroup>& t);

  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = alpha; }
  bool interactable() const { return interactable_; }
  // The buttons below show it in their tints from the next layout on.
  void setInteractable(bool on);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

// Whether the enabled canvas groups on `object` and above it all allow interaction.
bool groupsAllowInteraction(const GameObject& object);

}  // namespace engine
