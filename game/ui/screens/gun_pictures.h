#pragma once
// GunPictures: the tile pictures of the gun collection, rendered from the scene's own display
// models (GunDisplayManager) rather than drawn by hand. Each model is drawn once, alone, from
// `viewDirection` (in the model's own space), framed to fill `fill` of a square picture of
// `pictureSize` pixels on a clear background. The pictures are made `picturesPerFrame` at a time,
// from the first frame on, so that entering the scene costs about one picture; OnPictureReady tells
// which gun has its picture. They live as long as this component. Without a renderer (headless,
// tests) there are none, and the tiles show their own colour instead. The lens is `pictureCamera`,
// kept on an inactive object so that the scene is never drawn from it.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/render_types.h"

namespace engine {
class GameObject;
class SceneCamera;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class GunPictures : public engine::Component {
 public:
  static constexpr const char* TypeName = "GunPictures";
  static void Reflect(engine::TypeBuilder<GunPictures>& t);

  void Start() override;
  // Renders the next pictures, until every model has one.
  void Update() override;
  void OnDestroy() override;

  // The picture of the gun with that id; none while it has none.
  engine::TextureId PictureOf(int gunId) const;

  // Raised with the gun id when its picture is ready.
  engine::CallbackList<int> OnPictureReady;

  engine::Ref<engine::SceneCamera> pictureCamera;
  int pictureSize = 256;
  glm::vec3 viewDirection{1.0f, 0.35f, 0.0f};
  float fill = 0.9f;
  int picturesPerFrame = 1;

 private:
  bool canRender() const;
  engine::RenderTargetId renderModel(const engine::GameObject& model);

  std::vector<engine::RenderTargetId> targets_;  // entry i: the gun with id i + 1, once rendered
};

}  // namespace game
