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

FigureRig::~FigureRig() {
  // No writes here: the world may be tearing its objects down in any order.
  if (!owing_) return;
  for (Bone& bone : bones_)
    if (Transform* part = bone.transform.get()) part->endDeferral(*this);
}

void FigureRig::bind(const Transform& root, const Figure& figure) {
  for (std::size_t i = 0; i < kMaxFigureParts; ++i) {
    Transform* part = figure.parts[i].empty() ? nullptr : findDescendant(root, figure.parts[i]);
    bones_[i] = part ? Bone{part, part->localPosition(), part->localRotation()} : Bone{};
  }
  const float height = bones_[0].restPosition.y;
  offsetScale_ = bones_[0].transform && height > 0.0f ? height / figure.restHeight : 1.0f;
}

void FigureRig::pose(const PoseSample& sample, const MotionStyle& style) {
  owed_ = sample;
  style_ = &style;
  if (owing_) return;
  // A part owed to another figure's rig settles that rig first, which may write parts of ours:
  // until every part owes this rig, a settle of it has nothing to write.
  for (Bone& bone : bones_)
    if (Transform* part = bone.transform.get()) part->deferPlacement(*this);
  owing_ = true;
}

// Every bound part at its rest placement moved by the pose of its slot.
void FigureRig::settle() {
  if (!owing_) return;
  owing_ = false;
  const FigurePose pose = poseOf(owed_, *style_);
  for (std::size_t i = 0; i < kMaxFigureParts; ++i) {
    Transform* part = bones_[i].transform.get();
    if (!part) continue;
    part->endDeferral(*this);
    part->setLocalPlacement(bones_[i].restPosition + pose[i].offset * offsetScale_, bones_[i].restRotation * pose[i].rotation);
  }
}

std::size_t FigureRig::boundCount() const {
  std::size_t n = 0;
  for (const Bone& b : bones_) n += b.transform ? 1 : 0;
  return n;
}

}  // namespace engine
