#pragma once
// SkinViewer: a row of display models of which one at a time is looked at (gun collection, weapon
// offer). Indices start at 0; an index without a model changes nothing but what the call says of
// the others.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class SkinViewer : public engine::Component {
 public:
  static constexpr const char* TypeName = "SkinViewer";
  static void Reflect(engine::TypeBuilder<SkinViewer>& t);

  // Shows and spins model `index` and hides every other.
  void LookSkin(int index);
  // Hides model `index`.
  void UnlookSkin(int index);
  // Stops the display spin of model `index`; it stays shown.
  void StopSkinSpinner(int index);

  std::vector<engine::Ref<engine::GameObject>> skins;

 private:
  engine::GameObject* model(int index) const;
};

}  // namespace game
