/*
 * Renders the display models one after another into square render targets and hands out their
 * textures by gun id. Start checks the settings once and disables the component when no picture
 * can be made. Update then appends to targets_ in model order, so the length of that list is also
 * the progress counter, and it disables the component once the list is as long as the model list.
 * PictureOf reads the same list, and OnDestroy gives the targets back to the renderer.
 */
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
// These limits also keep the tangent in renderModel finite and above zero, since half the angle
// stays between 0.5 and 60 degrees.
constexpr float kMinFieldOfView = 1.0f;
constexpr float kMaxFieldOfView = 120.0f;

// The sphere around one mesh instance: at its origin, its mesh's bounding radius at its largest scale.
float BoundingRadius(const engine::MeshInstance& m, const engine::MeshLibrary& library) {
  // The first three matrix columns hold the scaled axes, so their lengths are the scales. Taking
  // the largest keeps an unevenly scaled mesh inside the sphere: scales 1, 2, 1 with a mesh radius
  // of 0.5 give 1.0.
  const float scale = std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                glm::length(glm::vec3(m.model[2]))});
  return library.boundingRadius(m.mesh) * scale;
}
}  // namespace

void GunPictures::Reflect(engine::TypeBuilder<GunPictures>& t) {
  t.field("pictureCamera", &GunPictures::pictureCamera)
      .field("pictureSize", &GunPictures::pictureSize)
      .field("viewDirection", &GunPictures::viewDirection)
      .field("fill", &GunPictures::fill)
      .field("picturesPerFrame", &GunPictures::picturesPerFrame);
}

// renderModel dereferences the renderer, the mesh catalogue and the camera without testing them;
// it relies on Start having passed this check.
bool GunPictures::canRender() const {
  return world().service<engine::Renderer>() && world().service<engine::MeshCatalog>() && pictureCamera &&
         GunDisplayManager::Exists();
}

void GunPictures::Start() {
  if (pictureSize < kMinPictureSize || pictureSize > kMaxPictureSize) {
    spdlog::error("[GunPictures] pictureSize {} is outside {} to {} pixels; the tiles show no pictures.", pictureSize,
                  kMinPictureSize, kMaxPictureSize);
    setEnabled(false);
  } else if (pictureCamera &&
             (pictureCamera->fieldOfView < kMinFieldOfView || pictureCamera->fieldOfView > kMaxFieldOfView)) {
    spdlog::error("[GunPictures] The picture camera's field of view {} is outside {} to {} degrees; no pictures.",
                  pictureCamera->fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    setEnabled(false);
  } else if (!canRender()) {
    // Nothing is logged here, unlike the two range errors above, because running without a
    // renderer is an accepted setup.
    setEnabled(false);
  }
}

void GunPictures::Update() {
  if (!GunDisplayManager::Exists()) return setEnabled(false);
  const auto& models = GunDisplayManager::Instance()->guns;
  // A picturesPerFrame of zero or less still makes one picture per frame, otherwise the work would
  // never end. With 5 models and a value of 2, the updates make 2, 2 and 1.
  for (int made = 0; made < std::max(picturesPerFrame, 1) && targets_.size() < models.size(); ++made) {
    const engine::GameObject* model = models[targets_.size()].get();
    // A missing model, or one without meshes, still takes an entry. That keeps entry i matched to
    // gun id i + 1 and lets the loop move on.
    targets_.push_back(model ? renderModel(*model) : engine::RenderTargetId{});
    // After the push the list size equals the id of the gun just done. The callback comes after
    // the push so that a listener calling PictureOf finds the entry.
    if (!targets_.back().isNone()) OnPictureReady.invoke(int(targets_.size()));
  }
  if (targets_.size() >= models.size()) setEnabled(false);
}

engine::TextureId GunPictures::PictureOf(int gunId) const {
  engine::Renderer* renderer = world().service<engine::Renderer>();
  // The upper bound is the number of entries made so far, so a gun whose turn has not come gets
  // none rather than an out-of-range read.
  if (!renderer || gunId < 1 || gunId > int(targets_.size())) return {};
  return renderer->targetTexture(targets_[std::size_t(gunId - 1)]);
}

void GunPictures::OnDestroy() {
  // The renderer may already be gone at teardown; then only the list is cleared.
  if (engine::Renderer* renderer = world().service<engine::Renderer>())
    for (engine::RenderTargetId target : targets_) renderer->destroyRenderTarget(target);
  targets_.clear();
}

engine::RenderTargetId GunPictures::renderModel(const engine::GameObject& model) {
  engine::Renderer& renderer = *world().service<engine::Renderer>();
  const engine::MeshCatalog& meshes = *world().service<engine::MeshCatalog>();
  engine::RenderFrame frame;
  engine::collectObject(model, frame, engine::DrawContext{meshes, &renderer, glm::vec2(float(pictureSize))});
  // Leaving before a target is created avoids an empty picture, and it guarantees at least one
  // sphere for the bounds below.
  if (frame.meshes.empty()) return {};

  // Frame the model: look along the view direction at the middle of its extent across the view,
  // from far enough that the wider side spans `fill` of the picture.
  const glm::vec3 toEye = glm::normalize(model.transform().rotation() * viewDirection);
  engine::Transform& lens = pictureCamera->transform();
  // This position is temporary: one unit out and aimed at the origin, it yields the right and up
  // axes of the final view. Only the position changes afterwards, so the axes stay valid.
  lens.setPosition(toEye);
  lens.lookAt(glm::vec3(0.0f));
  const glm::vec3 right = lens.right(), up = lens.up();
  // The bounds start inside out, so the first sphere sets both ends.
  glm::vec2 low(INFINITY), high(-INFINITY);
  float nearest = -INFINITY;
  for (const engine::MeshInstance& m : frame.meshes) {
    const glm::vec3 c = glm::vec3(m.model[3]);
    const float r = BoundingRadius(m, renderer.meshes());
    const glm::vec2 across{glm::dot(c, right), glm::dot(c, up)};
    low = glm::min(low, across - r);
    high = glm::max(high, across + r);
    // The point furthest towards the eye, over all spheres, is where the viewing distance is
    // measured from.
    nearest = std::max(nearest, glm::dot(c, toEye) + r);
  }
  const glm::vec2 middle = (low + high) * 0.5f;
  // The clamp keeps a fill of zero from dividing by zero. A model 2 wide and 1 high with a fill of
  // 0.9 gives 2 * 0.5 / 0.9, about 1.11.
  const float halfExtent = std::max(high.x - low.x, high.y - low.y) * 0.5f / std::clamp(fill, 0.1f, 1.0f);
  const float halfFov = glm::radians(pictureCamera->fieldOfView) * 0.5f;
  // Half the picture spans halfExtent at this distance: 1.11 with a 60 degree field of view gives
  // 1.11 / tan(30°), about 1.92. Adding it to the nearest point puts the whole model at or beyond
  // that plane, where perspective only makes it smaller.
  const float distance = halfExtent / std::tan(halfFov);
  lens.setPosition(right * middle.x + up * middle.y + toEye * (nearest + distance));

  frame.camera = pictureCamera->view(1.0f);
  frame.sky.reset();
  frame.fog.enabled = false;
  // The scene's light is used when there are render settings; otherwise the frame keeps the light
  // it already has.
  if (const auto* look = world().service<engine::RenderSettings>()) frame.light = look->light;
  const engine::RenderTargetId target = renderer.createRenderTarget(pictureSize, pictureSize);
  renderer.render(frame, target);
  return target;
}

}  // namespace game
