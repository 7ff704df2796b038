// Scene lookups: by tag and by component type, the first match in hierarchy order among objects
// active in the hierarchy; components are found through every base their class has, whatever was
// asked of their class before.
#include <gtest/gtest.h>

#include "tests/platform/core/fixture_components.h"

using namespace engine;

namespace {

struct Shootable {
  virtual ~Shootable() = default;
};
struct Pickable {
  virtual ~Pickable() = default;
};
class Crate : public Component, public Shootable {};
class Coin : public Component, public Pickable {};

class Lookups : public ::testing::Test {
 protected:
  World world{CORE_TEST_ASSETS, 1};
};

TEST_F(Lookups, FindTheFirstMatchActiveInTheHierarchy) {
  GameObject* hidden = world.CreateObject("Hidden");
  GameObject* inside = world.CreateObject("Inside", &hidden->transform());
  inside->setTag("Finish");
  inside->AddComponent<Coin>();
  hidden->SetActive(false);
  GameObject* later = world.CreateObject("Later");
  GameObject* deep = world.CreateObject("Deep", &world.CreateObject("Mid", &later->transform())->transform());
  deep->setTag("Finish");
  Coin* deepCoin = deep->AddComponent<Coin>();

  EXPECT_EQ(world.FindWithTag("Finish"), deep) << "nothing under an inactive parent is found";
  EXPECT_EQ(world.FindObjectOfType<Pickable>(), static_cast<Pickable*>(deepCoin));
  hidden->SetActive(true);
  EXPECT_EQ(world.FindWithTag("Finish"), inside) << "the earlier root comes first once active";
  EXPECT_EQ(world.FindObjectOfType<Coin>(), inside->GetComponent<Coin>());
  world.Destroy(hidden);
  EXPECT_EQ(world.FindWithTag("Finish"), deep);
  EXPECT_EQ(world.FindWithTag("Treasure"), nullptr);
}

TEST_F(Lookups, AComponentIsFoundThroughEachOfItsBasesAndNoOther) {
  GameObject* crateObject = world.CreateObject("Crate");
  GameObject* coinObject = world.CreateObject("Coin");
  Crate* crate = crateObject->AddComponent<Crate>();
  Coin* coin = coinObject->AddComponent<Coin>();
  // Asked twice in both orders: an answer kept for one class and base must not leak to another.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(crateObject->GetComponent<Shootable>(), static_cast<Shootable*>(crate));
    EXPECT_EQ(crateObject->GetComponent<Pickable>(), nullptr);
    EXPECT_EQ(coinObject->GetComponent<Shootable>(), nullptr);
    EXPECT_EQ(coinObject->GetComponent<Pickable>(), static_cast<Pickable*>(coin));
    EXPECT_EQ(coinObject->GetComponent<Component>(), coin);
    EXPECT_EQ(crateObject->GetComponent<Coin>(), nullptr);
  }
  std::vector<Shootable*> shootables;
  coinObject->GetComponents(shootables);
  crateObject->GetComponents(shootables);
  EXPECT_EQ(shootables, std::vector<Shootable*>{crate});
}

// Services are kept per world and per type: a world never sees another's, a type never provided is
// absent, and providing null withdraws one.
TEST(Services, AreFoundByTypeInTheirOwnWorldOnly) {
  struct Audio {};
  struct Haptics {};
  World first{CORE_TEST_ASSETS, 1};
  World second{CORE_TEST_ASSETS, 1};
  Audio audio;
  Haptics haptics;
  EXPECT_EQ(first.service<Audio>(), nullptr) << "before anything is provided";
  first.provide(&audio);
  second.provide(&haptics);
  EXPECT_EQ(first.service<Audio>(), &audio);
  EXPECT_EQ(first.service<Haptics>(), nullptr);
  EXPECT_EQ(second.service<Audio>(), nullptr);
  EXPECT_EQ(second.service<Haptics>(), &haptics);
  first.provide<Audio>(nullptr);
  EXPECT_EQ(first.service<Audio>(), nullptr);
}

}  // namespace
