#pragma once
// GunPictures: the tile pictures of the gun collection, rendered from the scene's own display
// models (GunDisplayManager) rather than drawn by hand. On the first request each model is drawn
// once, alone, from `viewDirection` (in the model's own space) and framed to fill `fill` of a
// square picture of `pictureSize` pixels on a clear background; the pictures live as long as this
// component. Without a renderer (tests) or a model there is no picture, and the tile shows its own
// colour instead. The lens is `pictureCamera`, kept on an inactive object so that the scene is
// never drawn from it.
#include <vector>

#include <glm/vec3.hpp>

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

  void OnDestroy() override;

  // The picture of the gun with that id; none when it has none.
  engine::TextureId PictureOf(int gunId);

  engine::Ref<engine::SceneCamera> pictureCamera;
  int pictureSize = 256;
  glm::vec3 viewDirection{1.0f, 0.35f, 0.0f};
  float fill = 0.9f;

 private:
  void render();
  engine::RenderTargetId renderModel(const engine::GameObject& model);

  bool rendered_ = false;
  std::vector<engine::RenderTargetId> targets_;  // entry i: the gun with id i + 1
};

}  // namespace game
