// The coin bar of the game scene, from its own template: the count-up and its completion, the
// flying coins and their pool, and a bar that goes away in the middle of a reward.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pool/pool_object.h"
#include "game/state/decimal_text.h"
#include "game/ui/screens/currency_bar.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/game/ui/screens/hud_world.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Runs the bar in a small HUD world. Tests call Collect() and step frames, then watch three
// things: the label, where each coin is parented and whether it is in the pool, and how often the
// completion ran.
class CurrencyBarTest : public hudtest::HudWorld {
 protected:
  void SetUp() override {
    HudWorld::SetUp();
    bar = spawnUi("templates/ui/currency_bar.json")->GetComponent<game::CurrencyBar>();
    ASSERT_NE(bar, nullptr);
  }

  std::string label() const { return bar->textNumber->text(); }
  engine::Transform* poolContainer() const { return bar->transform().find("currency_pool"); }
  // Counts the containers by name, because a lookup by name would not reveal a second one.
  int poolContainers() const {
    int n = 0;
    for (const engine::Transform* child : bar->transform().children())
      n += child->gameObject().name() == "currency_pool" ? 1 : 0;
    return n;
  }
  // Every coin the pool made, parked or flying.
  std::vector<GameObject*> coins() const {
    // Parked coins hang under the pool container and flying ones under the tween container, so
    // both are searched. The pool must exist already, through a first frame or a Collect().
    std::vector<GameObject*> all;
    for (engine::Transform* parent : {poolContainer(), &bar->tweenContainer->transform()})
      for (engine::Transform* child : parent->children())
        if (child->gameObject().GetComponent<Quorvane::PoolObject>()) all.push_back(&child->gameObject());
    return all;
  }
  int flying() const {
    int n = 0;
    for (GameObject* coin : coins()) n += coin->GetComponent<Quorvane::PoolObject>()->isInPool() ? 0 : 1;
    return n;
  }
  RectTransform* startIcon(glm::vec2 at) {
    GameObject* icon = world.CreateObject("RewardIcon", &canvas->transform());
    auto* rect = icon->AddComponent<RectTransform>();
    rect->setSizeDelta({140.0f, 140.0f});
    rect->setAnchoredPosition(at);
    // The icon's position on the canvas is valid only after a layout. The step also moves the bar
    // on by a frame, so icons are made before the reward starts.
    step();  // laid out
    return rect;
  }

  game::CurrencyBar* bar = nullptr;
  int done = 0;
  // Counts the calls instead of setting a flag, so that a completion run twice is noticed.
  game::CurrencyBar::Done countDone() {
    return [this] { ++done; };
  }
};

TEST_F(CurrencyBarTest, FirstFrameMakesTheHiddenCoinPoolAndShowsTheBalance) {
  game->SetCoin(1234);
  step();
  ASSERT_NE(poolContainer(), nullptr);
  EXPECT_FALSE(poolContainer()->gameObject().activeSelf());
  ASSERT_EQ(coins().size(), 1u);
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(label(), "1.23K");
}

// The label reads 100 + 2 + 5 = 107 straight after AddCoin(), with no frame in between.
TEST_F(CurrencyBarTest, TheFlowControllersPickupAndBalanceReachTheBar) {
  step();
  game->SetCoin(100);
  game->CollectMoney(2);
  step();
  EXPECT_EQ(flying(), 1) << "one coin flies for a pickup";
  game->AddCoin(5, true);
  EXPECT_EQ(label(), "107");
}

// A reward and its expected moving time; coins also picks which form of Collect() is called.
struct CountCase {
  const char* name;
  int coins;  // the coin-count form; -1: the list form with three start icons
  int from, to;
  float seconds;
};

class CountUp : public CurrencyBarTest, public ::testing::WithParamInterface<CountCase> {};

// Brackets the end of the count: for 123 frames it steps 61, then 60, and the action must not have
// run after 121 but must have after 124. The further 100 frames would show a second run or a coin
// that never came back.
TEST_P(CountUp, LastsItsMovingTimeThenEndsOnTheNewBalanceAndRunsTheActionOnce) {
  const CountCase& c = GetParam();
  step();
  if (c.coins >= 0) {
    bar->Collect(c.from, c.to, c.coins, nullptr, countDone());
  } else {
    std::vector<engine::Ref<RectTransform>> icons{startIcon({-300, 0}), startIcon({0, 0}), startIcon({300, 0})};
    bar->Collect(c.from, c.to, icons, countDone());
  }
  const int frames = int(std::lround(c.seconds / hudtest::kFrame));
  step(frames / 2);
  // Where both balances give the same text, as 500 and 500 or 2147480000 and 2147483647 (both
  // 2.15B), no label in between could be told apart, so the check is left out.
  if (game::DecimalText(float(c.from), 2) != game::DecimalText(float(c.to), 2)) {
    EXPECT_NE(label(), game::DecimalText(float(c.from), 2)) << "counting";
    EXPECT_NE(label(), game::DecimalText(float(c.to), 2)) << "counting";
  }
  step(frames - frames / 2 - 2);
  EXPECT_EQ(done, 0) << "not before its moving time";
  step(3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(label(), game::DecimalText(float(c.to), 2));
  step(100);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(flying(), 0) << "every coin is back in the pool";
}

// Moving time is 0.1 s a coin plus 0.55 s, and 0.5 s more in the coin-count form: one coin takes
// 0.1 + 0.55 + 0.5 = 1.15 s. The float nearest to 2147483647 is 2147483648, which no longer fits
// an int, so that case guards the end of the count.
INSTANTIATE_TEST_SUITE_P(
    Rewards, CountUp,
    ::testing::Values(CountCase{"TenCoins", 10, 100, 1334, 2.05f},  // 0.1 × 10 + 0.55 + 0.5
                      CountCase{"MoneyPickup", 1, 100, 110, 1.15f},
                      CountCase{"UnchangedBalance", 10, 500, 500, 2.05f},
                      CountCase{"PastFloatPrecision", 10, 2147480000, 2147483647, 2.05f},
                      CountCase{"OneCoinPerIcon", -1, 0, 900, 0.85f}),  // 0.1 × 3 + 0.55, no tail
    [](const auto& info) { return std::string(info.param.name); });

// The second count runs from 0.5 s to 1.65 s. The first look, at 1.8 s, falls while the longer
// count is still running; the second, at 2.8 s, after both are over.
TEST_F(CurrencyBarTest, ARewardCountedDuringALongerOneLeavesTheLabelOnTheNewestBalance) {
  step();
  bar->Collect(100, 900, 10, nullptr, nullptr);  // 2.05 s
  stepSeconds(0.5f);
  bar->Collect(900, 902, 1, nullptr, nullptr);  // 1.15 s, over before the first
  stepSeconds(1.3f);
  EXPECT_EQ(label(), "902") << "the first count does not take the label back down";
  stepSeconds(1.0f);
  EXPECT_EQ(label(), "902");
}

TEST_F(CurrencyBarTest, CoinsLeaveApartAndLandOnTheBarsIcon) {
  step();
  bar->Collect(0, 50, 10, nullptr, nullptr);
  EXPECT_EQ(flying(), 10) << "all ten burst out at once";
  const glm::vec2 icon = glm::vec2(bar->rectTarget->transform().position());
  // Follows one coin through its flight. Its position is noted before each step while it is out of
  // the pool, so the value left at the end is the last one before it was parked.
  GameObject* first = nullptr;
  for (GameObject* coin : coins())
    if (coin->activeSelf() && !first) first = coin;
  ASSERT_NE(first, nullptr);
  glm::vec2 lastSeen{0.0f};
  int landed = 0;
  for (int i = 0; i < 250; ++i) {
    if (!first->GetComponent<Quorvane::PoolObject>()->isInPool()) lastSeen = glm::vec2(first->transform().position());
    const int before = flying();
    step();
    // Adds up the coins that went back in each frame; the 250 frames outlast the whole reward.
    landed += before - flying();
  }
  EXPECT_EQ(landed, 10);
  EXPECT_LT(glm::distance(lastSeen, icon), 8.0f) << "the first coin ended its flight over the icon";
  EXPECT_EQ(first->GetComponent<RectTransform>()->sizeDelta(), bar->rectTarget->sizeDelta());
}

TEST_F(CurrencyBarTest, APickupCoinRestsWhereItStartedSoTheNextOneBurstsFromThereToo) {
  step();
  bar->Collect(0, 2, 1, nullptr, nullptr);
  GameObject* coin = coins().front();
  // Read before any frame runs, so this is the place the coin bursts from. After 1.2 s the 1.15 s
  // reward is over and the coin is parked.
  const glm::vec2 start = glm::vec2(coin->transform().position());
  stepSeconds(1.2f);
  ASSERT_EQ(flying(), 0);
  bar->Collect(2, 4, 1, nullptr, nullptr);
  EXPECT_EQ(coins().size(), 1u) << "the parked coin is reused";
  EXPECT_EQ(coins().front(), coin);
  EXPECT_LT(glm::distance(glm::vec2(coin->transform().position()), start), 0.01f);
}

// Making the icon runs the bar's first frame, so the pool is ready. The coin is checked before
// another frame can move it: it has the icon's place and size and already hangs under the tween
// container.
TEST_F(CurrencyBarTest, ACoinFromARewardIconStartsOverIt) {
  RectTransform* icon = startIcon({-200, -400});
  bar->Collect(0, 10, 1, icon, nullptr);
  GameObject* coin = coins().front();
  EXPECT_LT(glm::distance(glm::vec2(coin->transform().position()), glm::vec2(icon->transform().position())), 0.01f);
  EXPECT_EQ(coin->GetComponent<RectTransform>()->sizeDelta(), icon->sizeDelta());
  EXPECT_EQ(coin->transform().parent(), &bar->tweenContainer->transform());
}

// The first reward is over after 2.05 s, which leaves ten parked coins. The next two overlap and
// need 10 + 1, so ten are reused and one is made.
TEST_F(CurrencyBarTest, ThePoolGrowsToTheLargestRewardAndThenOnlyReuses) {
  step();
  bar->Collect(0, 10, 10, nullptr, nullptr);
  stepSeconds(2.2f);
  ASSERT_EQ(coins().size(), 10u);
  ASSERT_EQ(flying(), 0);
  bar->Collect(10, 20, 10, nullptr, nullptr);
  bar->Collect(20, 22, 1, nullptr, nullptr);
  EXPECT_EQ(coins().size(), 11u) << "only the coin beyond the ten parked ones is new";
}

// No frame runs before Collect(), so the call itself has to make the pool, and the bar's first
// frame must then not add a second.
TEST_F(CurrencyBarTest, CollectBeforeTheFirstFrameStillFliesAndCompletes) {
  bar->Collect(55, 65, 10, nullptr, countDone());
  EXPECT_EQ(flying(), 10);
  stepSeconds(2.1f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(poolContainers(), 1) << "the first frame keeps the pool made earlier";
  EXPECT_EQ(flying(), 0);
}

TEST_F(CurrencyBarTest, ABarGoneMidRewardRunsNoCompletionAndNoMoreCounting) {
  step();
  bar->Collect(0, 100, 10, nullptr, countDone());
  stepSeconds(0.5f);
  // Destroyed 0.5 s into a 2.05 s reward. The action captures the test, not the bar, so its count
  // can still be read; the bar pointer must not be used from here on.
  world.Destroy(&bar->gameObject());
  stepSeconds(3.0f);
  EXPECT_EQ(done, 0);
}

}  // namespace
