/*
 * Registers this folder's reflected component types, Animator and ParticleSystem, through one
 * registerType call each.
 */
#include "platform/anim/register.h"

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/core/reflect/type_builder.h"

namespace engine {

void registerAnimTypes() {
  registerType<Animator>();
  registerType<ParticleSystem>();
}

}  // namespace engine
