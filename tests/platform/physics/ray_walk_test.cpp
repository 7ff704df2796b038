// The world's ray walk over the broadphase trees finds what the library's own world ray test finds:
// the same closest body at the same fraction and normal, for rays along the road's axes and across
// them, through bodies that have settled into the library's fixed tree and bodies still in its
// moving one.
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/bullet_queries.h"

namespace {

TEST(RayWalk, FindsTheLibrarysClosestHitForEveryRay) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  world.setForceUpdateAllAabbs(false);

  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-6.0f, 6.0f), along(0.0f, 80.0f), size(0.2f, 1.5f);
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  for (int i = 0; i < 150; ++i) {
    switch (i % 3) {
      case 0:
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(size(random), size(random), size(random))));
        break;
      case 1: shapes.push_back(std::make_unique<btSphereShape>(size(random))); break;
      default: shapes.push_back(std::make_unique<btCapsuleShape>(size(random) * 0.5f, size(random))); break;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shapes.back().get());
    const btVector3 at(across(random), across(random) * 0.2f, along(random));
    btTransform pose(btQuaternion(btVector3(0, 1, 0), across(random)), at);
    object->setWorldTransform(pose);
    object->setActivationState(ISLAND_SLEEPING);  // left alone by the passes below, as resting bodies are
    world.addCollisionObject(object.get());
    objects.push_back(std::move(object));
  }
  // A few collision passes move the untouched bodies into the fixed tree; then some move again.
  for (int i = 0; i < 4; ++i) world.performDiscreteCollisionDetection();
  for (std::size_t i = 0; i < objects.size(); i += 5) {
    objects[i]->getWorldTransform().getOrigin() += btVector3(0.3f, 0.0f, 0.5f);
    world.updateSingleAabb(objects[i].get());
  }
  ASSERT_GT(broadphase.m_sets[0].m_leaves, 0);
  ASSERT_GT(broadphase.m_sets[1].m_leaves, 0);

  btAlignedObjectArray<const btDbvtNode*> stack;
  int hits = 0;
  for (int i = 0; i < 600; ++i) {
    const btVector3 from(across(random), across(random) * 0.2f, along(random));
    btVector3 to = from;
    switch (i % 3) {
      case 0: to += btVector3(0, 0, 3.0f + along(random) * 0.3f); break;  // along the road
      case 1: to += btVector3(across(random), 0, 0); break;                 // across it
      default: to = btVector3(across(random), across(random), along(random)); break;
    }
    btCollisionWorld::ClosestRayResultCallback library(from, to), walk(from, to);
    world.rayTest(from, to, library);
    engine::rayTestTrees(broadphase, from, to, walk, stack);
    ASSERT_EQ(walk.m_collisionObject, library.m_collisionObject) << "ray " << i;
    EXPECT_EQ(walk.m_closestHitFraction, library.m_closestHitFraction) << "ray " << i;
    if (!library.hasHit()) continue;
    EXPECT_EQ(walk.m_hitNormalWorld, library.m_hitNormalWorld) << "ray " << i;
    ++hits;
  }
  EXPECT_GT(hits, 100) << "the rays meet bodies";
  for (auto& object : objects) world.removeCollisionObject(object.get());
}

}  // namespace
