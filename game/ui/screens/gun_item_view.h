#pragma once
// GunItemView: one tile of the gun collection: the gun's picture, a dimming layer and a marker
// while the gun is above the player's level, a lock while it is not owned, and a frame whose
// colour says whether the tile is the selected one.
#include <glm/vec4.hpp>

#include "framework/lists/recyclable_list_item.h"
#include "game/state/gun_data.h"
#include "platform/render/render_types.h"

namespace engine {
class GameObject;
class RawImage;
class UiImage;
}  // namespace engine

namespace game {

class GunItemView : public Quorvane::RecyclableListItem<GunInfo> {
 public:
  static constexpr const char* TypeName = "GunItemView";
  static void Reflect(engine::TypeBuilder<GunItemView>& t);

  void Initialize(const GunInfo&) override {}
  // Lock and availability from the stored progress.
  void Setup(const GunInfo& info) override;
  void Removed() override {}

  // The frame in colorSelected or colorNormal.
  void SetSelected(bool selected);
  // The gun's picture; none leaves the tile's own colour showing.
  void ShowPicture(engine::TextureId picture);

  engine::Ref<engine::RawImage> imgItem;
  engine::Ref<engine::UiImage> imgDim;
  engine::Ref<engine::UiImage> imgOutline;
  engine::Ref<engine::GameObject> goLocked;
  engine::Ref<engine::GameObject> goUnavailable;
  glm::vec4 colorNormal{1.0f};
  glm::vec4 colorSelected{1.0f, 0.8f, 0.2f, 1.0f};
};

}  // namespace game
