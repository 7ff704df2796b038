/*
 * Forwards a second, smaller tween API to the shared TweenEngine. SmallTween starts a tween and
 * wraps its handle in a descriptor, whose setters change that tween and return the descriptor for
 * chaining; the id finds the same tween again later for cancelling.
 */
#include "platform/tween/small_tween.h"

#include <cctype>

#include "platform/tween/tween_engine.h"

namespace engine {
std::optional<SmallEase> parseSmallEase(std::string_view name) {
  if (name.size() > 4 && std::tolower(static_cast<unsigned char>(name[0])) == 'e' &&
      std::tolower(static_cast<unsigned char>(name[1])) == 'a' &&
      std::tolower(static_cast<unsigned char>(name[2])) == 's' &&
      std::tolower(static_cast<unsigned char>(name[3])) == 'e') {
    // Linear is refused after the prefix, so "easeLinear" reads as nothing while plain "linear" is
    // accepted below. A bare "OutBack" fails too, since only Linear passes without the prefix.
    const std::optional<Ease> e = parseEase(name.substr(4));
    if (!e || *e == Ease::Linear) return std::nullopt;
    return static_cast<SmallEase>(*e);
  }
  const std::optional<Ease> e = parseEase(name);
  if (e && *e == Ease::Linear) return SmallEase::linear;
  return std::nullopt;
}

SmallTweenDescr& SmallTweenDescr::setEase(SmallEase ease) {
  tween_.ease(toEase(ease));
  return *this;
}

SmallTweenDescr& SmallTweenDescr::setDelay(float seconds) {
  tween_.delay(seconds);
  return *this;
}

SmallTweenDescr& SmallTweenDescr::setLoopPingPong(int roundTrips) {
  // Each leg counts as one loop, so 3 round trips become 6 loops. Zero stays zero, which loops()
  // raises to a single forward leg.
  tween_.loops(roundTrips < 0 ? -1 : roundTrips * 2, LoopType::Yoyo);
  return *this;
}

SmallTweenDescr& SmallTweenDescr::setLoopClamp(int count) {
  tween_.loops(count < 0 ? -1 : count, LoopType::Restart);
  return *this;
}

SmallTweenDescr& SmallTweenDescr::setFrom(float value) {
  tween_.from(value);
  return *this;
}

SmallTweenDescr& SmallTweenDescr::setFrom(glm::vec3 value) {
  tween_.from(value);
  return *this;
}

SmallTweenDescr& SmallTweenDescr::setOnComplete(TweenAction action) {
  tween_.onComplete(std::move(action));
  return *this;
}

SmallTweenDescr& SmallTweenDescr::setIgnoreTimeScale(bool on) {
  tween_.unscaled(on);
  return *this;
}

std::uint64_t SmallTweenDescr::id() const { return tween_.uniqueId(); }

SmallTweenDescr SmallTween::value(float from, float to, float time, TweenValueAction onUpdate) {
  // Linear is set before the handle is wrapped, so a later setEase() replaces it.
  return SmallTweenDescr(engine_->value(from, to, time, std::move(onUpdate)).ease(Ease::Linear));
}

SmallTweenDescr SmallTween::to(TweenTarget target, const Property& property, glm::vec4 to, float time) {
  return SmallTweenDescr(engine_->to(target, property, to, time).ease(Ease::Linear));
}

SmallTweenDescr SmallTween::delayedCall(float delay, TweenAction action) {
  return SmallTweenDescr(engine_->delayedCall(delay, std::move(action)));
}

void SmallTween::cancel(std::uint64_t id) {
  if (id == 0) return;
  // A stale id gives an empty handle, on which kill() does nothing; a tween inside a sequence is
  // refused with a warning.
  Tween::fromUniqueId(*engine_, id).kill();
}

bool SmallTween::isTweening(std::uint64_t id) const {
  return id != 0 && Tween::fromUniqueId(*engine_, id).isActive();
}

}  // namespace engine
