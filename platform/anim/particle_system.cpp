/*
 * Simulates and draws particles kept in a fixed pool, whose first live_ entries are the living
 * ones. Play restarts the clock and emits the burst; Update then runs simulate, which ages the
 * living before emitting new ones through emitFor, Emit and spawn. Updates pause once nothing
 * plays or lives, so whatever adds particles must resume them.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>

#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/render/render_frame.h"
#include "platform/scene/mesh_catalog.h"

namespace engine {

namespace {

// A reversed range collapses to its first value: {3, 1} asks for 3 to 3.
float between(Random& random, glm::vec2 range) { return random.range(range.x, std::max(range.x, range.y)); }

}  // namespace

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  t.field("looping", &ParticleSystem::looping)
      .field("duration", &ParticleSystem::duration)
      .field("playOnEnable", &ParticleSystem::playOnEnable)
      .field("capacity", &ParticleSystem::capacity)
      .field("burstCount", &ParticleSystem::burstCount)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("endSizeScale", &ParticleSystem::endSizeScale)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("palette", &ParticleSystem::palette)
      .field("gravity", &ParticleSystem::gravity)
      .field("drag", &ParticleSystem::drag)
      .field("shape", &ParticleSystem::shape)
      .field("coneAngle", &ParticleSystem::coneAngle)
      .field("radius", &ParticleSystem::radius)
      .field("mesh", &ParticleSystem::mesh)
      .field("meshScale", &ParticleSystem::meshScale)
      .field("spin", &ParticleSystem::spin)
      .field("landOnFloor", &ParticleSystem::landOnFloor)
      .field("floorHeight", &ParticleSystem::floorHeight)
      .field("bounce", &ParticleSystem::bounce)
      .field("playWith", &ParticleSystem::playWith)
      .state("isPlaying", &ParticleSystem::isPlaying)
      .property("IsEmitting", &ParticleSystem::IsEmitting)
      .property("ParticleCount", &ParticleSystem::ParticleCount)
      .method("Play", &ParticleSystem::Play)
      .method("Stop", &ParticleSystem::Stop)
      .method("Clear", &ParticleSystem::Clear)
      .method("Emit", &ParticleSystem::Emit);
}

// Play repeats both steps, so later changes to capacity or shape take effect at the next Play; a
// bare Emit uses what was last prepared.
void ParticleSystem::Awake() {
  preparePool();
  readShape();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

// An inactive object shows nothing, so a pooled effect comes back empty.
void ParticleSystem::OnDisable() {
  // Both are needed: Stop leaves particles in flight, and Clear leaves emission running.
  Stop();
  Clear();
}

// With nothing playing and nothing alive, there is nothing to do until the next Play or Emit.
void ParticleSystem::Update() {
  simulate(world().time().deltaTime());
  if (!isPlaying && live_ == 0) pauseUpdates();
}

void ParticleSystem::preparePool() {
  if (capacity < 0) {
    spdlog::warn("[ParticleSystem] Negative capacity {} on {}; using 0", capacity, gameObject().name());
    capacity = 0;
  }
  if (pool_.size() == std::size_t(capacity)) return;
  pool_.resize(std::size_t(capacity));
  // Shrinking cuts off the particles at the end, and live_ must never count past the pool.
  live_ = std::min(live_, pool_.size());
}

void ParticleSystem::readShape() {
  // Phrased as a negation so that NaN is rejected too.
  if (!(bounce >= 0.0f && bounce <= 1.0f)) {
    spdlog::warn("[ParticleSystem] Bounce {} on {} is outside 0..1; using 0", bounce, gameObject().name());
    bounce = 0.0f;
  }
  if (auto parsed = parseEmissionShape(shape)) {
    shape_ = *parsed;
    return;
  }
  spdlog::warn("[ParticleSystem] Unknown shape \"{}\" on {}; using sphere", shape, gameObject().name());
  shape_ = EmissionShape::Sphere;
}

// A play that does not loop can have isPlaying set while this is false: its duration is over but
// particles are still alive.
bool ParticleSystem::IsEmitting() const { return isPlaying && (looping || elapsed_ < duration); }

void ParticleSystem::Play() {
  // Ends cycles: if A and B list each other, A plays B, and B's call back to A returns here.
  if (relaying_) return;
  preparePool();
  readShape();
  isPlaying = true;
  resumeUpdates();
  elapsed_ = 0.0f;
  // A restart must not inherit the fraction owed by the previous play. Living particles are kept.
  rateCarry_ = 0.0f;
  Emit(burstCount);
  relaying_ = true;
  for (const Ref<ParticleSystem>& layer : playWith)
    if (layer) layer->Play();
  relaying_ = false;
}

void ParticleSystem::Stop() { isPlaying = false; }

void ParticleSystem::Clear() { live_ = 0; }

void ParticleSystem::Emit(int count) {
  // Updates may be paused, and without them the new particles would hang in the air without
  // ageing.
  if (count > 0) resumeUpdates();
  const glm::vec3 origin = transform().position();
  const glm::quat orientation = transform().rotation();
  for (int i = 0; i < count && live_ < pool_.size(); ++i) spawn(origin, orientation);
}

void ParticleSystem::spawn(const glm::vec3& origin, const glm::quat& orientation) {
  Random& random = world().random();
  // The slot may hold a dead particle's values, so every field has to be set below.
  Particle& p = pool_[live_++];
  p.position = origin + orientation * samplePointInBall(random, radius);
  p.velocity = orientation * sampleDirection(random, shape_, coneAngle) * between(random, startSpeed);
  p.spinAxis = sampleDirection(random, EmissionShape::Sphere, 0.0f);
  p.tint = palette.empty() ? glm::vec4(1.0f) : palette[std::size_t(random.range(0, int(palette.size())))];
  p.age = 0.0f;
  // The floor keeps draw from dividing by zero.
  p.lifetime = std::max(between(random, startLifetime), 1e-3f);
  p.size = between(random, startSize);
  p.spinStart = random.range(0.0f, 360.0f);
  p.spinSpeed = random.range(-spin, spin);
}

void ParticleSystem::simulate(float dt) {
  // Runs first, so particles emitted in this step are drawn at their starting point before they
  // move.
  age(dt);
  if (!isPlaying) return;
  const float before = elapsed_;
  elapsed_ += dt;
  if (looping) {
    emitFor(dt);
    if (duration > 0.0f && elapsed_ >= duration) {
      // Keeps the overshoot so cycles do not drift: with duration 1, 1.05 becomes 0.05. The check
      // above keeps fmod from a zero divisor.
      elapsed_ = std::fmod(elapsed_, duration);
      Emit(burstCount);
    }
    return;
  }
  // Counts just the part of the step inside the duration: from 0.9 to 1.1 with duration 1 emits
  // for 0.1 s, and later steps for 0.
  emitFor(std::max(0.0f, std::min(elapsed_, duration) - before));
  if (elapsed_ >= duration && live_ == 0) isPlaying = false;
}

void ParticleSystem::emitFor(float emittingSeconds) {
  rateCarry_ += rateOverTime * emittingSeconds;
  // The tolerance keeps float round-off from losing the last particle of a duration.
  const float whole = std::floor(rateCarry_ + 1e-4f);
  // May leave a tiny negative carry after the tolerance rounds up, so the early particle is paid
  // back.
  rateCarry_ -= whole;
  Emit(int(whole));
}

void ParticleSystem::age(float dt) {
  // Clamped so that a large drag or a long step stops a particle instead of reversing it.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (std::size_t i = 0; i < live_;) {
    Particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Fills the gap with the last living particle; i stays put so that one is aged in this step
      // too.
      p = pool_[--live_];
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    if (landOnFloor) landOn(p, dt);
    ++i;
  }
}

void ParticleSystem::landOn(Particle& p, float dt) const {
  constexpr float kRestingSpeed = 0.6f;  // a bounce slower than this stays down
  constexpr float kFloorFriction = 8.0f;  // share of the sliding speed lost per second on the floor
  // The centre rests half the scaled height above the floor.
  const float lowest = floorHeight + 0.5f * p.size * meshScale.y;
  if (p.position.y > lowest) return;
  p.position.y = lowest;
  if (p.velocity.y < 0.0f) {
    p.velocity.y = -p.velocity.y * bounce;
    // With bounce 0.3, a fall at 5 rebounds at 1.5; the next landing, at about 1.5, would give
    // 0.45 and so stays down.
    if (p.velocity.y < kRestingSpeed) p.velocity.y = 0.0f;
    // Each knock takes most of the tumbling out; the angle reached so far is kept.
    const float slower = p.spinSpeed * bounce;
    // The drawn angle is spinStart + spinSpeed * age, so changing the speed alone would make it
    // jump. From start 0, speed 100, age 0.5 and bounce 0.3, the angle stays 50: 35 + 30 * 0.5.
    p.spinStart += (p.spinSpeed - slower) * p.age;
    p.spinSpeed = slower;
  }
  const float keep = std::max(0.0f, 1.0f - kFloorFriction * dt);
  p.velocity.x *= keep;
  p.velocity.z *= keep;
}

void ParticleSystem::draw(RenderFrame& frame, const DrawContext& ctx) const {
  const MeshId id = ctx.meshes.find(mesh);
  if (id.isNone()) return;
  for (std::size_t i = 0; i < live_; ++i) {
    const Particle& p = pool_[i];
    // Stays below 1, because age removes a particle once it reaches its lifetime.
    const float life = p.age / p.lifetime;
    const glm::vec4 color = glm::mix(startColor, endColor, life) * p.tint;
    if (color.a <= 0.0f) continue;
    // With endSizeScale 0.2, a particle halfway through its life is drawn at 0.6 of its start
    // size.
    const float size = p.size * (1.0f + (endSizeScale - 1.0f) * life);
    glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position);
    model *= glm::mat4_cast(glm::angleAxis(glm::radians(p.spinStart + p.spinSpeed * p.age), p.spinAxis));
    // Multiplied last, so it applies first: scale, then tumble about the particle's own centre,
    // then move.
    model = glm::scale(model, meshScale * size);
    frame.addMesh({id, model, color, {}, color.a < 1.0f});
  }
}

}  // namespace engine
