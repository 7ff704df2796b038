/*
 * Registers the UI component types through registerType, one call for each class. A component
 * added to the UI needs its own line in the function and its header included above.
 */
#include "platform/ui/register.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/label_shield.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {

void registerUiTypes() {
  registerType<RectTransform>();
  registerType<Canvas>();
  registerType<CanvasScaler>();
  registerType<CanvasGroup>();
  registerType<LabelShield>();
  // Data files name this type "Image", after its TypeName, not after the class.
  registerType<UiImage>();
  registerType<RawImage>();
  registerType<Text>();
  registerType<Button>();
  registerType<Slider>();
  registerType<AspectRatioFitter>();
}

}  // namespace engine
