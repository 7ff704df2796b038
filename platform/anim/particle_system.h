#pragma once
// ParticleSystem: small meshes thrown out of its object and simulated in world space (confetti,
// chips, splashes, blasts, coins). A play emits `burstCount` at once, then `rateOverTime` per
// second for `duration` seconds (again and again when looping). Each particle lives a random
// lifetime, flies at a random speed in the emission shape, falls under `gravity`, slows with
// `drag`, tumbles, and goes from start to end size and colour over its life. Particles live in a
// pool of `capacity` made when the object wakes: emission beyond it is dropped, and steady play
// allocates nothing. With `landOnFloor`, particles come down on the floor at `floorHeight`, bounce
// a little and rest there (debris). The systems in `playWith` play whenever this one plays, so one
// effect can be built of layers (a flash, fire, smoke and chunks).
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/anim/emission_shape.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/scene/drawable.h"

namespace engine {

template <class T>
class TypeBuilder;

class ParticleSystem : public Component, public Drawable {
 public:
  static constexpr const char* TypeName = "ParticleSystem";
  static void Reflect(TypeBuilder<ParticleSystem>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void draw(RenderFrame& frame, const DrawContext& ctx) const override;

  // Starts (or restarts) a play: the burst now, then emission for `duration`.
  void Play();
  // Ends emission; particles in flight live out their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Throws out `count` particles now, playing or not, as far as the pool has room.
  void Emit(int count);
  // Advances emission and every particle by `dt` seconds.
  void simulate(float dt);

  bool IsEmitting() const;
  int ParticleCount() const { return int(live_); }

  bool looping = false;
  float duration = 1.0f;
  bool playOnEnable = false;
  int capacity = 100;
  int burstCount = 20;
  float rateOverTime = 0.0f;
  glm::vec2 startLifetime{0.6f, 1.0f};  // seconds, [min, max]
  glm::vec2 startSpeed{3.0f, 6.0f};     // units per second, [min, max]
  glm::vec2 startSize{0.15f, 0.25f};    // units, [min, max]
  float endSizeScale = 0.2f;            // size at the end of life, as a share of the start size
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  std::vector<glm::vec4> palette;       // when given, each particle is tinted by one at random
  float gravity = 9.8f;                 // downward acceleration, units per second squared
  float drag = 0.0f;                    // share of the speed lost per second
  std::string shape = "cone";           // "cone" around the object's up axis, or "sphere"
  float coneAngle = 30.0f;              // half angle, degrees
  float radius = 0.0f;                  // particles start inside a ball of this radius
  std::string mesh = "box";
  glm::vec3 meshScale{1.0f};
  float spin = 0.0f;                    // largest tumbling speed, degrees per second
  bool landOnFloor = false;
  float floorHeight = 0.0f;             // world height of the floor particles land on
  float bounce = 0.3f;                  // share of the falling speed kept in a bounce, 0..1
  std::vector<Ref<ParticleSystem>> playWith;

  bool isPlaying = false;

 private:
  struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::vec3 spinAxis;
    glm::vec4 tint;
    float age;
    float lifetime;
    float size;
    float spinStart;  // degrees
    float spinSpeed;  // degrees per second
  };

  void preparePool();
  void readShape();
  void spawn(const glm::vec3& origin, const glm::quat& orientation);
  void emitFor(float emittingSeconds);
  void age(float dt);
  void landOn(Particle& p, float dt) const;

  std::vector<Particle> pool_;
  std::size_t live_ = 0;
  EmissionShape shape_ = EmissionShape::Cone;
  float elapsed_ = 0.0f;      // seconds into the current emission cycle
  float rateCarry_ = 0.0f;    // fraction of a particle owed by the rate
  bool relaying_ = false;     // playing the layers: a layer listing this system back is not replayed
};

}  // namespace engine
