#include "tests/game/obstacles/obstacle_fixture.h"

#include <vector>

#include "framework/register.h"
#include "game/level/bonus_road.h"
#include "game/level/register.h"
#include "game/obstacles/register.h"
#include "game/player/register.h"
#include "game/state/register.h"
#include "platform/anim/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/log.h"
#include "platform/physics/scene/register.h"
#include "platform/physics/scene/rigidbody.h"
#include "platform/scene/register.h"
#include "platform/tween/transform_tweens.h"

namespace obstacles_test {

namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

ObstacleTest::ObstacleTest() : GameWorldTest(5) {}

void ObstacleTest::SetUp() {
  GameWorldTest::SetUp();

  engine::GameObject* squadObject = world.CreateObject("Squad");
  squadObject->setTag("Player");
  squadObject->setLayer(6);
  // Far behind the road objects, so that it touches them only when a test says so.
  squadObject->transform().setPosition(glm::vec3(0.0f, 0.0f, -100.0f));
  squadObject->AddComponent<engine::Rigidbody>()->setKinematic(true);
  auto* box = squadObject->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = glm::vec3(2.0f);
  box->refresh();
  squadCollider = box;
  engine::GameObject* gunObject = world.CreateObject("Gun", &squadObject->transform());
  gun = gunObject->AddComponent<game::GunController>();
  gun->requiredStickman = 2;
  engine::GameObject* mainPlayer = world.CreateObject("MainPlayer", &squadObject->transform());
  squad = squadObject->AddComponent<game::PlayerController>();
  squad->guns.emplace_back(gun);
  squad->mainPlayer = mainPlayer;
  step();
  squad->GameRun = true;
}

engine::GameObject& ObstacleTest::spawn(const std::string& name, glm::vec3 position) {
  const engine::GameObject& prototype = world.assets().prototype("templates/obstacles/" + name + ".json");
  engine::GameObject* object = world.Instantiate(prototype);
  object->transform().setPosition(position);
  return *object;
}

void ObstacleTest::touch(engine::GameObject& object) {
  std::vector<engine::Component*> components;
  for (const auto& component : object.components()) components.push_back(component.get());
  for (engine::Component* component : components)
    if (component->isActiveAndEnabled()) component->OnTriggerEnter(*squadCollider);
}

void ObstacleTest::growSquadTo(int size) {
  while (squad->StickmanNumb() < size) squad->IncreaseStickman();
}

int ObstacleTest::popupsAsked(const std::string& id) {
  int count = 0;
  for (const auto& e : world.events().peek())
    if (e.kind == "error" && e.detail.find("id " + id + " ") != std::string::npos) ++count;
  return count;
}

void ObstacleTest::placeOnBonusRoad(engine::GameObject& obstacle, int multiplier) {
  engine::GameObject* road = world.CreateObject("BonusRoad");
  road->AddComponent<game::BonusRoad>()->multiplier = multiplier;
  engine::GameObject* container = world.CreateObject("Obstacles", &road->transform());
  obstacle.transform().setParent(&container->transform(), false);
}

void ObstacleTest::step(int frames) {
  for (int i = 0; i < frames; ++i) world.step(kFrame);
}

void ObstacleTest::stepSeconds(float seconds) { step(int(seconds / kFrame + 0.5f)); }

}  // namespace obstacles_test
