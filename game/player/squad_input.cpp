/*
 * Copies one frame's pointer, axis and key readings from the input service into a plain struct, so
 * its users need no access to the service. Without the service the struct keeps its defaults.
 */
#include "game/player/squad_input.h"

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace game {

SquadInput ReadSquadInput(engine::World& world) {
  SquadInput out;
  const engine::Input* input = world.service<engine::Input>();
  if (!input) return out;
  out.pointer.pressed = input->pointerDown();
  out.pointer.held = input->pointerHeld();
  out.pointer.released = input->pointerUp();
  out.pointer.position = input->pointerPosition();
  out.steer = input->steerAxis();
  out.increaseKey = input->GetKeyDown("W");
  out.decreaseKey = input->GetKeyDown("C");
  return out;
}

}  // namespace game
