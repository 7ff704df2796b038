#pragma once
// The physics library's heap: small blocks (the broadphase tree's nodes, contact manifolds, pair
// arrays) come from free lists of fixed size classes, so a body that moves between the
// broadphase's moving and resting trees every frame reuses the nodes it gave back instead of
// asking the C library each time. Blocks given back stay with the pool for the process's life;
// large or over-aligned requests go straight to the C library.
#include <cstddef>

namespace engine::bullet_memory {

// Routes the library's allocations through the pool. Called before the library allocates
// anything (the first PhysicsWorld does); later calls do nothing.
void install();

// The pool as the library sees it, exposed for tests: a block of at least `size` bytes aligned to
// `alignment`, and its release (null is ignored).
void* allocate(std::size_t size, int alignment);
void release(void* block);

}  // namespace engine::bullet_memory
