/*
 * Draws a sprite or a plain rectangle as one quad and caches what is known about the sprite file.
 * spriteReadable fills the mutable cache on first need, and emit depends on the path and aspect it
 * leaves there. Since Reflect binds sprite_ and fillAmount_ directly, neither setter can be relied
 * on to have run: the cache is checked by comparing names, and emit clamps the fill again.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/asset_path.h"
#include "platform/core/data_error.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "platform/render/svg_image.h"
#include "platform/ui/graphic_reflect.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_element.h"

namespace engine {

void UiImage::Reflect(TypeBuilder<UiImage>& t) {
  GraphicFields<UiImage>::reflect(t);
  t.field("sprite", &UiImage::sprite_)
      .field("fillAmount", &UiImage::fillAmount_)
      .field("fillMethod", &UiImage::fillMethod)
      .field("fillOrigin", &UiImage::fillOrigin)
      .field("fillClockwise", &UiImage::fillClockwise)
      .field("preserveAspect", &UiImage::preserveAspect);
}

// Checks the sprite early, so a bad file is logged even if the image is never drawn.
void UiImage::Awake() { spriteReadable(); }

void UiImage::setSprite(std::string path) {
  sprite_ = std::move(path);
  spriteReadable();
}

void UiImage::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

bool UiImage::spriteReadable() const {
  if (sprite_.empty()) return false;
  if (checkedSprite_ != sprite_) {
    // Recorded before the read, so a failure is remembered as well and not logged again on each
    // frame.
    checkedSprite_ = sprite_;
    try {
      spritePath_ = assetPathInside(world().assetDir(), sprite_);
    } catch (const DataError& e) {
      readable_ = false;
      spdlog::error("[Image] Cannot read the sprite {} of {}: {}", sprite_, gameObject().path(), e.what());
      return false;
    }
    // Through the renderer, which remembers every file and keeps what it read in the cache folder;
    // a world given no renderer reads the file itself.
    Renderer* renderer = world().service<Renderer>();
    const SvgFileInfo info = renderer ? renderer->svgInfo(spritePath_) : inspectSvg(spritePath_);
    readable_ = info.readable;
    aspect_ = info.aspect;
    if (!readable_) spdlog::error("[Image] Cannot read the sprite {} of {}: {}", sprite_, gameObject().path(), info.error);
  }
  return readable_;
}

void UiImage::emit(const UiDrawContext& ctx, const UiElement& element) const {
  const glm::vec4 color = drawColor(element.alpha);
  if (color.a <= 0.0f || fillAmount_ <= 0.0f) return;
  const bool hasSprite = spriteReadable();
  // The aspect is used only for a readable sprite; after a failed path it may still belong to the
  // previous one.
  const UiRect shown = preserveAspect && hasSprite ? fitAspect(element.localRect, aspect_) : element.localRect;
  UiQuad quad = quadFor(element.drawPlacement, shown, ctx.screenHeight);
  quad.color = color;
  quad.fillAmount = std::clamp(fillAmount_, 0.0f, 1.0f);
  quad.fillMethod = fillMethod;
  quad.fillOrigin = fillOrigin;
  quad.clockwise = fillClockwise;
  if (hasSprite && ctx.renderer) {
    // Uses the canvas scale but not the object's own, so a scale tween keeps the same raster. 200
    // by 100 units at 1.5 pixels each ask for 300 by 150, which rasterSize raises to 305 by 153.
    const glm::ivec2 raster = rasterSize(shown.size() * ctx.canvasScale);
    quad.texture = ctx.renderer->loadSvg(spritePath_, raster.x, raster.y);
  }
  ctx.frame.addQuad(quad);
}

}  // namespace engine
