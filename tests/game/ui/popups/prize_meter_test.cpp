// The prize meter on its own: which zone holds the arrow, the turn at both ends, and the factor a
// claim pays however early it comes.
#include <gtest/gtest.h>

#include "game/ui/popups/prize_meter.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/support/game_world_test.h"

namespace {

using game::PrizeMeter;

// Six points bound five zones. Zone i runs from point i up to, but not including, point i + 1, so
// zone 1 is -220 to just under -60.
const std::vector<float> kCheckPoints{-400, -220, -60, 100, 220, 400};

struct ZoneCase {
  float x;
  int zone;
};

TEST(PrizeMeterZones, TheFirstZoneHoldingXDecides) {
  // Tries each border from both sides: an inner point belongs to the zone on its right, so -220 is
  // zone 1 and 99.5 still zone 2. The last point opens no zone, so 400 gives -1, just as -401 does
  // left of the first.
  const std::vector<ZoneCase> cases{{-400, 0}, {-221, 0}, {-220, 1}, {-61, 1}, {-60, 2}, {99.5f, 2},
                                    {100, 3},  {219, 3},  {220, 4},  {399, 4}, {400, -1}, {-401, -1}};
  for (const ZoneCase& c : cases) EXPECT_EQ(PrizeMeter::ZoneAt(kCheckPoints, c.x), c.zone) << "x " << c.x;
  EXPECT_EQ(PrizeMeter::ZoneAt({-400, 0, 400}, 0), -1) << "too few check points: no zone";
  EXPECT_EQ(PrizeMeter::kZoneFactors, (std::array<int, 5>{2, 3, 2, 5, 2})) << "the middle zone gives 2, not 4";
}

class PrizeMeterSwing : public gametest::GameWorldTest {
 protected:
  PrizeMeterSwing() : GameWorldTest(3) {}

  // The meter stays inactive until its check points, arrow, labels and listener are in place, so
  // that its first active frame finds them all.
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::GameObject* root = world.CreateObject("Meter");
    root->SetActive(false);
    meter = root->AddComponent<PrizeMeter>();
    meter->checkPoint = kCheckPoints;
    arrow = world.CreateObject("Arrow", &root->transform())->AddComponent<engine::RectTransform>();
    meter->rectArrow = arrow;
    for (int i = 0; i < 5; ++i)
      meter->rectNumbers.push_back(
          world.CreateObject("X" + std::to_string(i), &root->transform())->AddComponent<engine::RectTransform>());
    meter->onValueChange.add([this](int factor) { raised.push_back(factor); });
    root->SetActive(true);
    world.step(kFrame);  // the meter's first frame: moving right, not yet active
  }
  void place(float x) { arrow->setAnchoredPosition({x, 0.0f}); }
  float x() const { return arrow->anchoredPosition().x; }
  float labelScale(int i) const { return meter->rectNumbers[std::size_t(i)]->transform().localScale().x; }
  void frame() { world.step(kFrame); }

  static constexpr float kFrame = 1.0f / 60.0f;
  PrizeMeter* meter = nullptr;
  engine::RectTransform* arrow = nullptr;
  std::vector<int> raised;
};

// At 1000 units a second a frame moves the arrow 16.67: from 370 to 386.67 in zone 4, then to
// 403.33, which is cut to 400 and turns the direction in that same frame. The third frame is back
// in zone 4 with the same factor, so no second event is raised.
TEST_F(PrizeMeterSwing, TurnsBackAtTheRightEndKeepingTheLastZone) {
  place(370);
  meter->Play();
  frame();
  EXPECT_EQ(meter->GetValue(), 2) << "in zone 4";
  EXPECT_EQ(meter->direction, glm::vec2(1, 0));
  frame();
  EXPECT_FLOAT_EQ(x(), 400) << "clamped to the end";
  EXPECT_EQ(meter->direction, glm::vec2(-1, 0));
  EXPECT_EQ(meter->GetValue(), 2) << "the end lies in no zone: the factor stays";
  EXPECT_FLOAT_EQ(labelScale(4), 1.3f);
  frame();
  EXPECT_NEAR(x(), 400 - 1000 * kFrame, 0.01f) << "the next frame moves left";
  EXPECT_EQ(raised, std::vector<int>{2}) << "one change, one event";
}

// The first frame reaches -216.67, still zone 1 with factor 3; the second reaches -233.33, zone 0
// with factor 2. The left end comes after about 12 frames, and the frames left over are too few to
// climb back past -220, so zone 0 still holds.
TEST_F(PrizeMeterSwing, TurnsBackAtTheLeftEndInZoneZero) {
  place(-200);
  meter->direction = {-1, 0};
  meter->Play();
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(meter->direction, glm::vec2(1, 0));
  EXPECT_EQ(meter->GetValue(), 2);
  EXPECT_FLOAT_EQ(labelScale(0), 1.3f);
  EXPECT_FLOAT_EQ(labelScale(1), 1.0f) << "only the zone's own label is zoomed";
  EXPECT_EQ(raised, (std::vector<int>{3, 2})) << "zone 1, then zone 0";
}

TEST_F(PrizeMeterSwing, AClaimPaysTheFactorUnderTheArrowAndNeverZero) {
  struct Case {
    float arrowX;
    int value;
    int factor;
  };
  // With value 0 the factor comes from the arrow's place: 150 lies in zone 3 and pays 5. At 400
  // there is no zone and the claim still pays 2. A value already set wins over the arrow: 3 is
  // paid at 150, not 5.
  for (const Case& c : {Case{-400, 0, 2}, Case{150, 0, 5}, Case{-100, 0, 3}, Case{400, 0, 2}, Case{150, 3, 3}}) {
    place(c.arrowX);
    meter->value = c.value;
    EXPECT_EQ(meter->ClaimFactor(), c.factor) << "arrow at " << c.arrowX << ", value " << c.value;
  }
}

TEST_F(PrizeMeterSwing, StandsStillWhenStopped) {
  place(0);
  meter->Play();
  frame();
  meter->Stop();
  // Read after Stop(), so the check holds the arrow to where it stood, however far the one frame
  // had moved it.
  const float stopped = x();
  frame();
  EXPECT_FLOAT_EQ(x(), stopped);
}

}  // namespace
