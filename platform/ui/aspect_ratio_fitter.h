#pragma once
// AspectRatioFitter: keeps its rectangle at `aspectRatio` (width ÷ height). WidthControlsHeight and
// HeightControlsWidth derive one side from the other; FitInParent and EnvelopeParent ignore the
// anchors and size, and take the largest rectangle inside (or the smallest around) the parent's,
// centred on it (anchoredPosition still offsets it).
#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/ui/rect_layout.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Component {
 public:
  static constexpr const char* TypeName = "AspectRatioFitter";
  static void Reflect(TypeBuilder<AspectRatioFitter>& t);

  // Its rectangle changes shape either way: laid out again at the next late stage.
  void OnEnable() override;
  void OnDisable() override;

  // The placement of a rectangle whose own layout gave `placed`.
  RectPlacement fit(const UiRect& parentRect, const RectAnchoring& anchoring, glm::vec2 anchoredPosition,
                    const RectPlacement& placed) const;

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1.0f;
};

}  // namespace engine
