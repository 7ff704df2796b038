#pragma once
// A world with physics, tweens, an in-memory store and a GameManager, and a squad built in code:
// a main player figure and gun stages with chosen required sizes and capacities.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/player/gun_controller.h"
#include "game/player/player_controller.h"
#include "game/state/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/prefs/pref_store.h"
#include "platform/tween/tween_engine.h"
#include "tests/game/support/game_world_test.h"

namespace game {
class Bullet;
}

namespace player_test {

struct StageSize {
  int requiredStickman;
  int stickmanCapacity;
};

class SquadTest : public gametest::GameWorldTest {
 protected:
  SquadTest();
  void SetUp() override;

  // The squad with one stage per entry (hidden until the squad shows them), started on the next step.
  game::PlayerController& makeSquad(const std::vector<StageSize>& stages);
  // A gun stage that fires the game's bullet template from its own place along +z.
  game::GunController& makeGun(engine::Transform* parent, const std::string& name);
  // An object the guns aim at (layer 7 unless given): a box trigger of `size` with `tag`, at `position`.
  engine::GameObject& makeTarget(const std::string& tag, glm::vec3 position, glm::vec3 size = glm::vec3(2.0f),
                                 int layer = 7);
  // The bullets out of their pools right now.
  std::vector<game::Bullet*> bulletsInFlight() const;
  void step(int frames = 1);
  void stepSeconds(float seconds);
  std::vector<std::string> events(const std::string& kind);

  game::PlayerController* squad = nullptr;
  std::vector<game::GunController*> stages;
};

}  // namespace player_test
