/*
 * Compares the squad's count with the last one shown in each late update, and drives two labels
 * from the difference. A gain starts or extends a pop, which then ages by the frame time until its
 * text is cleared. shownCount links the steps: -1 means that no count is on show.
 */
#include "game/player/squad_counter.h"

#include <algorithm>

#include "game/player/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/scene/label3d.h"

namespace game {

void SquadCounter::Reflect(engine::TypeBuilder<SquadCounter>& t) {
  t.field("countLabel", &SquadCounter::countLabel)
      .field("popLabel", &SquadCounter::popLabel)
      .field("popRise", &SquadCounter::popRise)
      .field("popSeconds", &SquadCounter::popSeconds)
      .field("popHeight", &SquadCounter::popHeight)
      .state("shownCount", &SquadCounter::shownCount)
      .state("popGain", &SquadCounter::popGain)
      .state("popAge", &SquadCounter::popAge);
}

void SquadCounter::Start() {
  squad_ = GetComponent<PlayerController>();
  if (popLabel) popLabel->setText("");
  // A full age means that no pop is alive, so AgePop leaves the label alone until the first gain.
  popAge = popSeconds;
}

void SquadCounter::LateUpdate() {
  const bool running = squad_ && squad_->GameRun;
  const int count = squad_ ? squad_->stickmanCount : 0;
  // Only gains during the run pop; the count the run starts with does not.
  if (running && shownCount >= 0 && count > shownCount) Pop(count - shownCount);
  // Must come after the gain check, because it overwrites shownCount with the new count.
  ShowCount(count, running);
  AgePop(world().time().deltaTime());
  if (squad_) FollowGunModel(squad_->ShownLean());
}

// Over the figure on show: the gun model, which stands back towards the road's middle, or the lone
// stickman at the squad's own place.
void SquadCounter::FollowGunModel(float x) {
  for (engine::Label3D* label : {countLabel.get(), popLabel.get()}) {
    if (!label) continue;
    glm::vec3 at = label->transform().localPosition();
    // Only x changes; the labels keep their own height and depth.
    at.x = x;
    label->transform().setLocalPosition(at);
  }
}

void SquadCounter::ShowCount(int count, bool running) {
  if (!countLabel) return;
  if (!running) {
    if (!countLabel->text().empty()) countLabel->setText("");
    // Back to -1, so the next run writes its first count even if the number is the same, and that
    // count does not pop.
    shownCount = -1;
    return;
  }
  if (count != shownCount) countLabel->setText(std::to_string(count));
  shownCount = count;
}

void SquadCounter::Pop(int gain) {
  if (!popLabel) return;
  // With popSeconds at 0.8 the window is 0.2 s: +3 followed by +2 after 0.1 s shows +5, while +2
  // after 0.3 s starts again at +2. Either way the age restarts, so quick gains keep extending one
  // pop.
  popGain = popAge < popSeconds * 0.25f ? popGain + gain : gain;
  popAge = 0.0f;
  popLabel->setText("+" + std::to_string(popGain));
}

void SquadCounter::AgePop(float dt) {
  if (!popLabel || popAge >= popSeconds) return;
  popAge = std::min(popAge + dt, popSeconds);
  const float life = popSeconds > 0.0f ? popAge / popSeconds : 1.0f;
  popLabel->offset.y = popHeight + popRise * life;
  // The square keeps the number readable early and fades it late: alpha is still 0.75 at half life
  // and reaches 0 at the end.
  popLabel->color.a = 1.0f - life * life;
  if (popAge >= popSeconds) {
    popLabel->setText("");
    popGain = 0;
  }
}

}  // namespace game
