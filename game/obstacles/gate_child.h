#pragma once
// GateChild: one side of an arithmetic gate. It draws its number by level on its first frame and,
// passed first by the squad, adds or removes that many stickmen one by one.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class Collider;
class MeshRenderer;
class Label3D;
}  // namespace engine

namespace game {

class GateOperation;

enum class OperationType : int { Addition = 0, Subtraction = 1 };

class GateChild : public engine::Component {
 public:
  static constexpr const char* TypeName = "GateChild";
  static void Reflect(engine::TypeBuilder<GateChild>& t);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Draws `number` for the stored level, then sets the label ("+n" / "-n") and the panel colour.
  void Setup();
  // Applies this side to the squad: `number` single-stickman calls, then the used-gate colour.
  void RunOperation();

  engine::Ref<GateOperation> mathGate;
  OperationType operationType = OperationType::Addition;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Label3D> textNumber;
  int number = 0;
};

}  // namespace game
