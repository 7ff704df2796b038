#pragma once
// LossWatch: sits on the squad's object during a simulated run and remembers the last thing the
// squad ran into that can cost stickmen or end the run, so a lost run can name what lost it.
#include <string>

#include "platform/core/component.h"

namespace engine {
class GameObject;
}

namespace squadgun {

struct Contact {
  std::string kind;   // "hazard", "spinner", "block", "safe", "wall", "subtraction gate", "boss"
  std::string piece;  // the road piece holding it (the child of "Level" it lies under)
};

// What `object` is to the squad, or an empty kind when touching it costs nothing.
Contact harmfulContact(const engine::GameObject& object);

class LossWatch : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  const Contact& last() const { return last_; }

 private:
  Contact last_;
};

}  // namespace squadgun
