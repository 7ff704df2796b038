/*
 * Binds the generic TweenEngine to Transform. Constant Property records pair the Transform's
 * getters with its setters, and targetOf joins the Transform's address to its GameObject's id. The
 * functions in tweens choose a record, build the target and hand both to the engine, which returns
 * the handle. That same id is what kill() later uses to find the tweens again.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

// One float of a vec3 getter and setter pair, carried in lane x whatever the axis, hence the width
// of 1. The accessors are template arguments because the lambdas must capture nothing to become
// plain function pointers.
template <int Axis, glm::vec3 (Transform::*Get)() const, void (Transform::*Set)(glm::vec3)>
constexpr Property axisProperty() {
  return Property{
      [](const void* o) -> glm::vec4 { return glm::vec4((static_cast<const Transform*>(o)->*Get)()[Axis], 0, 0, 0); },
      [](void* o, const glm::vec4& v) {
        auto* t = static_cast<Transform*>(o);
        // The vector is read afresh at each write and one component replaced, so an x tween and a
        // y tween can run on the same Transform without undoing each other.
        glm::vec3 p = (t->*Get)();
        p[Axis] = v.x;
        (t->*Set)(p);
      },
      1,
  };
}

// The Transform's own Euler convention (Transform::setLocalEulerAngles).
glm::quat fromEuler(glm::vec3 degrees) { return glm::quat(glm::radians(degrees)); }

// Common path of the three shakes, which differ only in the property they pass. Snapping is a
// setting of the tween rather than of ShakeOptions, so it is applied to the returned handle.
Tween shakeOf(TweenEngine& engine, Transform& transform, const Property& property, float duration, glm::vec3 strength,
              int vibrato, float randomness, bool snapping, bool fadeOut) {
  ShakeOptions options;
  options.strength = strength;
  options.vibrato = vibrato;
  options.randomness = randomness;
  options.fadeOut = fadeOut;
  return engine.shake(tweens::targetOf(transform), property, duration, options).snapping(snapping);
}

}  // namespace

namespace transform_properties {
// These records hold only function pointers and a width, all constant expressions, so they are
// ready before dynamic initialisers elsewhere run. The extern declarations in the header give them
// external linkage, which a const at namespace scope would otherwise lack.
const Property kPosition = memberProperty<&Transform::position, &Transform::setPosition>();
const Property kLocalPosition = memberProperty<&Transform::localPosition, &Transform::setLocalPosition>();
const Property kLocalScale = memberProperty<&Transform::localScale, &Transform::setLocalScale>();
// The two quaternion records go to the engine's rotate() below, not to(), because blending the
// four lanes separately would not follow the arc.
const Property kRotation = memberProperty<&Transform::rotation, &Transform::setRotation>();
const Property kLocalRotation = memberProperty<&Transform::localRotation, &Transform::setLocalRotation>();
// Euler angles are three independent numbers here, so a value past 360 keeps its extra turns.
const Property kEulerAngles = memberProperty<&Transform::eulerAngles, &Transform::setEulerAngles>();
const Property kLocalEulerAngles = memberProperty<&Transform::localEulerAngles, &Transform::setLocalEulerAngles>();
const Property kPositionAxis[3] = {
    axisProperty<0, &Transform::position, &Transform::setPosition>(),
    axisProperty<1, &Transform::position, &Transform::setPosition>(),
    axisProperty<2, &Transform::position, &Transform::setPosition>(),
};
const Property kLocalPositionAxis[3] = {
    axisProperty<0, &Transform::localPosition, &Transform::setLocalPosition>(),
    axisProperty<1, &Transform::localPosition, &Transform::setLocalPosition>(),
    axisProperty<2, &Transform::localPosition, &Transform::setLocalPosition>(),
};
}  // namespace transform_properties

void useObjectLiveness(TweenEngine& engine) { engine.setLivenessCheck(&ObjectTable::isAlive); }

namespace tweens {

namespace tp = transform_properties;

// The target keeps a raw pointer to the Transform; the id beside it is what lets the engine notice
// that the object has gone before it writes.
TweenTarget targetOf(Transform& transform) { return TweenTarget{&transform, transform.gameObject().id()}; }

// Writes all three components, so it competes with a moveX, moveY or moveZ running on the same
// Transform; combine the single-axis forms instead.
Tween move(TweenEngine& e, Transform& t, glm::vec3 to, float d) { return e.to(targetOf(t), tp::kPosition, to, d); }
Tween moveX(TweenEngine& e, Transform& t, float to, float d) { return e.to(targetOf(t), tp::kPositionAxis[0], to, d); }
Tween moveY(TweenEngine& e, Transform& t, float to, float d) { return e.to(targetOf(t), tp::kPositionAxis[1], to, d); }
Tween moveZ(TweenEngine& e, Transform& t, float to, float d) { return e.to(targetOf(t), tp::kPositionAxis[2], to, d); }
Tween localMove(TweenEngine& e, Transform& t, glm::vec3 to, float d) {
  return e.to(targetOf(t), tp::kLocalPosition, to, d);
}
Tween localMoveX(TweenEngine& e, Transform& t, float to, float d) {
  return e.to(targetOf(t), tp::kLocalPositionAxis[0], to, d);
}
Tween localMoveY(TweenEngine& e, Transform& t, float to, float d) {
  return e.to(targetOf(t), tp::kLocalPositionAxis[1], to, d);
}
Tween localMoveZ(TweenEngine& e, Transform& t, float to, float d) {
  return e.to(targetOf(t), tp::kLocalPositionAxis[2], to, d);
}

Tween jump(TweenEngine& e, Transform& t, glm::vec3 to, float power, int jumps, float d) {
  return e.jump(targetOf(t), tp::kPosition, to, power, jumps, d);
}
// The hop is along y of the local position, so a rotated or scaled parent tilts or stretches it.
Tween localJump(TweenEngine& e, Transform& t, glm::vec3 to, float power, int jumps, float d) {
  return e.jump(targetOf(t), tp::kLocalPosition, to, power, jumps, d);
}

Tween scale(TweenEngine& e, Transform& t, glm::vec3 to, float d) { return e.to(targetOf(t), tp::kLocalScale, to, d); }
// The number is an end scale, not a factor: 1.5 means (1.5, 1.5, 1.5) whatever the present scale.
Tween scale(TweenEngine& e, Transform& t, float uniform, float d) { return scale(e, t, glm::vec3(uniform), d); }

// Converting to a quaternion loses whole turns. For (0, 0, 360) the half angle is 180 degrees,
// giving about (0, 0, 0, -1), the same orientation as no turn, so Shortest stays put from rest
// while FullTurns spins once.
Tween rotate(TweenEngine& e, Transform& t, glm::vec3 euler, float d, RotateMode mode) {
  if (mode == RotateMode::FullTurns) return e.to(targetOf(t), tp::kEulerAngles, euler, d);
  return e.rotate(targetOf(t), tp::kRotation, fromEuler(euler), d);
}
Tween localRotate(TweenEngine& e, Transform& t, glm::vec3 euler, float d, RotateMode mode) {
  if (mode == RotateMode::FullTurns) return e.to(targetOf(t), tp::kLocalEulerAngles, euler, d);
  return e.rotate(targetOf(t), tp::kLocalRotation, fromEuler(euler), d);
}
// Takes no RotateMode, since a quaternion cannot say how many turns to make.
Tween rotate(TweenEngine& e, Transform& t, glm::quat to, float d) { return e.rotate(targetOf(t), tp::kRotation, to, d); }
Tween localRotate(TweenEngine& e, Transform& t, glm::quat to, float d) {
  return e.rotate(targetOf(t), tp::kLocalRotation, to, d);
}

Tween shakePosition(TweenEngine& e, Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
  return shakeOf(e, t, tp::kLocalPosition, d, strength, vibrato, randomness, snapping, fadeOut);
}
Tween shakeRotation(TweenEngine& e, Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
  // Shakes Euler angles because the offset is a vec3 of degrees, which can be added to them but
  // not to a quaternion.
  return shakeOf(e, t, tp::kLocalEulerAngles, d, strength, vibrato, randomness, snapping, fadeOut);
}
Tween shakeScale(TweenEngine& e, Transform& t, float d, glm::vec3 strength, int vibrato, float randomness,
                 bool snapping, bool fadeOut) {
  return shakeOf(e, t, tp::kLocalScale, d, strength, vibrato, randomness, snapping, fadeOut);
}

// Matches by the GameObject's id, not the Transform's address, so tweens of other targets with the
// same owner are included.
int kill(TweenEngine& e, Transform& t, bool complete) { return e.killTarget(t.gameObject().id(), complete); }

}  // namespace tweens
}  // namespace engine
