#pragma once
// Platform: marks a hand-made preset level and gives its length along z, from the level's start
// to where the final platform follows.
#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class Platform : public engine::Component {
 public:
  static constexpr const char* TypeName = "Platform";
  static void Reflect(engine::TypeBuilder<Platform>& t);

  float FinishZPos() const { return finishZPos; }

  float finishZPos = 0.0f;
};

}  // namespace game
