#pragma once
// FallenBody: a defeated giant or boss does not stay on the road the squad runs along. As it
// falls, the body is thrown back along the road (away from the squad) by `knockBack`; once down it
// sinks `sinkDepth` into the road over `sinkSeconds` and is hidden. Should the squad come within
// `clearAhead` of it first, it is hidden at once, so the figures are never drawn inside it.
#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace engine

namespace game {

class FallenBody : public engine::Component {
 public:
  static constexpr const char* TypeName = "FallenBody";
  static void Reflect(engine::TypeBuilder<FallenBody>& t);

  void Update() override;

  // The body starts to go: thrown back while it falls, then sunk and hidden.
  void Fall();
  bool IsFalling() const { return falling_; }

  engine::Ref<engine::Transform> body;
  float fallSeconds = 0.75f;  // the fall's own motion
  float knockBack = 6.0f;
  float sinkDepth = 6.0f;
  float sinkSeconds = 0.5f;
  float clearAhead = 2.5f;

 private:
  void Clear();
  bool SquadReached() const;

  bool falling_ = false;
  float elapsed_ = 0.0f;
  glm::vec3 start_{0.0f};
};

}  // namespace game
