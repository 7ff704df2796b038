/*
 * Moves an arrow back and forth over a row of check points and turns its position into a reward
 * factor. Awake decides once whether the scene data can be used, and Update returns early unless
 * it can and the meter is active. Each working frame moves the arrow, picks the direction for the
 * next frame and hands the clamped position to UpdateValue, which reports only a change of factor.
 */
#include "game/ui/popups/prize_meter.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "game/state/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {
constexpr float kZoomedLabelScale = 1.3f;
const glm::vec2 kRight{1.0f, 0.0f};
const glm::vec2 kLeft{-1.0f, 0.0f};
}  // namespace

void PrizeMeter::Reflect(engine::TypeBuilder<PrizeMeter>& t) {
  using M = PrizeMeter;
  t.field("rectArrow", &M::rectArrow)
      .field("rectNumbers", &M::rectNumbers)
      .field("speed", &M::speed)
      .field("checkPoint", &M::checkPoint)
      .state("isActive", &M::isActive)
      .state("direction", &M::direction)
      .state("value", &M::value)
      .property("GetValue", &M::GetValue)
      .property("ClaimFactor", &M::ClaimFactor)
      .method("Play", &M::Play)
      .method("Stop", &M::Stop);
}

int PrizeMeter::ZoneAt(const std::vector<float>& checkPoint, float x) {
  if (checkPoint.size() < kCheckPointCount) return -1;
  for (std::size_t i = 0; i + 1 < kCheckPointCount; ++i)
    if (checkPoint[i] <= x && x < checkPoint[i + 1]) return int(i);
  return -1;
}

void PrizeMeter::Awake() {
  // Equal neighbours pass this test and make an empty zone; points after the sixth are not looked
  // at.
  usable_ = checkPoint.size() >= kCheckPointCount && rectArrow &&
            std::is_sorted(checkPoint.begin(), checkPoint.begin() + kCheckPointCount);
  if (!usable_)
    spdlog::error("[PrizeMeter] {} needs an arrow and six ascending check points; the meter stays still",
                  gameObject().name());
}

void PrizeMeter::Start() { direction = kRight; }

void PrizeMeter::Update() {
  if (!isActive || !usable_) return;
  const float step = speed * world().time().deltaTime();
  const bool movingRight = glm::dot(direction - kRight, direction - kRight) < 1e-10f;
  float x = arrowX() + (movingRight ? step : -step);
  const float left = checkPoint.front(), right = checkPoint[kCheckPointCount - 1];
  // With ends 0 and 500, an arrow at 495 and a step of 16 reaches 511: the direction turns left
  // and x is clamped to 500. That is outside the last zone, so the factor stays as it was for this
  // frame.
  if (x >= right) direction = kLeft;
  else if (x <= left) direction = kRight;
  x = std::clamp(x, left, right);
  const glm::vec2 position = rectArrow->anchoredPosition();
  rectArrow->setAnchoredPosition({x, position.y});
  UpdateValue(x);
}

int PrizeMeter::ClaimFactor() const {
  if (value > 0) return value;
  const int zone = rectArrow ? ZoneAt(checkPoint, arrowX()) : -1;
  return zone >= 0 ? kZoneFactors[zone] : kLowestFactor;
}

float PrizeMeter::arrowX() const { return rectArrow->anchoredPosition().x; }

void PrizeMeter::UpdateValue(float x) {
  const int zone = ZoneAt(checkPoint, x);
  // Neighbouring zones have different factors, so moving into the next zone passes this test,
  // while turning back at an end is silent.
  if (zone < 0 || kZoneFactors[zone] == value) return;
  if (GameManager::Exists()) GameManager::Instance()->Vibrate();
  ZoomLabel(zone);
  // Stored before the listeners run, so one that asks ClaimFactor gets the new factor.
  value = kZoneFactors[zone];
  onValueChange.invoke(value);
}

void PrizeMeter::ZoomLabel(int zone) {
  for (std::size_t i = 0; i < rectNumbers.size(); ++i)
    if (engine::RectTransform* label = rectNumbers[i].get())
      label->transform().setLocalScale(glm::vec3(int(i) == zone ? kZoomedLabelScale : 1.0f));
}

}  // namespace game
