#pragma once
// PrizeMeter: the swinging arrow of the level-cleared popup. While active the arrow sweeps at
// constant speed between the two ends of `checkPoint` (c0 … c5), turning back in the frame in which
// it reaches or passes an end. The five zones between the six points carry the factors 2, 3, 2, 5, 2;
// entering a zone with another factor ticks the haptics, zooms that zone's label and raises
// onValueChange with the new factor. `value` stays 0 until the arrow first enters a zone, which is
// why a claim asks ClaimFactor and never `value` alone.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class RectTransform;
}  // namespace engine

namespace game {

class PrizeMeter : public engine::Component {
 public:
  static constexpr const char* TypeName = "PrizeMeter";
  static void Reflect(engine::TypeBuilder<PrizeMeter>& t);

  static constexpr std::array<int, 5> kZoneFactors{2, 3, 2, 5, 2};
  static constexpr int kLowestFactor = 2;
  static constexpr std::size_t kCheckPointCount = kZoneFactors.size() + 1;

  // The zone i with c(i) ≤ x < c(i+1), or −1 (x outside, or on the right end c5).
  static int ZoneAt(const std::vector<float>& checkPoint, float x);

  // Checks the scene data once: fewer than six or unordered points keep the meter still.
  void Awake() override;
  void Start() override;
  void Update() override;

  void Play() { isActive = true; }
  void Stop() { isActive = false; }
  int GetValue() const { return value; }
  // What a claim made now multiplies by: the factor under the arrow; before the arrow has first
  // entered a zone, the factor of the zone it rests in; failing that the lowest factor. Never 0.
  int ClaimFactor() const;

  engine::Ref<engine::RectTransform> rectArrow;
  std::vector<engine::Ref<engine::RectTransform>> rectNumbers;
  float speed = 1000.0f;
  std::vector<float> checkPoint;
  engine::CallbackList<int> onValueChange;
  bool isActive = false;
  glm::vec2 direction{1.0f, 0.0f};
  int value = 0;

 private:
  float arrowX() const;
  void UpdateValue(float x);
  void ZoomLabel(int zone);

  bool usable_ = false;
};

}  // namespace game
