#pragma once
// A body's bounds handed to the broadphase again unchanged, without working them out again. The
// broadphase, given the same box for a body in its moving set, changes nothing but its bookkeeping:
// it counts the update and files the body as updated in the current stage (bodies not updated for a
// whole cycle of stages move to its resting set). Doing just that leaves the broadphase exactly as
// the full update would, so the pairs it finds, and their order, are the same. For the physics
// backend's .cpp files only.
#include <btBulletCollisionCommon.h>

namespace engine {

// False, with nothing done, when the body is in the resting set: only a full update moves it out.
bool refileUnchangedBounds(btDbvtBroadphase& broadphase, btBroadphaseProxy* proxy);

}  // namespace engine
