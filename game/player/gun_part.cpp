/*
 * Keeps one pose per part: enabling records its world position and local angles, and disabling
 * writes that same pair back to the transform.
 */
#include "game/player/gun_part.h"

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"

namespace game {

void GunPart::OnEnable() {
  initPos = transform().position();
  initRot = transform().localEulerAngles();
}

void GunPart::OnDisable() {
  transform().setPosition(initPos);
  transform().setLocalEulerAngles(initRot);
}

void GunPart::Reflect(engine::TypeBuilder<GunPart>& t) {
  t.state("initPos", &GunPart::initPos).state("initRot", &GunPart::initRot);
}

}  // namespace game
