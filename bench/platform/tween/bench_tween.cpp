// Tween engine cost: 5000 running tweens advanced in one frame, side by side with a plain loop that
// interpolates the same values the same way (same ease, same yoyo timing), so the engine's own
// overhead (pooled records, property function pointers, safe-mode liveness check) reads directly.
// The budget is set against the floor, BM_FlatArray_5000Moves: the same moves over flat arrays, one
// per field, written in place (5000-tween update ÷ flat array ≤ 10).
// Also: a frame of churn (tweens and sequences started and recycled every frame).
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/vec3.hpp>

#include "platform/tween/tween_engine.h"

namespace {

constexpr int kCount = 5000;
constexpr float kDt = 1.0f / 60.0f;

struct Body {
  glm::vec3 position{0.0f};
  float alpha = 1.0f;
};
constexpr engine::Property kPosition = engine::fieldProperty<&Body::position>();
constexpr engine::Property kAlpha = engine::fieldProperty<&Body::alpha>();

// A liveness table like the engine's: a generation per slot.
std::vector<std::uint32_t> gGenerations;
bool isAlive(engine::ObjectId id) { return id.index < gGenerations.size() && gGenerations[id.index] == id.generation; }

struct Scene {
  engine::TweenEngine tweens;
  std::vector<Body> bodies = std::vector<Body>(kCount);
  Scene() {
    gGenerations.assign(kCount + 1, 1);
    tweens.setCapacity(5000, 5000);
    tweens.setLivenessCheck(&isAlive);
  }
  engine::TweenTarget target(int i) { return {&bodies[std::size_t(i)], engine::ObjectId{std::uint32_t(i + 1), 1}}; }
};

void BM_TweenEngine_5000Moves(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kCount; ++i)
    scene.tweens.to(scene.target(i), kPosition, glm::vec3(float(i), 1.0f, 2.0f), 1.0f + 0.001f * float(i))
        .loops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) {
    scene.tweens.update(kDt, kDt);
    benchmark::DoNotOptimize(scene.bodies.data());
    benchmark::ClobberMemory();
  }
  state.counters["tweens"] = float(scene.tweens.stats().liveTweens);
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenEngine_5000Moves);

// The same 5000 vec3 moves without an engine: one struct per value, the same timing and ease.
void BM_PlainLoop_5000Moves(benchmark::State& state) {
  struct Plain {
    glm::vec3 from, to;
    float duration, elapsed = 0.0f;
    Body* body;
  };
  std::vector<Body> bodies(kCount);
  std::vector<Plain> items;
  for (int i = 0; i < kCount; ++i)
    items.push_back({glm::vec3(0.0f), glm::vec3(float(i), 1.0f, 2.0f), 1.0f + 0.001f * float(i), 0.0f, &bodies[std::size_t(i)]});
  for (auto _ : state) {
    for (Plain& p : items) {
      p.elapsed += kDt;
      const float loop = std::floor(p.elapsed / p.duration);
      float t = (p.elapsed - loop * p.duration) / p.duration;
      if (int(loop) & 1) t = 1.0f - t;
      const float e = engine::easing::outQuad(t);
      p.body->position = p.from * (1.0f - e) + p.to * e;
    }
    benchmark::DoNotOptimize(bodies.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainLoop_5000Moves);

// The floor of the same 5000 moves: one flat array per field, the values written in place.
void BM_FlatArray_5000Moves(benchmark::State& state) {
  std::vector<glm::vec3> from(kCount, glm::vec3(0.0f)), to(kCount), values(kCount);
  std::vector<float> duration(kCount), elapsed(kCount, 0.0f);
  for (int i = 0; i < kCount; ++i) {
    to[std::size_t(i)] = glm::vec3(float(i), 1.0f, 2.0f);
    duration[std::size_t(i)] = 1.0f + 0.001f * float(i);
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < std::size_t(kCount); ++i) {
      elapsed[i] += kDt;
      const float loop = std::floor(elapsed[i] / duration[i]);
      float t = (elapsed[i] - loop * duration[i]) / duration[i];
      if (int(loop) & 1) t = 1.0f - t;
      const float e = engine::easing::outQuad(t);
      values[i] = from[i] * (1.0f - e) + to[i] * e;
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FlatArray_5000Moves);

void BM_TweenEngine_5000Floats(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kCount; ++i)
    scene.tweens.to(scene.target(i), kAlpha, 0.0f, 1.0f + 0.001f * float(i)).loops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) {
    scene.tweens.update(kDt, kDt);
    benchmark::DoNotOptimize(scene.bodies.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenEngine_5000Floats);

void BM_PlainLoop_5000Floats(benchmark::State& state) {
  struct Plain {
    float from, to, duration, elapsed = 0.0f;
    float* value;
  };
  std::vector<Body> bodies(kCount);
  std::vector<Plain> items;
  for (int i = 0; i < kCount; ++i) items.push_back({1.0f, 0.0f, 1.0f + 0.001f * float(i), 0.0f, &bodies[std::size_t(i)].alpha});
  for (auto _ : state) {
    for (Plain& p : items) {
      p.elapsed += kDt;
      const float loop = std::floor(p.elapsed / p.duration);
      float t = (p.elapsed - loop * p.duration) / p.duration;
      if (int(loop) & 1) t = 1.0f - t;
      const float e = engine::easing::outQuad(t);
      *p.value = p.from * (1.0f - e) + p.to * e;
    }
    benchmark::DoNotOptimize(bodies.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainLoop_5000Floats);

// 2500 two-tween sequences (5000 tweens) with endless yoyo loops.
void BM_TweenEngine_2500Sequences(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < kCount; i += 2) {
    engine::Sequence s = scene.tweens.sequence();
    s.append(scene.tweens.jump(scene.target(i), kPosition, glm::vec3(1, 0, 0), 2.0f, 1, 0.5f))
        .join(scene.tweens.to(scene.target(i + 1), kAlpha, 0.0f, 0.5f))
        .loops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) {
    scene.tweens.update(kDt, kDt);
    benchmark::DoNotOptimize(scene.bodies.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenEngine_2500Sequences);

// Churn: every frame 50 tweens and 10 sequences start; each lives 0.25 s (about 900 alive).
void BM_TweenEngine_Churn(benchmark::State& state) {
  Scene scene;
  int frame = 0;
  int completions = 0;
  for (auto _ : state) {
    for (int k = 0; k < 50; ++k) {
      const int i = (frame * 50 + k) % kCount;
      scene.tweens.to(scene.target(i), kPosition, glm::vec3(1, 2, 3), 0.25f).ease(engine::Ease::OutBack).onComplete([&completions] {
        ++completions;
      });
    }
    for (int k = 0; k < 10; ++k) {
      const int i = (frame * 10 + k) % kCount;
      engine::Sequence s = scene.tweens.sequence();
      s.append(scene.tweens.to(scene.target(i), kAlpha, 0.0f, 0.1f)).appendInterval(0.05f).appendCallback([&completions] {
        ++completions;
      });
    }
    scene.tweens.update(kDt, kDt);
    ++frame;
  }
  state.counters["peakTweens"] = float(scene.tweens.stats().peakTweens);
  state.counters["growths"] = float(scene.tweens.stats().growths);
  benchmark::DoNotOptimize(completions);
}
BENCHMARK(BM_TweenEngine_Churn);

}  // namespace
