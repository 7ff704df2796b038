/*
 * Builds squads, guns and targets in code on top of a game world and advances that world in fixed
 * frames. A gun is assembled while inactive, woken with its bullet template in place, and then
 * hidden again if it belongs to a squad. The squad's own list and the fixture's stages hold the
 * same guns in the same order, so an index means the same gun in both. Tests change stored values
 * and stage sizes before the first step, because the squad starts there.
 */
#include "tests/game/player/squad_fixture.h"

#include "framework/register.h"
#include "game/level/register.h"
#include "game/obstacles/register.h"
#include "game/player/bullet.h"
#include "game/player/register.h"
#include "game/state/register.h"
#include "platform/anim/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/log.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/register.h"
#include "platform/physics/scene/rigidbody.h"
#include "platform/scene/register.h"
#include "platform/tween/transform_tweens.h"

namespace player_test {

namespace {
constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so that timers add up without drift
}  // namespace

SquadTest::SquadTest() : GameWorldTest(11) {}

void SquadTest::SetUp() {
  GameWorldTest::SetUp();
}

// Call it once per test: a second call would replace squad but append to stages, and the indexes
// would no longer match.
game::PlayerController& SquadTest::makeSquad(const std::vector<StageSize>& sizes) {
  engine::GameObject* object = world.CreateObject("Squad");
  object->setTag("Player");
  object->setLayer(6);
  object->AddComponent<engine::Rigidbody>()->setKinematic(true);
  object->AddComponent<engine::BoxCollider>()->isTrigger = true;
  engine::GameObject* mainPlayer = world.CreateObject("MainPlayer", &object->transform());
  squad = object->AddComponent<game::PlayerController>();
  squad->mainPlayer = mainPlayer;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    game::GunController& gun = makeGun(&object->transform(), "Gun" + std::to_string(i));
    gun.requiredStickman = sizes[i].requiredStickman;
    gun.stickmanCapacity = sizes[i].stickmanCapacity;
    gun.gameObject().SetActive(false);  // shown by the squad
    squad->guns.emplace_back(&gun);
    stages.push_back(&gun);
  }
  return *squad;
}

game::GunController& SquadTest::makeGun(engine::Transform* parent, const std::string& name) {
  engine::GameObject* object = world.CreateObject(name, parent);
  object->SetActive(false);  // wakes with its template set
  game::GunController* gun = object->AddComponent<game::GunController>();
  gun->bulletTemplate = world.assets().prototype("templates/player/bullet.json").GetComponent<game::Bullet>();
  object->SetActive(true);
  return *gun;
}

// The tag doubles as the object's name. The box is centred on position, so the default size at z
// 12 puts the near face at z 11.
engine::GameObject& SquadTest::makeTarget(const std::string& tag, glm::vec3 position, glm::vec3 size, int layer) {
  engine::GameObject* target = world.CreateObject(tag);
  target->setTag(tag);
  target->setLayer(layer);
  target->transform().setPosition(position);
  auto* box = target->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  // The size is assigned after the collider was added, so the collider is refreshed to take it
  // over.
  box->refresh();
  return *target;
}

std::vector<game::Bullet*> SquadTest::bulletsInFlight() const {
  std::vector<game::Bullet*> bullets;
  // The search includes inactive objects, and the bullet's own active flag then decides which ones
  // are flying.
  world.FindObjectsOfType(bullets, true);
  std::erase_if(bullets, [](const game::Bullet* b) { return !b->active; });
  return bullets;
}

void SquadTest::step(int frames) {
  for (int i = 0; i < frames; ++i) world.step(kFrame);
}

// Rounds to the nearest whole frame: 0.15 s is 9.6 frames and runs 10, while 0.1 s is 6.4 and runs
// 6.
void SquadTest::stepSeconds(float seconds) { step(int(seconds / kFrame + 0.5f)); }

std::vector<std::string> SquadTest::events(const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& e : world.events().peek())
    if (e.kind == kind) out.push_back(e.detail);
  return out;
}

}  // namespace player_test
