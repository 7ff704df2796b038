/*
 * Finds an object's UI components by dynamic_cast and repeats the search only when the component
 * count or last id differs. The result lives in the cache, so a later search overwrites what the
 * returned reference shows.
 */
#include "platform/ui/ui_parts.h"

#include "platform/core/game_object.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace engine {

const UiParts& UiPartsCache::of(const GameObject& object) {
  const auto& components = object.components();
  const ObjectId last = components.empty() ? ObjectId{} : components.back()->id();
  if (components.size() == count_ && last == last_) return parts_;
  count_ = components.size();
  last_ = last;
  parts_ = {};
  for (const auto& owned : components) {
    Component* c = owned.get();
    // The first component of each kind wins; later ones are ignored.
    if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(c);
    if (!parts_.group) parts_.group = dynamic_cast<CanvasGroup*>(c);
    if (!parts_.button) parts_.button = dynamic_cast<Button*>(c);
    if (!parts_.fitter) parts_.fitter = dynamic_cast<AspectRatioFitter*>(c);
  }
  return parts_;
}

}  // namespace engine
