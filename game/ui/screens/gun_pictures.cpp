#include "game/ui/screens/gun_pictures.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "game/ui/screens/gun_display_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"
#include "platform/scene/drawable.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/scene/render_settings.h"
#include "platform/scene/scene_camera.h"
#include "platform/scene/scene_renderer.h"

namespace game {

namespace {
constexpr int kMinPictureSize = 16;
constexpr int kMaxPictureSize = 1024;

// A sphere around every mesh of the frame, each taken at its own bounding radius.
struct Spheres {
  std::vector<glm::vec3> centres;
  std::vector<float> radii;
};

Spheres MeshSpheres(const engine::RenderFrame& frame, const engine::MeshLibrary& library) {
  Spheres s;
  for (const engine::MeshInstance& m : frame.meshes) {
    const float scale = std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                  glm::length(glm::vec3(m.model[2]))});
    s.centres.push_back(glm::vec3(m.model[3]));
    s.radii.push_back(library.boundingRadius(m.mesh) * scale);
  }
  return s;
}
}  // namespace

void GunPictures::Reflect(engine::TypeBuilder<GunPictures>& t) {
  t.field("pictureCamera", &GunPictures::pictureCamera)
      .field("pictureSize", &GunPictures::pictureSize)
      .field("viewDirection", &GunPictures::viewDirection)
      .field("fill", &GunPictures::fill);
}

engine::TextureId GunPictures::PictureOf(int gunId) {
  if (!rendered_) render();
  if (gunId < 1 || gunId > int(targets_.size())) return {};
  engine::Renderer* renderer = world().service<engine::Renderer>();
  return renderer ? renderer->targetTexture(targets_[std::size_t(gunId - 1)]) : engine::TextureId{};
}

void GunPictures::OnDestroy() {
  if (engine::Renderer* renderer = world().service<engine::Renderer>())
    for (engine::RenderTargetId target : targets_) renderer->destroyRenderTarget(target);
  targets_.clear();
}

void GunPictures::render() {
  rendered_ = true;
  if (!world().service<engine::Renderer>() || !world().service<engine::MeshCatalog>() || !pictureCamera) return;
  if (!GunDisplayManager::Exists()) return;
  if (pictureSize < kMinPictureSize || pictureSize > kMaxPictureSize) {
    spdlog::error("[GunPictures] pictureSize {} is outside {} to {} pixels; the tiles show no pictures.", pictureSize,
                  kMinPictureSize, kMaxPictureSize);
    return;
  }
  for (const auto& model : GunDisplayManager::Instance()->guns)
    targets_.push_back(model ? renderModel(*model) : engine::RenderTargetId{});
}

engine::RenderTargetId GunPictures::renderModel(const engine::GameObject& model) {
  engine::Renderer& renderer = *world().service<engine::Renderer>();
  const engine::MeshCatalog& meshes = *world().service<engine::MeshCatalog>();
  engine::RenderFrame frame;
  engine::collectObject(model, frame, engine::DrawContext{meshes, &renderer, glm::vec2(float(pictureSize))});
  if (frame.meshes.empty()) return {};

  // Frame the model: look along the view direction at the middle of its extent across the view,
  // from far enough that the widest side spans `fill` of the picture.
  const Spheres spheres = MeshSpheres(frame, renderer.meshes());
  const glm::vec3 toEye = glm::normalize(model.transform().rotation() * viewDirection);
  engine::Transform& lens = pictureCamera->transform();
  lens.setPosition(toEye);
  lens.lookAt(glm::vec3(0.0f));
  const glm::vec3 right = lens.right(), up = lens.up();
  glm::vec2 low(INFINITY), high(-INFINITY);
  float nearest = -INFINITY;
  for (std::size_t i = 0; i < spheres.centres.size(); ++i) {
    const glm::vec3 c = spheres.centres[i];
    const float r = spheres.radii[i];
    const glm::vec2 across{glm::dot(c, right), glm::dot(c, up)};
    low = glm::min(low, across - r);
    high = glm::max(high, across + r);
    nearest = std::max(nearest, glm::dot(c, toEye) + r);
  }
  const glm::vec2 middle = (low + high) * 0.5f;
  const float halfExtent = std::max(high.x - low.x, high.y - low.y) * 0.5f / std::clamp(fill, 0.1f, 1.0f);
  const float halfFov = glm::radians(pictureCamera->fieldOfView) * 0.5f;
  const float distance = halfExtent / std::tan(halfFov);
  lens.setPosition(right * middle.x + up * middle.y + toEye * (nearest + distance));

  frame.camera = pictureCamera->view(1.0f);
  frame.sky.reset();
  frame.fog.enabled = false;
  if (const auto* look = world().service<engine::RenderSettings>()) frame.light = look->light;
  const engine::RenderTargetId target = renderer.createRenderTarget(pictureSize, pictureSize);
  renderer.render(frame, target);
  return target;
}

}  // namespace game
