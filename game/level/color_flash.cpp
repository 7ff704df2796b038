/*
 * Runs the flash as a tween on the renderer's colour, reading and writing it through the getter
 * and setter bound in `kColor`.
 */
#include "game/level/color_flash.h"

#include "platform/core/world.h"
#include "platform/scene/mesh_renderer.h"
#include "platform/tween/tween_engine.h"

namespace game {

namespace {

constexpr engine::Property kColor = engine::memberProperty<&engine::MeshRenderer::color, &engine::MeshRenderer::setColor>();

}  // namespace

void FlashToWhite(engine::World& world, engine::MeshRenderer& renderer) {
  engine::TweenEngine* tweens = world.service<engine::TweenEngine>();
  if (!tweens) return;
  // An even number of yoyo runs ends on the starting colour; 20 runs of 0.1 s last 2 s.
  tweens->to(engine::TweenTarget{&renderer, renderer.id()}, kColor, glm::vec4(1.0f), kFlashSeconds)
      .loops(kFlashLoops, engine::LoopType::Yoyo);
}

}  // namespace game
