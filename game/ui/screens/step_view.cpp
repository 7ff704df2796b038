/*
 * Sets the look of one stepper marker on request; Stepper decides the number, colour and
 * checkmark. A part left unassigned in the data is skipped, so a marker may lack any of them.
 */
#include "game/ui/screens/step_view.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace game {

namespace {
template <class T>
void setActive(const engine::Ref<T>& part, bool active) {
  if (part) part->gameObject().SetActive(active);
}
}  // namespace

void StepView::Reflect(engine::TypeBuilder<StepView>& t) {
  t.field("stepType", &StepView::stepType)
      .field("imgBackground", &StepView::imgBackground)
      .field("imgCheckmark", &StepView::imgCheckmark)
      .field("iconStep", &StepView::iconStep)
      .field("textStep", &StepView::textStep);
}

void StepView::SetBackgroundColor(glm::vec4 color) {
  if (imgBackground) imgBackground->setColor(color);
}

void StepView::SetStepText(std::string text) {
  if (textStep) textStep->setText(std::move(text));
}

void StepView::ShowCheckmark(bool show) {
  // All three parts are set on every call, so nothing lingers from an earlier state. A stepType
  // other than 0 or 1 shows neither icon nor number when unchecked.
  setActive(imgCheckmark, show);
  setActive(iconStep, !show && stepType == 1);
  setActive(textStep, !show && stepType == 0);
}

}  // namespace game
