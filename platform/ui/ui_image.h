#pragma once
// UiImage, named "Image" in data: a sprite (an SVG file, a path under the asset folder such as
// "sprites/panel.svg") drawn over its rectangle in its colour, or a plain rectangle of the colour
// without a sprite. The sprite is rasterised at the size it is shown at. A partial fill shows part
// of it: horizontal, vertical or radial (360°) from `fillOrigin`, clockwise or not.
// `preserveAspect` fits the sprite's own proportions inside the rectangle. A sprite that cannot be
// read is logged once and drawn as a plain rectangle.
#include <filesystem>
#include <string>

#include "platform/render/render_frame.h"
#include "platform/ui/graphic.h"

namespace engine {

template <class T>
class TypeBuilder;

class UiImage : public Graphic {
 public:
  static constexpr const char* TypeName = "Image";
  static void Reflect(TypeBuilder<UiImage>& t);

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string path);
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount);

  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void Awake() override;
  void emit(const UiDrawContext& ctx, const UiElement& element) const override;

 private:
  // Whether the sprite file reads; the first failure for each sprite set is logged.
  bool spriteReadable() const;

  std::string sprite_;
  float fillAmount_ = 1.0f;
  mutable std::string checkedSprite_;
  mutable std::filesystem::path spritePath_;
  mutable bool readable_ = false;
  mutable float aspect_ = 1.0f;
};

}  // namespace engine
