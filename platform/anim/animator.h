#pragma once
// Animator: plays named states of a procedural figure (see figure.h) on the parts found under its
// object. `Play` starts a state at once, `CrossFade` blends into it; looping states repeat,
// one-shot states ("die", "death", "Open") hold their last pose. An unknown state is logged and
// changes nothing. The figure's parts are bound on first use, their placement then is the rest pose.
// The clocks move every frame; the parts are written when something reads them (figure_rig.h).
#include <string>

#include "platform/anim/figure_rig.h"
#include "platform/core/component.h"

namespace engine {

template <class T>
class TypeBuilder;

class Animator : public Component {
 public:
  static constexpr const char* TypeName = "Animator";
  static void Reflect(TypeBuilder<Animator>& t);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Play(const std::string& state);
  void CrossFade(const std::string& state, float seconds);
  const std::string& CurrentState() const { return currentName_; }
  // Seconds of the current state played so far, after speed and the figure's tempo.
  float stateTime() const { return time_; }
  // Moves every state on by `dt` seconds of engine time; the parts owe the pose then reached.
  void advance(float dt);
  // How many of the figure's parts were found under the object (0 before the first use).
  std::size_t partCount() const { return rig_.boundCount(); }

  std::string figure = "stickman";
  float speed = 1.0f;

 private:
  bool bind();
  const FigureMotion* motionFor(const std::string& state);
  void enter(const FigureMotion& motion);

  const Figure* figure_ = nullptr;
  FigureRig rig_;
  bool bound_ = false;
  const FigureMotion* current_ = nullptr;
  std::string currentName_;
  float time_ = 0.0f;
  bool holding_ = false;  // a one-shot state posed at its end: nothing to pose until a new state
  const FigureMotion* fadingOut_ = nullptr;  // the state a cross-fade leaves
  float fadingOutTime_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;
};

}  // namespace engine
