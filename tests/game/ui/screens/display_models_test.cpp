// The display models of the gun scene and the weapon offer: which model is shown and spinning,
// and the drop and turn of a shown model.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/player/gun_skin.h"
#include "game/ui/screens/display_gun.h"
#include "game/ui/screens/gun_display_manager.h"
#include "game/ui/screens/skin_viewer.h"
#include "platform/core/game_object.h"
#include "tests/game/support/game_world_test.h"

namespace {

class DisplayModels : public gametest::GameWorldTest {
 protected:
  DisplayModels() : GameWorldTest(1) {}

  // A hidden model as the gun templates make them: a firing point first, the skin after it.
  engine::GameObject* makeModel(const std::string& name) {
    // Created hidden, so a model is seen only if the code under test shows it. The order of the
    // two children matters: skinOf() takes the second.
    engine::GameObject* model = world.CreateObject(name);
    model->SetActive(false);
    world.CreateObject("FiringPoint", &model->transform());
    world.CreateObject("Skin", &model->transform())->AddComponent<game::GunSkin>();
    return model;
  }
  static game::GunSkin& skinOf(engine::GameObject* model) {
    return *model->transform().children()[1]->gameObject().GetComponent<game::GunSkin>();
  }
  // "name" for a shown, spinning model, "name (still)" for a shown one that does not spin.
  static std::string seen(const std::vector<engine::Ref<engine::GameObject>>& models) {
    // Hidden models are left out and shown ones joined by commas, so two models shown at once
    // would read "A,B" and fail a check for one.
    std::string out;
    for (const auto& m : models)
      if (m->activeSelf())
        out += (out.empty() ? "" : ",") + m->name() + (skinOf(m.get()).SpinRoutine() ? "" : " (still)");
    return out;
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(1.0f / 60.0f);
  }
};

// Gun ids start at 1 while the list starts at 0: id 2 shows the second model. Ids 0, 4 and -1 have
// no model among three, and then the one shown before is hidden too.
TEST_F(DisplayModels, TheManagerShowsTheModelOfTheGunIdAndHidesTheOthers) {
  auto* manager = world.CreateObject("GunDisplay")->AddComponent<game::GunDisplayManager>();
  manager->guns = {makeModel("Pistol"), makeModel("Revolver"), makeModel("Uzi")};
  manager->ShowGun(2);
  EXPECT_EQ(seen(manager->guns), "Revolver");
  manager->ShowGun(3);
  EXPECT_EQ(seen(manager->guns), "Uzi");
  for (int outside : {0, 4, -1}) {
    manager->ShowGun(outside);
    EXPECT_EQ(seen(manager->guns), "") << "gun id " << outside;
  }
}

// Unlike gun ids, these indices start at 0, so 1 is B. Stopping the spin leaves the model shown;
// only UnlookSkin() or a look at another index hides it.
TEST_F(DisplayModels, TheViewerLooksAtOneModelAtATime) {
  auto* viewer = world.CreateObject("Viewer")->AddComponent<game::SkinViewer>();
  viewer->skins = {makeModel("A"), makeModel("B")};
  viewer->LookSkin(1);
  EXPECT_EQ(seen(viewer->skins), "B");
  viewer->StopSkinSpinner(1);
  EXPECT_EQ(seen(viewer->skins), "B (still)");
  viewer->LookSkin(0);
  EXPECT_EQ(seen(viewer->skins), "A");
  viewer->UnlookSkin(0);
  EXPECT_EQ(seen(viewer->skins), "");
  viewer->LookSkin(0);
  viewer->LookSkin(7);
  EXPECT_EQ(seen(viewer->skins), "") << "an index without a model hides them all";
  // Nothing is checked after these two calls: with no model at the index they only have to return.
  viewer->StopSkinSpinner(7);
  viewer->UnlookSkin(-1);
}

// The model starts at y 5 and comes to rest at 3. The lowest point over the 60 frames tells a drop
// that dips below 3 and returns from one that just stops there.
TEST_F(DisplayModels, AShownGunDropsIntoViewTurnsAndGoesBackWhenHidden) {
  engine::GameObject* model = world.CreateObject("Model");
  model->SetActive(false);
  // Placed while still hidden, so this is the position the model drops from and must have again
  // once hidden.
  model->transform().setLocalPosition({0.0f, 5.0f, 10.0f});
  auto* display = model->AddComponent<game::DisplayGun>();
  display->rotationSpeed = 90.0f;
  model->SetActive(true);
  float lowest = 5.0f;
  for (int i = 0; i < 60; ++i) {
    step();
    lowest = std::min(lowest, model->transform().localPosition().y);
  }
  EXPECT_NEAR(model->transform().localPosition().y, 3.0f, 1e-4f);
  EXPECT_LT(lowest, 3.0f) << "the drop overshoots a little";
  EXPECT_NEAR(glm::degrees(glm::angle(model->transform().localRotation())), 90.0f, 0.5f) << "a second at 90°/s";

  model->SetActive(false);
  EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.0f, 5.0f, 10.0f));
}

}  // namespace
