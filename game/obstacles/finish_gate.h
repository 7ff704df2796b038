#pragma once
// FinishGate: the finish line. The squad passing it hands the run to the final platform; an
// escaping giant reaching it is removed.
#include "platform/core/component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
}  // namespace engine

namespace game {

class FinishGate : public engine::Component {
 public:
  static constexpr const char* TypeName = "FinishGate";
  static void Reflect(engine::TypeBuilder<FinishGate>& t);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool isActive = false;
};

}  // namespace game
