/*
 * Takes each listed effect template through one whole life: it is made from the asset folder,
 * checked to be idle, played, drawn once and stepped until nothing is left. The fixture registers
 * the scene and animation types, then one test body runs per file name in the list at the end, so
 * adding a name there is enough to cover another template.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/anim/particle_system.h"
#include "platform/anim/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/world.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/scene/register.h"

using namespace engine;

namespace {

class EffectTemplates : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    registerSceneTypes();
    registerAnimTypes();
  }
  World world{SQUADGUN_ASSET_DIR, 1};
};

TEST_P(EffectTemplates, LoadPlayAndDrawWithinTheirPool) {
  GameObject* fx = world.Instantiate(world.assets().prototype(std::string("templates/effects/") + GetParam()));
  auto* ps = fx->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_FALSE(ps->isPlaying) << "effects wait to be played";
  ps->Play();
  // Checked before any world step, so the template's particles have to come from the burst inside
  // Play().
  ASSERT_GT(ps->ParticleCount(), 0);
  EXPECT_LE(ps->burstCount, ps->capacity);
  world.step(1 / 60.f);

  MeshLibrary library;
  MeshCatalog catalog{library};
  RenderFrame frame;
  ps->draw(frame, DrawContext{catalog, nullptr, {1080, 1920}});
  EXPECT_EQ(frame.meshes.size(), std::size_t(ps->ParticleCount())) << "a known mesh, visible colours";

  // Ten seconds of frames: a template that loops, or whose particles live longer than that, fails
  // the checks below.
  for (int i = 0; i < 600; ++i) world.step(1 / 60.f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->isPlaying) << "a one-shot effect ends by itself";
}

INSTANTIATE_TEST_SUITE_P(Files, EffectTemplates,
                         ::testing::Values("confetti.json", "breakable_fx.json", "blood_fx.json", "explosion_fx.json",
                                           "coin_burst.json"),
                         [](const auto& info) {
                           // Test names allow no dots, so the extension is cut: "coin_burst.json"
                           // becomes "coin_burst".
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
