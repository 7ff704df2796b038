#pragma once
// PoolObject: the marker a pool adds to each copy it makes, tying the copy to its pool so that any
// code can hand the object back without knowing which pool it came from.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Quorvane {

class ObjectPool;

class PoolObject : public engine::Component {
 public:
  static constexpr const char* TypeName = "PoolObject";
  static void Reflect(engine::TypeBuilder<PoolObject>& t);

  bool isInPool() const { return isInPool_; }
  // The pool that made this copy; none once that pool is gone.
  ObjectPool* pool() const { return pool_; }
  // The copy's canvas group (CanvasGroup behaviour only).
  engine::Component* canvasGroup() const { return canvasGroup_.get(); }

 private:
  friend class ObjectPool;
  bool isInPool_ = false;
  ObjectPool* pool_ = nullptr;
  std::size_t poolIndex_ = 0;  // position in its pool's list
  engine::Ref<engine::Component> canvasGroup_;
};

}  // namespace Quorvane
