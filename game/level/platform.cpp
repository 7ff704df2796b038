/*
 * Registers one value under two names: the field finishZPos and the getter property FinishZPos.
 */
#include "game/level/platform.h"

#include "platform/core/reflect/type_builder.h"

namespace game {

void Platform::Reflect(engine::TypeBuilder<Platform>& t) {
  t.field("finishZPos", &Platform::finishZPos).property("FinishZPos", &Platform::FinishZPos);
}

}  // namespace game
