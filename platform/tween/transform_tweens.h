#pragma once
// Tweens of a scene object's Transform (DOMove style): moves, local moves, jumps, scales, rotations
// and shakes, written through the Transform's own setters and tied to the ObjectId of its
// GameObject, so that safe mode stops them quietly once the object is destroyed.
//
//   tweens::localJump(engine, part, origin, 4.0f, 1, 0.5f).ease(Ease::Linear);
//   tweens::localRotate(engine, part, originAngles, 0.5f, RotateMode::FullTurns);
//
// useObjectLiveness() points an engine's safe mode at the engine's object table.
#include "platform/tween/tween_engine.h"

namespace engine {

class Transform;

// Shortest: the short way to the end orientation (quaternion slerp); Euler angles given are only an
// orientation. FullTurns: the whole numeric way from the current Euler angles to the given ones, so
// (0, 0, 720) spins twice.
enum class RotateMode { Shortest, FullTurns };

namespace transform_properties {
extern const Property kPosition;
extern const Property kLocalPosition;
extern const Property kLocalScale;
extern const Property kRotation;           // quaternion
extern const Property kLocalRotation;      // quaternion
extern const Property kEulerAngles;        // degrees
extern const Property kLocalEulerAngles;   // degrees
extern const Property kPositionAxis[3];       // x, y, z of the world position alone
extern const Property kLocalPositionAxis[3];  // x, y, z of the local position alone
}  // namespace transform_properties

void useObjectLiveness(TweenEngine& engine);

namespace tweens {

// The Transform as a tween target, owned by its GameObject.
TweenTarget targetOf(Transform& transform);

Tween move(TweenEngine& engine, Transform& transform, glm::vec3 to, float duration);
Tween moveX(TweenEngine& engine, Transform& transform, float to, float duration);
Tween moveY(TweenEngine& engine, Transform& transform, float to, float duration);
Tween moveZ(TweenEngine& engine, Transform& transform, float to, float duration);
Tween localMove(TweenEngine& engine, Transform& transform, glm::vec3 to, float duration);
Tween localMoveX(TweenEngine& engine, Transform& transform, float to, float duration);
Tween localMoveY(TweenEngine& engine, Transform& transform, float to, float duration);
Tween localMoveZ(TweenEngine& engine, Transform& transform, float to, float duration);

// `jumps` hops of height `power` along +y, landing exactly on `to`.
Tween jump(TweenEngine& engine, Transform& transform, glm::vec3 to, float power, int jumps, float duration);
Tween localJump(TweenEngine& engine, Transform& transform, glm::vec3 to, float power, int jumps, float duration);

// Local scale.
Tween scale(TweenEngine& engine, Transform& transform, glm::vec3 to, float duration);
Tween scale(TweenEngine& engine, Transform& transform, float uniform, float duration);

// Euler angles in degrees.
Tween rotate(TweenEngine& engine, Transform& transform, glm::vec3 eulerDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween localRotate(TweenEngine& engine, Transform& transform, glm::vec3 eulerDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween rotate(TweenEngine& engine, Transform& transform, glm::quat to, float duration);
Tween localRotate(TweenEngine& engine, Transform& transform, glm::quat to, float duration);

// Shakes of the local position, local Euler angles and local scale around their values at the
// start; each ends exactly where it began. `strength` is per axis (a float: the same on all three).
Tween shakePosition(TweenEngine& engine, Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween shakeRotation(TweenEngine& engine, Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween shakeScale(TweenEngine& engine, Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                 float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

// Kills every root tween and sequence tied to the transform's object (DOKill).
int kill(TweenEngine& engine, Transform& transform, bool complete = false);

}  // namespace tweens
}  // namespace engine
