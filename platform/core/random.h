#pragma once
// The engine's random source: integers in [a, b), floats in [a, b]. Seeded from the clock unless
// a seed is given (command line --seed, tests).
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  Random() : Random(std::random_device{}()) {}
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }

  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<long long>(minInclusive, (long long)maxExclusive - 1)(engine_);
  }
  // Uniform float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1))(engine_);
  }
  float value() { return range(0.0f, 1.0f); }
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
