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
  for (const Ref<Transform>& ref : parts_)
    if (Transform* part = ref.get()) part->endDeferral(*this);
}

void FigureRig::bind(const Transform& root, const Figure& figure) {
  rest_ = RigRest{};
  for (std::size_t i = 0; i < kMaxFigureParts; ++i) {
    Transform* part = figure.parts[i].empty() ? nullptr : findDescendant(root, figure.parts[i]);
    parts_[i] = part;
    if (!part) continue;
    rest_.positions[i] = part->localPosition();
    rest_.rotations[i] = part->localRotation();
  }
  const float height = rest_.positions[0].y;
  rest_.offsetScale = parts_[0] && height > 0.0f ? height / figure.restHeight : 1.0f;
}

void FigureRig::pose(const PoseSample& sample, const MotionStyle& style) {
  owed_ = sample;
  style_ = &style;
  if (owing_) return;
  // A part owed to another figure's rig settles that rig first, which may write parts of ours:
  // until every part owes this rig, a settle of it has nothing to write.
  for (const Ref<Transform>& ref : parts_)
    if (Transform* part = ref.get()) part->deferPlacement(*this);
  owing_ = true;
}

void FigureRig::settle() {
  if (!owing_) return;
  owing_ = false;
  const RigPlacements placements = rigPlacements(rest_, owed_, *style_);
  for (std::size_t i = 0; i < kMaxFigureParts; ++i) {
    Transform* part = parts_[i].get();
    if (!part) continue;
    part->endDeferral(*this);
    part->setLocalPlacement(placements[i].position, placements[i].rotation);
  }
}

std::size_t FigureRig::boundCount() const {
  std::size_t n = 0;
  for (const Ref<Transform>& part : parts_) n += part ? 1 : 0;
  return n;
}

}  // namespace engine
