/*
 * Exercises the layer that ties game objects to physics bodies, using a world and a physics system
 * built afresh for each fixture test. Moves made through transforms must reach the bodies by the
 * next step or query, while dynamic bodies write their motion back to their transforms. Contacts
 * arrive as callbacks on the components of both objects. The remaining tests switch, rescale or
 * reparent objects, or destroy the physics system early, and check that bodies and transforms
 * still agree.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/physics/scene/collider.h"
#include "platform/physics/scene/physics_system.h"
#include "platform/physics/scene/register.h"
#include "platform/physics/scene/rigidbody.h"

using namespace engine;

namespace {

// Sits on either side of a contact and records how many begins its object received and the name of
// the last object met.
struct ContactCounter : Component {
  int entered = 0;
  std::string lastOther;
  void OnTriggerEnter(Collider& other) override {
    ++entered;
    lastOther = other.gameObject().name();
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  // Runs once per test, after the world and physics members are built but before any object is
  // created, so repeated registration has to be harmless.
  void SetUp() override { registerPhysicsTypes(); }
  GameObject* makeGate(glm::vec3 at) {
    GameObject* gate = world.CreateObject("gate");
    gate->transform().setPosition(at);
    gate->AddComponent<BoxCollider>()->isTrigger = true;
    // The trigger flag was written to a collider that had already been added, so refresh follows
    // to apply it.
    gate->GetComponent<BoxCollider>()->refresh();
    return gate;
  }
  GameObject* makeSquad() {
    GameObject* squad = world.CreateObject("squad");
    // The kinematic flag is set before the collider is added, so no refresh is needed here.
    squad->AddComponent<Rigidbody>()->isKinematic = true;
    squad->AddComponent<SphereCollider>();
    return squad;
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.step(1 / 60.f);
  }
  World world{".", 1};
  // Declared after the world, so it is built on a finished world and destroyed before it.
  PhysicsSystem physics{world};
};

TEST_F(PhysicsScene, TriggerBeginsOnceOnBothObjectsWhenMovedByItsTransform) {
  GameObject* gate = makeGate({0, 0, 5});
  auto* gateCounter = gate->AddComponent<ContactCounter>();
  GameObject* squad = makeSquad();
  auto* squadCounter = squad->AddComponent<ContactCounter>();
  run(2);
  EXPECT_EQ(gateCounter->entered, 0);
  // The squad's centre goes from 4.5 to 5.4 while the gate spans 4.5 to 5.5, so the ten frames are
  // one unbroken overlap; a begin for each frame would count ten.
  for (int i = 0; i < 10; ++i) {
    squad->transform().setPosition({0, 0, 4.5f + 0.1f * i});
    run(1);
  }
  EXPECT_EQ(gateCounter->entered, 1);
  EXPECT_EQ(squadCounter->entered, 1);
  EXPECT_EQ(gateCounter->lastOther, "squad");
  EXPECT_EQ(squadCounter->lastOther, "gate");
}

TEST_F(PhysicsScene, SwitchedOffColliderReportsNothing) {
  GameObject* gate = makeGate({0, 0, 5});
  auto* counter = gate->AddComponent<ContactCounter>();
  // Only the collider is switched off; its object and the counter stay active, so a contact would
  // still be counted.
  gate->GetComponent<BoxCollider>()->setEnabled(false);
  GameObject* squad = makeSquad();
  squad->transform().setPosition({0, 0, 5});
  run(3);
  EXPECT_EQ(counter->entered, 0);
}

TEST_F(PhysicsScene, RaycastSeesAMovedObjectAtOnceAndNamesItsCollider) {
  GameObject* block = world.CreateObject("block");
  block->AddComponent<BoxCollider>();
  block->transform().setPosition({3, 0, 10});
  // At x = 3 the box reaches only to x = 2.5, so a ray along x = 0 misses it.
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 50).has_value());
  block->transform().setPosition({0, 0, 10});
  // No step has run since the move, so the query itself has to bring the body up to date.
  auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), block);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3);
}

// A query syncs only the layers it asks for; what it leaves out is synced by the next step.
TEST_F(PhysicsScene, RaycastAtOneLayerSeesThatLayersMovesAtOnceAndTheStepSyncsTheRest) {
  constexpr int kTargets = 7, kOthers = 2;
  GameObject* target = world.CreateObject("target");
  target->setLayer(kTargets);
  target->AddComponent<BoxCollider>();
  GameObject* other = world.CreateObject("other");
  other->setLayer(kOthers);
  other->AddComponent<BoxCollider>();
  other->transform().setPosition({0, 0, 30});
  run(1);
  target->transform().setPosition({0, 0, 10});
  // The other block now stands in front of the target, and only the mask makes the ray pass it
  // over.
  other->transform().setPosition({0, 0, 5});
  auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 50, 1u << kTargets);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), target);
  run(1);
  hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 50, 1u << kOthers);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), other);
  // The distance proves the new position: 4.5 belongs to z = 5, while the old z = 30 would give
  // 29.5.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
}

// A collider whose object was rescaled is rebuilt while the colliders are synced; the walk still
// reaches every collider after it, and one switched back on is synced again where it is.
TEST_F(PhysicsScene, ARebuiltOrSwitchedColliderLeavesNoOtherUnsynced) {
  GameObject* blocks[3];
  const char* names[3] = {"rescaled", "moved", "switched"};
  for (int i = 0; i < 3; ++i) {
    blocks[i] = world.CreateObject(names[i]);
    blocks[i]->AddComponent<BoxCollider>();
    blocks[i]->transform().setPosition({10.0f * float(i + 1), 0, 0});
  }
  run(1);
  blocks[2]->SetActive(false);
  blocks[0]->transform().setLocalScale(glm::vec3(2.0f));
  blocks[0]->transform().setPosition({0, 0, 30});
  blocks[1]->transform().setPosition({0, 0, 10});
  // The switched-off block is put nearest to the ray's start, so hitting the one at z = 10 shows
  // that it is really out of the world.
  blocks[2]->transform().setPosition({0, 0, 5});
  auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), blocks[1]);

  // Its position is not set again: switching it on must place the body at z = 5, where it was
  // moved while off.
  blocks[2]->SetActive(true);
  blocks[1]->transform().setPosition({0, 0, 40});
  hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), blocks[2]);
  blocks[2]->transform().setPosition({5, 0, 0});
  hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 50);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(&hit->collider->gameObject(), blocks[0]);
  // A unit box scaled by two reaches one unit from its centre, so its face is at 30 - 1 = 29.
  EXPECT_NEAR(hit->distance, 29.0f, 1e-3) << "rebuilt twice its size";
}

// Moving a parent moves the colliders below it; every collider on one object is synced, and
// switching either of two off leaves the other synced.
TEST_F(PhysicsScene, EveryColliderOnAMovedTransformIsSyncedWhicheverIsSwitchedOff) {
  GameObject* parent = world.CreateObject("parent");
  GameObject* pair = world.CreateObject("pair");
  pair->transform().setParent(&parent->transform());
  auto* box = pair->AddComponent<BoxCollider>();
  auto* ball = pair->AddComponent<SphereCollider>();
  // The ball sits three units nearer to the ray's start than the box, so it is the nearest hit
  // whenever both are on.
  ball->center = {0, 0, -3};
  ball->refresh();
  auto nearest = [&](glm::vec3 from) {
    auto hit = physics.Raycast(from, {0, 0, 1}, 50);
    return hit ? hit->collider : nullptr;
  };
  parent->transform().setPosition({0, 0, 10});
  EXPECT_EQ(nearest({0, 0, 0}), ball);

  ball->setEnabled(false);
  // Each move goes to another x or z, and the ray follows it, so a collider left behind at the old
  // place would not be hit.
  parent->transform().setPosition({5, 0, 10});
  EXPECT_EQ(nearest({5, 0, 0}), box);

  ball->setEnabled(true);
  box->setEnabled(false);
  parent->transform().setPosition({-5, 0, 10});
  EXPECT_EQ(nearest({-5, 0, 0}), ball);
  box->setEnabled(true);
  parent->transform().setPosition({0, 0, 20});
  EXPECT_EQ(nearest({0, 0, 0}), ball);
  // With the ball out of the way, the ray shows that the box behind it followed the parent as
  // well.
  ball->setEnabled(false);
  EXPECT_EQ(nearest({0, 0, 0}), box);
}

// The physics system goes before the objects it synced (the runtime drops it first); their
// transforms then move with nothing listening.
TEST(PhysicsSceneLifetime, ObjectsMoveOnAfterThePhysicsSystemIsGone) {
  registerPhysicsTypes();
  World world{".", 1};
  // Held by pointer so that it can be destroyed while the world and its objects live on.
  auto physics = std::make_unique<PhysicsSystem>(world);
  GameObject* block = world.CreateObject("block");
  block->AddComponent<BoxCollider>();
  physics.reset();
  // Moving and switching an object both reach its body while physics runs, so these calls would
  // touch a destroyed system if the object were still tied to it.
  block->transform().setPosition({0, 0, 10});
  block->SetActive(false);
  EXPECT_EQ(block->transform().position(), glm::vec3(0, 0, 10));
}

// A pooled object switched off and on keeps its body, and starts still, as a new body would, where
// it was put while it was off; nothing writes onto it meanwhile.
TEST_F(PhysicsScene, AMovingObjectSwitchedOffAndOnKeepsItsBodyAndStartsStill) {
  GameObject* brick = world.CreateObject("brick");
  auto* rb = brick->AddComponent<Rigidbody>();
  rb->useGravity = false;
  auto* box = brick->AddComponent<BoxCollider>();
  rb->addImpulse({0, 0, 6});
  run(30);
  const BodyId before = box->body();
  brick->SetActive(false);
  brick->transform().setPosition({5, 0, 0});
  // The brick was flying when it was switched off; these frames would overwrite its new position
  // if its body still drove the transform.
  run(2);
  EXPECT_EQ(brick->transform().position(), glm::vec3(5, 0, 0));
  brick->SetActive(true);
  EXPECT_EQ(box->body(), before);
  // Checked before any step, so switching on must itself move the body to the transform and clear
  // its speed.
  EXPECT_NEAR(physics.bodies().pose(box->body()).position.x, 5.0f, 1e-5);
  EXPECT_EQ(physics.bodies().velocity(box->body()), glm::vec3(0.0f));
  const float z = brick->transform().position().z;
  rb->setVelocity({0, 0, 6});
  run(30);
  // Thirty frames at 6 units/s cover 3 units; the tolerance of 0.15 is one and a half frames of
  // travel.
  EXPECT_NEAR(brick->transform().position().z - z, 3.0f, 0.15f);
}

// A rigid body's settings changed while its object was off are built into the body when it is on.
TEST_F(PhysicsScene, ARigidbodyChangedWhileOffRebuildsItsBodyWithTheNewSettings) {
  GameObject* brick = world.CreateObject("brick");
  auto* rb = brick->AddComponent<Rigidbody>();
  rb->useGravity = false;
  auto* box = brick->AddComponent<BoxCollider>();
  run(1);
  brick->SetActive(false);
  // Written without a refresh, so switching the object on has to notice the change.
  rb->isKinematic = true;
  brick->SetActive(true);
  EXPECT_EQ(physics.bodies().motion(box->body()), Motion::Kinematic);
}

TEST_F(PhysicsScene, DynamicBodiesMoveTheirTransforms) {
  GameObject* brick = world.CreateObject("brick");
  auto* rb = brick->AddComponent<Rigidbody>();
  rb->useGravity = false;
  brick->AddComponent<BoxCollider>();
  rb->setVelocity({0, 0, 6});
  run(30);
  EXPECT_NEAR(brick->transform().position().z, 3.0f, 0.15f);
}

}  // namespace
