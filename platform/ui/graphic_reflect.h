#pragma once
// The reflected fields every graphic shares, for the Reflect of each concrete graphic.
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/graphic.h"

namespace engine {

template <class G>
struct GraphicFields : G {
  static void reflect(TypeBuilder<G>& t) {
    t.field("color", &GraphicFields::color_).field("raycastTarget", &GraphicFields::raycastTarget_);
  }
};

}  // namespace engine
