/*
 * Tests deferred placement: a writer registers itself on a transform with deferPlacement, and the
 * position it holds reaches the transform only when something reads or writes there, which calls
 * the writer's settle(). The writer used here counts its settles, so the tests can tell both when
 * the write happened and that it happened once. The fixture puts the part between a rotated root
 * and an offset child, so local, world and child positions differ for the same owed value.
 */
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "platform/core/deferred_placement.h"
#include "platform/core/world.h"

using namespace engine;

namespace {

// Owes one transform a local position, as an animator owes its parts their pose.
class OwedPosition final : public DeferredPlacement {
 public:
  void owe(Transform& target, glm::vec3 position) {
    target_ = &target;
    position_ = position;
    target.deferPlacement(*this);
  }
  void settle() override {
    // Taking the target and leaving null makes a second settle, or one re-entered from the calls
    // below, return without writing.
    Transform* target = std::exchange(target_, nullptr);
    if (!target) return;
    // The deferral ends before the write because a write to a transform that still owes a
    // placement settles it first.
    target->endDeferral(*this);
    target->setLocalPosition(position_);
    ++settles;
  }
  int settles = 0;

 private:
  Transform* target_ = nullptr;
  glm::vec3 position_{0.0f};
};

class DeferredPlacementTest : public ::testing::Test {
 protected:
  World world{CORE_TEST_ASSETS, 1};
  GameObject* root = world.CreateObject("root");
  GameObject* part = world.CreateObject("part", &root->transform());
  GameObject* child = world.CreateObject("child", &part->transform());
  OwedPosition writer;
  static constexpr glm::vec3 kOwed{1.0f, 2.0f, 3.0f};

  void SetUp() override {
    // The quarter turn about y carries the owed (1, 2, 3) to (3, 2, -1), so a read that ignored
    // the root could not pass for a world position.
    root->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    child->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    // Every world placement read once, so nothing is left marked as changed before the deferral.
    (void)child->transform().position();
  }
};

// Whatever way the placement is read, of the part or of what hangs below it, the owed one shows.
TEST_F(DeferredPlacementTest, EveryReadSeesTheOwedPlacement) {
  const glm::vec3 owedInWorld = root->transform().transformPoint(kOwed);
  struct Read {
    const char* what;
    std::function<glm::vec3(const Transform& part, const Transform& child)> read;
    glm::vec3 expected;
  };
  const Read reads[] = {
      {"the part's local position", [](const Transform& p, const Transform&) { return p.localPosition(); }, kOwed},
      {"the part's world position", [](const Transform& p, const Transform&) { return p.position(); }, owedInWorld},
      {"a point in the part's space", [](const Transform& p, const Transform&) { return p.transformPoint(glm::vec3(0.0f)); }, owedInWorld},
      {"the child's world position", [](const Transform&, const Transform& c) { return c.position(); },
       owedInWorld + glm::vec3(0.0f, 1.0f, 0.0f)},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.what);
    // Moves the part back to zero, so the position settled by the previous row cannot satisfy this
    // one.
    part->transform().setLocalPosition(glm::vec3(0.0f));
    (void)child->transform().position();
    const std::uint32_t before = child->transform().version();
    writer.owe(part->transform(), kOwed);
    const glm::vec3 seen = r.read(part->transform(), child->transform());
    EXPECT_NEAR(glm::distance(seen, r.expected), 0.0f, 1e-5f);
    EXPECT_NE(child->transform().version(), before) << "the move shows as a change below";
  }
}

TEST_F(DeferredPlacementTest, AVersionReadBeforeTheSettleDoesNotChangeAfterIt) {
  writer.owe(part->transform(), kOwed);
  // Reading the version must itself settle the owed position; if it did not, position() would
  // apply the move afterwards and the number would change.
  const std::uint32_t seen = part->transform().version();
  (void)part->transform().position();
  EXPECT_EQ(part->transform().version(), seen) << "a mirror synced at that version is current";
  EXPECT_EQ(writer.settles, 1);
}

// A write to an owing transform lands on the owed placement, as if that had been written first.
TEST_F(DeferredPlacementTest, AWriteSettlesFirstAndWins) {
  writer.owe(part->transform(), kOwed);
  // A rotation leaves the position alone, so finding kOwed afterwards shows that the write settled
  // the debt.
  part->transform().setLocalRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0)));
  EXPECT_EQ(writer.settles, 1);
  EXPECT_EQ(part->transform().localPosition(), kOwed);

  writer.owe(part->transform(), kOwed);
  part->transform().setLocalPosition({5.0f, 0.0f, 0.0f});
  EXPECT_EQ(part->transform().localPosition(), glm::vec3(5.0f, 0.0f, 0.0f)) << "not overwritten by a later settle";
  EXPECT_EQ(writer.settles, 2);
}

TEST_F(DeferredPlacementTest, TheLastWriterToDeferIsTheOneThatShows) {
  OwedPosition later;
  writer.owe(part->transform(), kOwed);
  // Deferring to a second writer makes the first one write kOwed at once; the read below then
  // settles the second, which replaces it.
  later.owe(part->transform(), {7.0f, 0.0f, 0.0f});
  EXPECT_EQ(writer.settles, 1) << "the first writer's placement is settled before the second takes over";
  EXPECT_EQ(part->transform().localPosition(), glm::vec3(7.0f, 0.0f, 0.0f));
  EXPECT_EQ(later.settles, 1);
}

}  // namespace
