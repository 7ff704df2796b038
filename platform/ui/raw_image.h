#pragma once
// RawImage: a texture drawn over its rectangle in its colour, such as a render target's picture of
// a 3D model. Without a texture it draws nothing.
#include "platform/render/render_types.h"
#include "platform/ui/graphic.h"

namespace engine {

template <class T>
class TypeBuilder;

class RawImage : public Graphic {
 public:
  static constexpr const char* TypeName = "RawImage";
  static void Reflect(TypeBuilder<RawImage>& t);

  TextureId texture() const { return texture_; }
  void setTexture(TextureId texture) { texture_ = texture; }

  void emit(const UiDrawContext& ctx, const UiElement& element) const override;

 private:
  TextureId texture_;
};

}  // namespace engine
