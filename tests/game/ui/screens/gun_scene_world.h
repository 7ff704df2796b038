#pragma once
// GunSceneWorld: the game's headless world wired as the app wires its UI (screen size, input
// latch, event system, late-stage layout), for tests that load the real gun scene and tap it
// through the event system.
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_screen.h"
#include "tests/game/support/game_world_test.h"

namespace engine {
class GameObject;
}

namespace game {
class GunItemView;
class GunScreen;
}  // namespace game

namespace gametest {

class GunSceneWorld : public GameWorldTest {
 protected:
  GunSceneWorld();
  void SetUp() override;

  void step(int frames = 1);
  // Runs the game manager's first frame, loads the gun scene and runs its first frame (the screen
  // manager shows the gun screen).
  void openGunScene();
  // A press and a release on the middle of the UI object, through the event system.
  void tap(const engine::GameObject& object);
  void tapTile(int index) { tap(tileObject(index)); }

  game::GunScreen& screen();
  // The tiles under the grid, in the order shown.
  std::vector<game::GunItemView*> tiles();
  const engine::GameObject& tileObject(int index);
  // The object at a path below the screen's column ("Unlock", "Name").
  engine::GameObject& column(const std::string& path);
  std::string text(const std::string& path);
  // The display model that is shown, by name; empty when none is.
  std::string shownModel();
  std::vector<std::string> logLines(const char* kind);

  engine::UiScreen uiScreen;
  engine::Input input;
  engine::EventSystem events{world, input};
};

}  // namespace gametest
