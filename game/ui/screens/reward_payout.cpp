/*
 * Credits the coins first and animates afterwards, with `done` reached on every path, so a caller
 * waiting on it goes on even when nothing could be paid or shown.
 */
#include "game/ui/screens/reward_payout.h"

#include <spdlog/spdlog.h>

#include "game/state/game_manager.h"
#include "game/ui/screens/currency_bar.h"
#include "platform/ui/rect_transform.h"

namespace game {

void PayReward(engine::World& world, int amount, engine::Ref<engine::RectTransform> from, std::function<void()> done) {
  GameManager* gm = GameManager::Instance();
  if (!gm) {
    spdlog::warn("[Reward] There is no GameManager: {} coins are not paid", amount);
    if (done) done();
    return;
  }
  // Read before AddCoin, since the bar needs the old balance as the start of its count.
  const int before = gm->Coin();
  gm->AddCoin(amount, false);
  CurrencyBar* bar = CurrencyBar::Find(world);
  if (!bar) {
    if (done) done();
    return;
  }
  bar->Collect(before, gm->Coin(), kRewardCoinIcons, from, std::move(done));
}

}  // namespace game
