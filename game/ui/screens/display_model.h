#pragma once
// A display model is a gun model shown on its own (gun collection, weapon offer): the gun's
// template with its skin among its children. The skin of a model is the first of its children that
// carries a GunSkin (the gun templates keep their firing point ahead of the skin).
namespace engine {
class GameObject;
}

namespace game {

class GunSkin;

// None when no child carries a skin.
GunSkin* DisplayModelSkin(const engine::GameObject& model);

// Shows the model and starts its skin's display spin.
void ShowDisplayModel(engine::GameObject& model);

}  // namespace game
