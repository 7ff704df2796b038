/*
 * Exercises an object pool in a small world with a one-component template. Copies are made parked
 * under an inactive container, switched on and perhaps moved to a new parent when handed out, and
 * put back under the container when returned. The tests follow that cycle through growth,
 * destroyed copies, objects from elsewhere and a pool that ends before its copies. The last one
 * swaps switching objects on and off for hiding them through a canvas group, using hooks shared by
 * all pools.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/pool/object_pool.h"
#include "platform/core/log.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"

namespace {

using Quorvane::ObjectPool;
using Quorvane::PoolObject;

// The template's own component, to check the typed GetObject.
class Spark : public engine::Component {
 public:
  static constexpr const char* TypeName = "Spark";
  static void Reflect(engine::TypeBuilder<Spark>& t) {}
};

// Stands in for the UI layer's canvas group.
class FakeCanvasGroup : public engine::Component {
 public:
  static constexpr const char* TypeName = "FakeCanvasGroup";
  static void Reflect(engine::TypeBuilder<FakeCanvasGroup>& t) {}
  // Records what the pool last asked for. It starts as true, so finding false on a new copy proves
  // that the pool hid it.
  bool shown = true;
};

// The first hook finds the group or adds one, so asking again never adds a second. The second hook
// can cast without a check because the first only returns a FakeCanvasGroup.
const ObjectPool::CanvasGroupHooks kFakeHooks{
    [](engine::GameObject& o) -> engine::Component* {
      auto* group = o.GetComponent<FakeCanvasGroup>();
      return group ? group : o.AddComponent<FakeCanvasGroup>();
    },
    [](engine::Component& group, bool shown) { static_cast<FakeCanvasGroup&>(group).shown = shown; }};

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::installLogging(false);
    engine::registerType<Spark>();
    // The template carries only Spark; PoolObject is the component through which the pool keeps
    // track of each copy, so its type is registered too.
    engine::registerType<PoolObject>();
    engine::registerType<FakeCanvasGroup>();
    sparkTemplate = world.createPrototypeRoot("spark");
    sparkTemplate->AddComponent<Spark>();
    owner = world.CreateObject("Owner");
    user = world.CreateObject("User");
  }

  std::vector<std::string> warnings() {
    std::vector<std::string> lines;
    for (const auto& e : world.events().peek())
      if (e.kind == "warning") lines.push_back(e.detail);
    return lines;
  }

  engine::World world{SQUADGUN_ASSET_DIR, 1};
  engine::GameObject* sparkTemplate = nullptr;
  engine::GameObject* owner = nullptr;
  engine::GameObject* user = nullptr;
};

TEST_F(ObjectPoolTest, ContainerIsAnInactiveChildOfItsParent) {
  // The owner is moved away from the origin first. A container that snapped to its parent would
  // then stand at (1, 2, 3) instead of staying at zero.
  owner->transform().setPosition({1, 2, 3});
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "breakable_fx_pool");
  EXPECT_EQ(container.gameObject().name(), "breakable_fx_pool");
  EXPECT_FALSE(container.gameObject().activeSelf());
  EXPECT_EQ(container.parent(), &owner->transform());
  EXPECT_EQ(container.position(), glm::vec3(0)) << "its world position is kept";
}

TEST_F(ObjectPoolTest, HandsOutParkedCopiesInCreationOrderThenGrows) {
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "bullet_pool");
  ObjectPool pool(*sparkTemplate, 3, container);
  ASSERT_EQ(pool.poolObjects().size(), 3u);
  for (const auto& copy : pool.poolObjects()) {
    EXPECT_TRUE(copy->isInPool());
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_EQ(copy->transform().parent(), &container);
  }

  for (int i = 0; i < 3; ++i) {
    // The flag starts as the opposite of the expected answer, so the check fails if GetObject does
    // not write it.
    bool instantiated = true;
    engine::GameObject* got = pool.GetObject(instantiated);
    EXPECT_EQ(got, &pool.poolObjects()[i]->gameObject()) << "copy " << i;
    EXPECT_FALSE(instantiated);
    EXPECT_TRUE(got->activeSelf());
    EXPECT_FALSE(pool.poolObjects()[i]->isInPool());
  }
  bool instantiated = false;
  // All three copies are out, so the pool makes another and appends it to its list at index 3.
  engine::GameObject* fourth = pool.GetObject(instantiated);
  EXPECT_TRUE(instantiated);
  ASSERT_EQ(pool.poolObjects().size(), 4u);
  EXPECT_EQ(fourth, &pool.poolObjects()[3]->gameObject());
}

TEST_F(ObjectPoolTest, ReturnedCopyIsHandedOutBeforeLaterOnes) {
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "pool");
  ObjectPool pool(*sparkTemplate, 3, container);
  engine::GameObject* first = pool.GetObject();
  pool.GetObject();
  // No pool is named here: the copy itself leads back to the pool and container it came from.
  ObjectPool::ReturnObjectToPool(*first);
  EXPECT_EQ(first->transform().parent(), &container);
  EXPECT_FALSE(first->activeSelf());
  // The second copy is still out and the third was never used. The search goes in list order, so
  // the returned first copy wins over the third.
  EXPECT_EQ(pool.GetObject(), first);
}

TEST_F(ObjectPoolTest, ParentVariantKeepsTheLocalPlacementAndTypedVariantAnswersTheComponent) {
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "pool");
  // This has to precede the pool, whose constructor makes the copies from the template as it
  // stands. Under the user at x = 10, the kept local position puts the copy at (10, 1, 0) in the
  // world.
  sparkTemplate->transform().setLocalPosition({0, 1, 0});
  user->transform().setPosition({10, 0, 0});
  ObjectPool pool(*sparkTemplate, 1, container);
  bool instantiated = true;
  Spark* spark = pool.GetObject<Spark>(&user->transform(), instantiated);
  ASSERT_NE(spark, nullptr);
  EXPECT_FALSE(instantiated);
  EXPECT_EQ(spark->transform().parent(), &user->transform());
  EXPECT_EQ(spark->transform().localPosition(), glm::vec3(0, 1, 0));
  EXPECT_TRUE(spark->gameObject().activeInHierarchy());
}

TEST_F(ObjectPoolTest, ReturnAllParksEveryCopyWhetherOutOrNot) {
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "pool");
  ObjectPool pool(*sparkTemplate, 3, container);
  pool.GetObject(&user->transform());
  pool.GetObject(&user->transform());
  // Two copies are out and the third is still parked, so the call must also cope with one that is
  // already home.
  pool.ReturnAllObjectsToPool();
  for (const auto& copy : pool.poolObjects()) {
    EXPECT_TRUE(copy->isInPool());
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_EQ(copy->transform().parent(), &container);
  }
  EXPECT_EQ(user->transform().childCount(), 0u);
}

TEST_F(ObjectPoolTest, StaticReturnOfAForeignObjectOnlyWarns) {
  engine::GameObject* stranger = world.CreateObject("stranger", &user->transform());
  // The stranger never came from a pool, so returning it must leave it active and under its
  // parent, with a warning as the only effect.
  ObjectPool::ReturnObjectToPool(*stranger);
  EXPECT_EQ(warnings(), std::vector<std::string>{"[ObjectPool] ReturnToPool: stranger does not belong to any pool."});
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_EQ(stranger->transform().parent(), &user->transform());
}

TEST_F(ObjectPoolTest, DestroyedParkedCopyIsReplacedAndStaysListed) {
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "pool");
  ObjectPool pool(*sparkTemplate, 2, container);
  engine::GameObject* second = &pool.poolObjects()[1]->gameObject();
  // Destroying a copy behind the pool's back leaves its entry in the list, and that entry then
  // tests as false.
  world.Destroy(&pool.poolObjects()[0]->gameObject());
  bool instantiated = false;
  engine::GameObject* got = pool.GetObject(instantiated);
  EXPECT_TRUE(instantiated) << "the first parked entry was dead: a new copy is made in its place";
  EXPECT_NE(got, second);
  // The list now holds the dead entry, the untouched second copy and the new one. Code that walks
  // poolObjects() must therefore test an entry before using it.
  EXPECT_EQ(pool.poolObjects().size(), 3u);
  EXPECT_FALSE(pool.poolObjects()[0]);
}

TEST_F(ObjectPoolTest, CopiesOutlivingTheirPoolNoLongerBelongToIt) {
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "pool");
  engine::GameObject* copy = nullptr;
  {
    // The inner scope ends the pool while its copy is still out under the user. The copy lives on,
    // and its tie to the pool must be cut by then, or the static return would reach a destroyed
    // pool.
    ObjectPool pool(*sparkTemplate, 1, container);
    copy = pool.GetObject(&user->transform());
  }
  ObjectPool::ReturnObjectToPool(*copy);
  EXPECT_EQ(warnings(), std::vector<std::string>{"[ObjectPool] ReturnToPool: spark does not belong to any pool."});
}

TEST_F(ObjectPoolTest, CanvasGroupBehaviourHidesThroughTheGroupAndKeepsTheObjectActive) {
  // The hooks must be in place before the pool is built, since each copy gets its group and is
  // hidden when it is made.
  ObjectPool::setCanvasGroupHooks(kFakeHooks);
  engine::Transform& container = ObjectPool::CreatePoolContainer(owner->transform(), "item_pool_container");
  ObjectPool pool(*sparkTemplate, 1, container, ObjectPool::PoolBehaviour::CanvasGroup);
  PoolObject& copy = *pool.poolObjects()[0];
  auto* group = static_cast<FakeCanvasGroup*>(copy.canvasGroup());
  ASSERT_NE(group, nullptr) << "a group is added when the copy has none";
  EXPECT_FALSE(group->shown);
  // With this behaviour the object's own active flag stays on while it is parked; only the group
  // hides it.
  EXPECT_TRUE(copy.gameObject().activeSelf());
  pool.GetObject(&user->transform());
  EXPECT_TRUE(group->shown);
  pool.ReturnAllObjectsToPool();
  EXPECT_FALSE(group->shown);
  // The hooks are static and outlive this test's world, so they are cleared to keep the fake group
  // out of other tests.
  ObjectPool::setCanvasGroupHooks({});
}

}  // namespace
