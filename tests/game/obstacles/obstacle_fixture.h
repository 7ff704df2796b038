#pragma once
// A world with physics, tweens, an in-memory store, a GameManager and a running squad of one gun
// stage, on the game's real assets; road objects come from their templates.
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "game/player/gun_controller.h"
#include "game/player/player_controller.h"
#include "game/state/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/prefs/pref_store.h"
#include "platform/tween/tween_engine.h"
#include "tests/game/support/game_world_test.h"

namespace obstacles_test {

class ObstacleTest : public gametest::GameWorldTest {
 protected:
  ObstacleTest();
  void SetUp() override;

  // An obstacle template ("block" for templates/obstacles/block.json) placed at `position`.
  engine::GameObject& spawn(const std::string& name, glm::vec3 position = glm::vec3(0.0f));
  // The first component of type T on the object or below it.
  template <class T>
  T& part(engine::GameObject& object) {
    T* found = object.GetComponentInChildren<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // The squad's collider starts touching the object (what the physics stage delivers).
  void touch(engine::GameObject& object);
  // Adds stickmen until the squad has `size` members.
  void growSquadTo(int size);
  void step(int frames = 1);
  void stepSeconds(float seconds);
  int quest(int id) const { return game->GetQuestProgress(id); }
  // How many times the flow asked for the end-of-run popup `id` so far (the scene holds no popup
  // manager, so each request is logged as an error naming it).
  int popupsAsked(const std::string& id);
  // Puts `obstacle` in the obstacle container of a new bonus road of `multiplier` (tenths).
  void placeOnBonusRoad(engine::GameObject& obstacle, int multiplier);

  game::PlayerController* squad = nullptr;
  game::GunController* gun = nullptr;
  engine::Collider* squadCollider = nullptr;
};

}  // namespace obstacles_test
