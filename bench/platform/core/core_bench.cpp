// The engine's own costs: cloning a template, a frame of idle components, loading a scene.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/core/asset_library.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace {

class Idle : public engine::Component {
 public:
  static constexpr const char* TypeName = "Idle";
  // The names given here are the keys that benchAssets writes under "fields", so a rename has to
  // be made in both places.
  static void Reflect(engine::TypeBuilder<Idle>& t) { t.field("speed", &Idle::speed).field("target", &Idle::target); }
  // Called every frame and does nothing: what is measured is the engine's own cost per component.
  void Update() override {}
  int speed = 1;
  // In the template every child points this at "c0", c0 itself included, so a clone carries 19
  // object references; the root's is left unset.
  engine::Ref<engine::GameObject> target;
};

// The static initialiser runs once per process, on the first call from whichever benchmark comes
// first. It registers Idle and writes the files, so a World that needs either must take its
// directory from here.
std::filesystem::path benchAssets() {
  static const std::filesystem::path dir = [] {
    engine::registerType<Idle>();
    auto d = std::filesystem::temp_directory_path() / "sg_bench_core";
    std::filesystem::create_directories(d / "scenes");
    std::filesystem::create_directories(d / "templates");
    nlohmann::json objects = nlohmann::json::array();
    // 100 pieces with 9 children each make 1000 objects, 900 of them holding an Idle. Piece 3, for
    // example, sits at z = 180.
    for (int i = 0; i < 100; ++i) {
      nlohmann::json piece = {{"name", "piece" + std::to_string(i)}, {"position", {0, 0, 60 * i}}, {"children", nlohmann::json::array()}};
      for (int j = 0; j < 9; ++j)
        piece["children"].push_back({{"name", "o" + std::to_string(j)},
                                     {"components", {{{"type", "Idle"}, {"fields", {{"speed", j}}}}}}});
      objects.push_back(piece);
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a World reads it.
    std::ofstream(d / "scenes" / "big.json") << nlohmann::json{{"objects", objects}}.dump();
    // The list's first entry is the scene that LoadSceneNow(0) asks for.
    std::ofstream(d / "scenes" / "scenes.json") << R"({"scenes": ["big.json"]})";
    // 19 children plus the root give the template its 20 objects.
    nlohmann::json children = nlohmann::json::array();
    for (int j = 0; j < 19; ++j)
      children.push_back({{"name", "c" + std::to_string(j)}, {"components", {{{"type", "Idle"}, {"fields", {{"target", {{"ref", "c0"}}}}}}}}});
    std::ofstream(d / "templates" / "twenty.json")
        << nlohmann::json{{"object", {{"name", "root"}, {"components", {{{"type", "Idle"}}}}, {"children", children}}}}.dump();
    return d;
  }();
  return dir;
}

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
  engine::World world(benchAssets(), 1);
  engine::GameObject& prototype = world.assets().prototype("templates/twenty.json");
  for (auto _ : state) {
    engine::GameObject* copy = world.Instantiate(prototype);
    benchmark::DoNotOptimize(copy);
    // Destroying the copy is inside the timing, so the result covers a clone and its Destroy call.
    world.Destroy(copy);
  }
}
BENCHMARK(BM_Instantiate20ObjectTemplate);

void BM_FrameOf2000IdleComponents(benchmark::State& state) {
  engine::World world(benchAssets(), 1);
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* o = world.CreateObject("o");
    o->AddComponent<Idle>();
    o->AddComponent<Idle>();
  }
  // One untimed step keeps the new components' first frame out of the measurement.
  world.step(1 / 60.f);
  for (auto _ : state) world.step(1 / 60.f);
}
BENCHMARK(BM_FrameOf2000IdleComponents);

void BM_Load1000ObjectScene(benchmark::State& state) {
  engine::World world(benchAssets(), 1);
  world.LoadSceneNow(0);  // parse once; reloads reuse the parsed document, as the game's reload does
  for (auto _ : state) world.LoadSceneNow(0);
  state.counters["objects"] = double(world.objectCount());
}
BENCHMARK(BM_Load1000ObjectScene);

}  // namespace
