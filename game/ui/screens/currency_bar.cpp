/*
 * Shows the coin balance and plays the collecting of a reward. Either form of Collect starts one
 * count-up of the label and, separately, a flight for each coin, both timed from the same
 * settings. The caller's callback hangs on the count and not on the coins, so it still runs when
 * no coin can fly. Coins come from a pool that is built on first need, and go back to it when
 * their flight ends. Overlapping rewards share latestCount_, which lets just the newest count
 * write the label.
 */
#include "game/ui/screens/currency_bar.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "framework/pool/object_pool.h"
#include "game/state/decimal_text.h"
#include "game/state/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/rect_layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_tweens.h"

namespace game {

namespace {
constexpr int kLabelDecimals = 2;
constexpr int kCoinPoolSize = 1;
// The count-up of the coin-count form runs this much longer than the last coin's flight.
constexpr float kCoinCountTail = 0.5f;
// Added to the random burst distance, so a bouncing coin moves at least this far unless its
// direction comes out as zero.
constexpr float kBounceBurstForce = 0.1f;
constexpr float kPlainBurstForce = 0.0f;
constexpr float kBurstJitter = 0.05f;
constexpr float kArrivalAlpha = 0.75f;
constexpr float kShortestBurstDirection = 0.00001f;
// A caller asking for more coins than this flies this many: the count-up and the timing still
// follow the number asked for.
constexpr int kMostCoinsInFlight = 100;

struct FlightEases {
  engine::Ease burst;
  engine::Ease toBar;
};
constexpr FlightEases kBounceEases{engine::Ease::InOutBack, engine::Ease::InOutBack};
constexpr FlightEases kPlainEases{engine::Ease::Linear, engine::Ease::InOutQuart};
}  // namespace

void CurrencyBar::Reflect(engine::TypeBuilder<CurrencyBar>& t) {
  using C = CurrencyBar;
  t.field("textNumber", &C::textNumber)
      .field("tweenContainer", &C::tweenContainer)
      .field("currencyTemplate", &C::currencyTemplate)
      .field("rectTarget", &C::rectTarget)
      .field("tweenDuration", &C::tweenDuration)
      .field("delayBetweenItem", &C::delayBetweenItem)
      .field("explodeForceOffset", &C::explodeForceOffset)
      .field("explodeDuration", &C::explodeDuration)
      .method("SetCoinText", &C::SetCoinText)
      .method("Collect", &C::CollectFromBar);
}

// Defined here, where ObjectPool is a complete type, because the owning pointer needs that to
// delete the pool.
CurrencyBar::CurrencyBar() = default;
CurrencyBar::~CurrencyBar() = default;

// The walk skips inactive subtrees and stops at the first bar.
CurrencyBar* CurrencyBar::Find(engine::World& world) { return world.FindObjectOfType<CurrencyBar>(); }

void CurrencyBar::Awake() { EnrolCoinBar(*this, *this); }

void CurrencyBar::Start() {
  if (!currencyTemplate || !tweenContainer || !rectTarget)
    spdlog::warn("[CurrencyBar] {}: currencyTemplate, tweenContainer or rectTarget is not set; rewards count up "
                 "without flying coins",
                 gameObject().name());
  // Called for its side effect: the pool is built now rather than during the first reward.
  coinPool();
  if (GameManager* gm = GameManager::Instance()) SetCoinText(gm->Coin());
}

Quorvane::ObjectPool* CurrencyBar::coinPool() {
  // Returns null while there is no template; flyCoin then gives up and the count runs alone.
  if (!currencyPool && currencyTemplate) {
    engine::Transform& container = Quorvane::ObjectPool::CreatePoolContainer(transform(), "currency_pool");
    currencyPool = std::make_unique<Quorvane::ObjectPool>(*currencyTemplate, kCoinPoolSize, container);
  }
  return currencyPool.get();
}

void CurrencyBar::SetCoinText(int numb) {
  if (textNumber) textNumber->setText(DecimalText(float(numb), kLabelDecimals));
}

void CurrencyBar::Collect(int amountFrom, int amountTo, int numb, engine::Ref<engine::RectTransform> rectRefs,
                          Done callback) {
  // A negative number counts as no coins; the label still counts up, over tweenDuration plus the
  // tail.
  numb = std::max(numb, 0);
  // With a delay of 0.1 s, a duration of 1 s and 10 coins, the count takes 1 + 1 + 0.5 = 2.5 s.
  // The last coin's own delay is 0.9 s, and its burst comes on top of that.
  const float movingTime = delayBetweenItem * float(numb) + tweenDuration + kCoinCountTail;
  countAndFinish(amountFrom, amountTo, movingTime, std::move(callback));
  // May be null: the coins then burst from their resting place in the container.
  engine::RectTransform* start = rectRefs.get();
  for (int i = 0; i < std::min(numb, kMostCoinsInFlight); ++i)
    flyCoin(Flight::WithBounce, delayBetweenItem * float(i), kBounceBurstForce, start);
}

void CurrencyBar::Collect(int amountFrom, int amountTo, const std::vector<engine::Ref<engine::RectTransform>>& rectRefs,
                          Done callback) {
  // Empty entries count towards the time too. Below, such an entry is skipped but its slot stays,
  // so the coins after it keep their delays.
  const float movingTime = delayBetweenItem * float(rectRefs.size()) + tweenDuration;
  countAndFinish(amountFrom, amountTo, movingTime, std::move(callback));
  const std::size_t flown = std::min(rectRefs.size(), std::size_t(kMostCoinsInFlight));
  for (std::size_t i = 0; i < flown; ++i)
    if (engine::RectTransform* start = rectRefs[i].get())
      flyCoin(Flight::Plain, delayBetweenItem * float(i), kPlainBurstForce, start);
}

// Gives Reflect one unambiguous function to register under the name Collect, which is overloaded.
// There is no start rect and no callback.
void CurrencyBar::CollectFromBar(int amountFrom, int amountTo, int numb) {
  Collect(amountFrom, amountTo, numb, nullptr, nullptr);
}

void CurrencyBar::countAndFinish(int amountFrom, int amountTo, float movingTime, Done callback) {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  // Without a tween engine the label jumps to the final amount and the callback runs before
  // Collect returns, so callers must be ready for an immediate call.
  if (!tweens) {
    SetCoinText(amountTo);
    if (callback) callback();
    return;
  }
  // Counted in whole numbers from a 0..1 progress, so that balances past a float's precision end
  // exactly on `amountTo` and never overflow. Only the newest count drives the label: an older,
  // longer one would otherwise take it back down and leave it below the balance.
  const std::uint32_t ticket = ++latestCount_;
  engine::Tween count = tweens->value(0.0f, 1.0f, movingTime, [this, amountFrom, amountTo, ticket](float t) {
    // An overtaken count goes on running silently instead of being killed, so its callback is
    // still called at its end.
    if (ticket != latestCount_) return;
    // From 100 to 350 at t = 0.25 the step is 62.5, cut to 62, and the label shows 162. At t = 1
    // it is exactly 350. A falling balance works the same way with a negative span.
    const double span = double(amountTo) - double(amountFrom);
    SetCoinText(int(std::int64_t(amountFrom) + std::int64_t(span * double(t))));
  });
  count.ease(engine::Ease::Linear);
  engine::Sequence sequence = tweens->sequence();
  sequence.append(count);
  if (callback) sequence.appendCallback([done = std::move(callback)]() mutable { done(); });
  sequence.link(id());
}

void CurrencyBar::flyCoin(Flight flight, float delay, float burstForce, engine::RectTransform* start) {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  Quorvane::ObjectPool* pool = coinPool();
  // Leaves quietly: Start has already warned about missing references, and the count does not
  // depend on any coin.
  if (!tweens || !pool || !tweenContainer || !rectTarget) return;
  engine::GameObject* coin = pool->GetObject(&tweenContainer->transform());
  auto* rect = coin->GetComponent<engine::RectTransform>();
  auto* image = coin->GetComponent<engine::UiImage>();
  if (!rect || !image) {
    spdlog::warn("[CurrencyBar] {}: the coin template needs a RectTransform and an Image", gameObject().name());
    // The coin was already taken from the pool, so it is handed back before giving up.
    Quorvane::ObjectPool::ReturnObjectToPool(*coin);
    return;
  }
  // Placed in the container now, so that its world position is where it rests there.
  rect->setAnchoredPosition(rect->anchoredPosition());
  const glm::vec3 restingPlace = coin->transform().position();

  if (start) {
    // The coin moves under the start rect's parent so that the copied local values mean the same
    // there. It then returns to the container with its world pose kept, and so lies over the start
    // rect.
    coin->transform().setParent(start->transform().parent(), false);
    rect->setSizeDelta(start->sizeDelta());
    coin->transform().setLocalScale(start->transform().localScale());
    coin->transform().setLocalPosition(start->transform().localPosition());
    rect->setAnchoredPosition(start->anchoredPosition());
    coin->transform().setParent(&tweenContainer->transform(), true);
  }
  // Worked out only now because targetPoint uses the coin's size, which was changed above.
  const glm::vec2 target = targetPoint(*rect);

  engine::Random& random = world().random();
  glm::vec2 direction{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
  // A vector of almost no length cannot be normalised without dividing by about zero; such a coin
  // stays put during its burst.
  direction = glm::length(direction) > kShortestBurstDirection ? glm::normalize(direction) : glm::vec2(0.0f);
  // Negative distances or durations from the scene count as none.
  const float distance = random.range(0.0f, std::max(explodeForceOffset, 0.0f)) + burstForce;
  // The jitter can exceed a short duration: 0.02 - 0.05 would be negative, and becomes 0.
  const float burstTime = std::max(explodeDuration + random.range(-kBurstJitter, kBurstJitter), 0.0f);
  const FlightEases eases = flight == Flight::WithBounce ? kBounceEases : kPlainEases;

  // The delay sits after the burst, so the coins of a reward burst out together and then leave for
  // the bar one by one: at 0.1 s per coin, the coin with index 3 waits 0.3 s.
  engine::Sequence sequence = tweens->sequence();
  // After the wait, resizing, fading and moving run side by side. The fade states its start of 1
  // because a reused coin may still have the 0.75 alpha of its last flight.
  sequence.append(engine::tweens::anchorPos(*tweens, *rect, rect->anchoredPosition() + direction * distance, burstTime)
                      .ease(eases.burst))
      .appendInterval(delay)
      .append(engine::tweens::sizeDelta(*tweens, *rect, rectTarget->sizeDelta(), tweenDuration).ease(engine::Ease::Linear))
      .join(engine::tweens::fade(*tweens, *image, kArrivalAlpha, tweenDuration).from(1.0f).ease(engine::Ease::Linear))
      .join(engine::tweens::anchorPos(*tweens, *rect, target, tweenDuration).ease(eases.toBar));
  const bool backToRest = flight == Flight::WithBounce;
  sequence.appendCallback([coin = engine::Ref<engine::GameObject>(coin), restingPlace, backToRest] {
    if (!coin) return;
    // Puts a bouncing coin back at the world x and y noted before it was moved to the start rect,
    // with z set to 0.
    if (backToRest) coin->transform().setPosition({restingPlace.x, restingPlace.y, 0.0f});
    Quorvane::ObjectPool::ReturnObjectToPool(*coin);
  });
  sequence.link(id());
}

glm::vec2 CurrencyBar::targetPoint(const engine::RectTransform& coin) const {
  // Goes through screen space because the bar's target and the coin container may lie under
  // different parents.
  const std::optional<glm::vec2> screen = engine::localPointToScreenPoint(*rectTarget, {0.0f, 0.0f});
  const std::optional<glm::vec2> local = screen ? engine::screenPointToLocalPoint(*tweenContainer, *screen) : std::nullopt;
  // If either conversion fails, the coin's present position is the target: it bursts out, returns
  // to where it began and still ends in the pool.
  if (!local) return coin.anchoredPosition();
  const engine::RectAnchoring anchoring{coin.anchorMin(), coin.anchorMax(), coin.pivot(), coin.sizeDelta()};
  // An anchored position is measured from the anchor reference, not from the container's origin: a
  // local point of (300, 200) with a reference of (100, 50) gives (200, 150).
  return *local - engine::anchorReference(tweenContainer->rect(), anchoring);
}

}  // namespace game
