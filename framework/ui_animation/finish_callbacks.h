#pragma once
// FinishCallbacks: what runs when an animation's run ends, told the animated scene object. add()
// appends; set() replaces them all (an empty callback clears). A callback may change the list of
// the animation that is finishing: the run that ends calls the callbacks it had at its end.
#include <functional>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace Quorvane {

class FinishCallbacks {
 public:
  using Callback = std::function<void(engine::GameObject&)>;

  void add(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void set(Callback callback) {
    callbacks_.clear();
    if (callback) add(std::move(callback));
  }
  void invoke(engine::GameObject& object) const {
    const std::vector<Callback> ending = callbacks_;
    for (const Callback& callback : ending) callback(object);
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace Quorvane
