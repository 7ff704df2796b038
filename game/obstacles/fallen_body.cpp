/*
 * Moves a defeated body along a path worked out from its saved start position and the time
 * elapsed, so frame steps add up in the clock and not in the position. Fall arms the motion,
 * Update places the body each frame, and Clear ends it by hiding the body's object.
 */
#include "game/obstacles/fallen_body.h"

#include <algorithm>

#include "game/player/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace game {

namespace {

constexpr glm::vec3 kAlongRoad{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

// A span of zero or less counts as finished, which avoids the division and takes that phase
// straight to its end.
float share(float elapsed, float seconds) { return seconds > 0.0f ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f; }

}  // namespace

void FallenBody::Reflect(engine::TypeBuilder<FallenBody>& t) {
  t.field("body", &FallenBody::body)
      .field("fallSeconds", &FallenBody::fallSeconds)
      .field("knockBack", &FallenBody::knockBack)
      .field("sinkDepth", &FallenBody::sinkDepth)
      .field("sinkSeconds", &FallenBody::sinkSeconds)
      .field("clearAhead", &FallenBody::clearAhead)
      .property("IsFalling", &FallenBody::IsFalling)
      .method("Fall", &FallenBody::Fall);
}

void FallenBody::Fall() {
  // A call during a fall is ignored; otherwise start_ would be taken again from the moved body.
  if (falling_ || !body) return;
  falling_ = true;
  elapsed_ = 0.0f;
  start_ = body->position();
}

void FallenBody::Update() {
  if (!falling_) return;
  if (!body) {
    falling_ = false;
    return;
  }
  elapsed_ += world().time().deltaTime();
  // Fast at first, then slowing: halfway through the fall back is 1 - 0.5 * 0.5 = 0.75, so a
  // knockBack of 6 has already moved the body 4.5.
  const float back = 1.0f - (1.0f - share(elapsed_, fallSeconds)) * (1.0f - share(elapsed_, fallSeconds));
  // Negative until the fall is over, so with a positive sinkSeconds the clamp keeps this at 0
  // until then.
  const float sunk = share(elapsed_ - fallSeconds, sinkSeconds);
  body->setPosition(start_ + kAlongRoad * (knockBack * back) + kDown * (sinkDepth * sunk * sunk));
  if (sunk >= 1.0f || SquadReached()) Clear();
}

bool FallenBody::SquadReached() const {
  const PlayerController* squad = PlayerController::InScene();
  return squad && squad->transform().position().z >= body->position().z - clearAhead;
}

void FallenBody::Clear() {
  falling_ = false;
  body->gameObject().SetActive(false);
}

}  // namespace game
