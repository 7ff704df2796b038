#pragma once
// FinishCallbacks: what runs when an animation's run ends, told the animated scene object. add()
// appends; set() replaces them all (an empty callback clears). A callback may change the list of
// the animation that is finishing: the run that ends calls the callbacks it had at its end.
#include <utility>

#include "platform/core/callback_list.h"

namespace engine {
class GameObject;
}

namespace Quorvane {

class FinishCallbacks {
 public:
  using List = engine::CallbackList<engine::GameObject&>;
  using Callback = List::Callback;

  void add(Callback callback) { callbacks_.add(std::move(callback)); }
  void set(Callback callback) {
    callbacks_.clear();
    if (callback) add(std::move(callback));
  }
  // The ending run's own copy is invoked, so that what its callbacks change applies to the next run.
  void invoke(engine::GameObject& object) const {
    List ending = callbacks_;
    ending.invoke(object);
  }

 private:
  List callbacks_;
};

}  // namespace Quorvane
