#pragma once
// CurrencyBar: the coin counter at the top of the game UI. It shows the balance abbreviated and
// plays the reward animation: coin icons burst out of a start point, pause, and fly into the bar's
// coin icon while the counter runs from the old to the new balance; then the caller's completion
// action runs. The balance itself is changed by the caller (GameManager.AddCoin with the text
// update off) before the animation starts: the bar only displays. Every reward in the game goes
// through it; callers find the scene's one bar with Find, the flow controller through the seam it
// enrols in (game/state/run_parts.h). Several collections may run at once;
// the newest one's count drives the label, so that it never runs backwards and ends on the newest
// balance.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "game/state/run_parts.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace Quorvane {
class ObjectPool;
}

namespace game {

class CurrencyBar : public engine::Component, public CoinBar {
 public:
  static constexpr const char* TypeName = "CurrencyBar";
  static void Reflect(engine::TypeBuilder<CurrencyBar>& t);

  using Done = std::function<void()>;

  CurrencyBar();
  ~CurrencyBar() override;

  // The scene's first active currency bar, or null when the scene holds none.
  static CurrencyBar* Find(engine::World& world);

  // Enrols with the flow controller's seam.
  void Awake() override;
  // First frame: the coin pool under this bar and the current balance on the label.
  void Start() override;

  // The label shows `numb` abbreviated with two decimals (1234 → "1.23K").
  void SetCoinText(int numb) override;
  // Collect from the bar's own place with no start rectangle and no action (also the reflected
  // "Collect").
  void CollectFromBar(int amountFrom, int amountTo, int numb) override;
  // `numb` coins burst from `rectRefs` (none: from the coin's resting place in tweenContainer) and
  // fly into rectTarget while the label counts from `amountFrom` to `amountTo`; `callback` (may be
  // empty) runs when the flight is over, delayBetweenItem × numb + tweenDuration + 0.5 s later.
  // Works before the bar's first frame too. A start rectangle is copied as laid out (size, scale,
  // position): give reward icons the coin's centred anchors and pivot. Once the bar is gone (a
  // scene reload) nothing more of the reward runs, `callback` included.
  void Collect(int amountFrom, int amountTo, int numb, engine::Ref<engine::RectTransform> rectRefs, Done callback);
  // One coin from each rectangle, delayBetweenItem apart, with a straight burst and no bounce; done
  // after delayBetweenItem × count + tweenDuration.
  void Collect(int amountFrom, int amountTo, const std::vector<engine::Ref<engine::RectTransform>>& rectRefs,
               Done callback);

  engine::Ref<engine::Text> textNumber;
  engine::Ref<engine::RectTransform> tweenContainer;
  engine::Ref<engine::GameObject> currencyTemplate;
  engine::Ref<engine::RectTransform> rectTarget;
  float tweenDuration = 0.55f;
  float delayBetweenItem = 0.1f;
  float explodeForceOffset = 200.0f;
  float explodeDuration = 0.1f;

 private:
  enum class Flight { WithBounce, Plain };

  // The pool of flying coins, made on first use (the first frame, or an earlier Collect); null when
  // the bar has no coin template.
  Quorvane::ObjectPool* coinPool();
  // The label counts from `amountFrom` to `amountTo` over `movingTime`, then `callback` runs. Tied to
  // this bar: once it is gone (a scene reload) neither the count nor the callback runs.
  void countAndFinish(int amountFrom, int amountTo, float movingTime, Done callback);
  // One coin leaves `start` (or its resting place), bursts, waits `delay` and flies into rectTarget.
  void flyCoin(Flight flight, float delay, float burstForce, engine::RectTransform* start);
  // The anchored position that puts `coin`'s pivot over rectTarget's, in tweenContainer.
  glm::vec2 targetPoint(const engine::RectTransform& coin) const;

  std::unique_ptr<Quorvane::ObjectPool> currencyPool;
  std::uint32_t latestCount_ = 0;  // the newest count-up, the one that drives the label
};

}  // namespace game
