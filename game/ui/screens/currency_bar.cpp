#include "game/ui/screens/currency_bar.h"

#include "framework/pool/object_pool.h"
#include "game/state/decimal_text.h"
#include "game/state/game_manager.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

namespace {
constexpr int kLabelDecimals = 2;
constexpr float kCoinCountTail = 0.5f;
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
      .method("Collect", &C::CollectByName);
}

CurrencyBar::CurrencyBar() = default;
CurrencyBar::~CurrencyBar() = default;

CurrencyBar* CurrencyBar::Find(engine::World& world) {
  CurrencyBar* found = nullptr;
  world.forEachObject([&](engine::GameObject& object) {
    if (found || !object.activeInHierarchy() || object.isDestroying()) return;
    found = object.GetComponent<CurrencyBar>();
  });
  return found;
}

void CurrencyBar::Start() {
  if (GameManager* gm = GameManager::Instance()) SetCoinText(gm->Coin());
}

void CurrencyBar::SetCoinText(int numb) {
  if (textNumber) textNumber->setText(DecimalText(float(numb), kLabelDecimals));
}

void CurrencyBar::Collect(int amountFrom, int amountTo, int numb, engine::Ref<engine::RectTransform>, Done callback) {
  const float movingTime = delayBetweenItem * float(numb) + tweenDuration + kCoinCountTail;
  countAndFinish(amountFrom, amountTo, movingTime, std::move(callback));
}

void CurrencyBar::Collect(int amountFrom, int amountTo, const std::vector<engine::Ref<engine::RectTransform>>& rectRefs,
                          Done callback) {
  const float movingTime = delayBetweenItem * float(rectRefs.size()) + tweenDuration;
  countAndFinish(amountFrom, amountTo, movingTime, std::move(callback));
}

void CurrencyBar::CollectByName(int amountFrom, int amountTo, int numb) {
  Collect(amountFrom, amountTo, numb, nullptr, nullptr);
}

void CurrencyBar::countAndFinish(int amountFrom, int amountTo, float movingTime, Done callback) {
  engine::TweenEngine* tweens = world().service<engine::TweenEngine>();
  if (!tweens) {
    SetCoinText(amountTo);
    if (callback) callback();
    return;
  }
  tweens->value(float(amountFrom), float(amountTo), movingTime, [self = engine::Ref<CurrencyBar>(this)](float v) {
           if (self) self->SetCoinText(int(v));
         })
      .ease(engine::Ease::Linear)
      .link(id());
  if (callback) tweens->delayedCall(movingTime, [done = std::move(callback)] { done(); });
}

}  // namespace game
