#pragma once
// Hears that a transform's world placement changed, so that a mirror of it (a physics body) is
// brought up to date only when something moved instead of asking every transform it mirrors.
namespace engine {

class Transform;

class TransformListener {
 public:
  virtual void transformMoved(Transform& transform) = 0;

 protected:
  ~TransformListener() = default;
};

}  // namespace engine
