// Animation cost per frame: a squad of 100 stickmen (6 parts each) posed by their animators and
// read, as a drawn frame reads them; inside a whole world frame, where nothing reads them and only
// the animators' clocks move; and 5 particle systems of 200 live particles simulated and drawn.
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/world.h"
#include "platform/render/mesh_library.h"
#include "platform/render/render_frame.h"
#include "platform/scene/mesh_catalog.h"
#include "platform/scene/register.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Squad {
  engine::World world{SQUADGUN_ASSET_DIR, 1};
  std::vector<engine::Animator*> animators;
  std::vector<const engine::Transform*> bodies;

  Squad() {
    engine::registerSceneTypes();
    engine::registerAnimTypes();
    engine::GameObject& stickman = world.assets().prototype("templates/stickman.json");
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* copy = world.Instantiate(stickman);
      copy->transform().setPosition({float(i % 10), 0.0f, float(i / 10)});
      auto* animator = copy->GetComponent<engine::Animator>();
      animator->Play("run");
      animators.push_back(animator);
      bodies.push_back(copy->transform().find("Body"));
    }
  }
};

void BM_Animate100Stickmen(benchmark::State& state) {
  Squad squad;
  for (auto _ : state) {
    for (engine::Animator* animator : squad.animators) animator->advance(kDt);
    // Reading one part writes the whole figure's pose.
    for (const engine::Transform* body : squad.bodies) {
      glm::vec3 position = body->localPosition();
      benchmark::DoNotOptimize(position);
    }
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Animate100Stickmen);

void BM_WorldFrameWith100Stickmen(benchmark::State& state) {
  Squad squad;
  for (auto _ : state) squad.world.step(kDt);
}
BENCHMARK(BM_WorldFrameWith100Stickmen);

void BM_Particles5x200(benchmark::State& state) {
  engine::World world(SQUADGUN_ASSET_DIR, 1);
  std::vector<engine::ParticleSystem*> systems;
  for (int i = 0; i < 5; ++i) {
    auto* ps = world.CreateObject("Fx")->AddComponent<engine::ParticleSystem>();
    ps->capacity = 200;
    ps->burstCount = 200;
    ps->looping = true;
    ps->duration = 0.5f;
    ps->startLifetime = {1e6f, 1e6f};  // every particle stays alive: a full pool each frame
    ps->spin = 360;
    ps->Play();
    systems.push_back(ps);
  }
  engine::MeshLibrary library;
  engine::MeshCatalog catalog(library);
  engine::RenderFrame frame;
  const engine::DrawContext ctx{catalog, nullptr, {1080, 1920}};
  for (auto _ : state) {
    frame.clear();
    for (engine::ParticleSystem* ps : systems) {
      ps->simulate(kDt);
      ps->draw(frame, ctx);
    }
    benchmark::DoNotOptimize(frame.meshes.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Particles5x200);

}  // namespace
