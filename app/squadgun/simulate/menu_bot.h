#pragma once
// MenuBot: plays the game around the run as a thrifty player would, with presses of the real
// pointer on the real buttons. On the home screen it buys the cheapest upgrade it can afford (a
// free one costs nothing), one press at a time, until none is affordable, then presses PLAY; a
// free gift that is due it takes first, and on every third visit it looks at the daily quests
// first while their badge shows. In a popup it claims what is offered: the multiplied reward,
// every chest, the offered gun, the doubled gift, each quest reward and the day's prize, the retry.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"

namespace engine {
class Button;
class Input;
class World;
}  // namespace engine

namespace game {
class MainScreen;
}

namespace squadgun {

class MenuBot {
 public:
  enum class Press { None, Upgrade, Play, Popup };

  // Forgets a press in progress and the popup it was waiting on (after a scene load).
  void reset();
  // One frame between runs: a press goes down in one frame and up in the next. Answers what the
  // press that went down this frame was for.
  Press act(engine::World& world, engine::Input& input);
  // The home screen is up with no popup over it, every upgrade and PLAY ready for a press.
  bool readyAtHome(engine::World& world);

 private:
  Press atHome(engine::World& world, engine::Input& input);
  Press inPopup(engine::World& world, engine::Input& input);
  // The scene's home screen, looked up again after a scene load.
  game::MainScreen* home(engine::World& world);
  bool press(engine::World& world, engine::Input& input, const engine::Button& button);

  std::optional<glm::vec2> releaseAt_;  // the pointer is down there since the last frame
  int waitFrames_ = 0;                  // frames before the next press
  std::string popupSeen_;               // the popup on top, to let a new one settle first
  engine::Ref<game::MainScreen> home_;
  bool giftTried_ = false;     // the free gift was looked at on this visit of the home screen
  bool questsLooked_ = false;  // the quests were considered on this visit
  int visits_ = 0;             // visits of the home screen so far, for the quests' rate
};

}  // namespace squadgun
