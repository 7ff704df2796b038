#include "platform/anim/figure_rig.h"

#include "platform/core/game_object.h"

namespace engine {

namespace {

Transform* findDescendant(const Transform& root, std::string_view name) {
  for (Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    if (Transform* found = findDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void FigureRig::bind(const Transform& root, const Figure& figure) {
  for (std::size_t i = 0; i < kMaxFigureParts; ++i) {
    Transform* part = figure.parts[i].empty() ? nullptr : findDescendant(root, figure.parts[i]);
    bones_[i] = part ? Bone{part, part->localPosition(), part->localRotation()} : Bone{};
  }
  const float height = bones_[0].restPosition.y;
  offsetScale_ = bones_[0].transform && height > 0.0f ? height / figure.restHeight : 1.0f;
}

void FigureRig::apply(const FigurePose& pose) const {
  for (std::size_t i = 0; i < kMaxFigureParts; ++i) {
    Transform* part = bones_[i].transform.get();
    if (!part) continue;
    part->setLocalPosition(bones_[i].restPosition + pose[i].offset * offsetScale_);
    part->setLocalRotation(bones_[i].restRotation * pose[i].rotation);
  }
}

std::size_t FigureRig::boundCount() const {
  std::size_t n = 0;
  for (const Bone& b : bones_) n += b.transform ? 1 : 0;
  return n;
}

}  // namespace engine
