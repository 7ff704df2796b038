// The level stepper and the level caption of the home screen, over the stored progress: the
// first block, a later block, the environment picture wrapping, a bonus level, and stored values
// outside their ranges.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "game/ui/screens/main_screen.h"
#include "game/ui/screens/stepper.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/game/ui/screens/home_screen_world.h"

namespace {

struct StepperCase {
  const char* name;
  int level, levelStep, environment, levelMode;
  const char* caption;
  const char* firstMarker;
  const char* lastMarker;
  int current;  // marker index
  const char* startPicture;
  const char* endPicture;
  friend void PrintTo(const StepperCase& c, std::ostream* os) { *os << c.name; }
};

class StepperTest : public gametest::HomeScreenWorld, public ::testing::WithParamInterface<StepperCase> {
 protected:
  std::string marker(int i, const std::string& part) const {
    return "Top/Stepper/Steps/Step" + std::to_string(i) + "/" + part;
  }
  std::string picture(const std::string& name) const {
    return find("Top/Stepper/" + name).GetComponent<engine::UiImage>()->sprite();
  }
};

TEST_P(StepperTest, ShowsTheBlockOfTheStoredLevel) {
  const StepperCase& c = GetParam();
  game->SetLevel(c.level);
  game->SetLevelStep(c.levelStep);
  game->SetEnvironmentIndex(c.environment);
  start();
  if (c.levelMode != 0) {
    // The flow sets bonus mode during play; the home screen reads it when it shows next.
    game->SetLevelMode(c.levelMode);
    mainScreen->Show(false, true);
  }

  EXPECT_EQ(textAt("Top/LevelCaption"), c.caption);
  // However long the number, the caption stays inside its box.
  const auto& caption = *find("Top/LevelCaption").GetComponent<engine::Text>();
  EXPECT_LE(caption.preferredSize(nullptr).x, find("Top/LevelCaption").GetComponent<engine::RectTransform>()->rect().width);
  EXPECT_EQ(textAt(marker(0, "Number")), c.firstMarker);
  EXPECT_EQ(textAt(marker(4, "Number")), c.lastMarker);
  EXPECT_EQ(picture("ItemStart"), c.startPicture);
  EXPECT_EQ(picture("ItemEnd"), c.endPicture);
  const auto* stepper = find("Top/Stepper").GetComponent<game::Stepper>();
  EXPECT_EQ(stepper->stepId, c.current);
  EXPECT_FLOAT_EQ(find("Top/Stepper/Fill").GetComponent<engine::UiImage>()->fillAmount(), float(c.current + 1) / 6.0f);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(activeAt(marker(i, "Check")), i < c.current) << "marker " << i;
    const glm::vec4 background = find(marker(i, "Background")).GetComponent<engine::UiImage>()->color();
    const glm::vec4 expected = i < c.current ? stepper->colorPassed : i > c.current ? stepper->colorNormal
                                                                                    : stepper->colorActive;
    EXPECT_EQ(background, expected) << "marker " << i;
  }
  // The last level of the block is the treasure's: an icon, not a number.
  EXPECT_TRUE(activeAt(marker(4, "Icon")));
  EXPECT_FALSE(activeAt(marker(4, "Number")));

  // The current marker pulses; the others keep their size.
  stepSeconds(0.5f);
  EXPECT_GT(find("Top/Stepper/Steps/Step" + std::to_string(c.current)).transform().localScale().x, 1.05f);
  const int other = c.current == 0 ? 1 : 0;
  EXPECT_FLOAT_EQ(find("Top/Stepper/Steps/Step" + std::to_string(other)).transform().localScale().x, 1.0f);
}

constexpr const char* kMeadow = "sprites/env_meadow.svg";
constexpr const char* kSeaside = "sprites/env_seaside.svg";
constexpr const char* kDusk = "sprites/env_dusk.svg";
constexpr const char* kDesert = "sprites/env_desert.svg";

INSTANTIATE_TEST_SUITE_P(
    Levels, StepperTest,
    ::testing::Values(
        StepperCase{"Level1", 0, 1, 0, 0, "LEVEL 1", "1", "5", 0, kMeadow, kSeaside},
        StepperCase{"Level8Step3", 7, 3, 1, 0, "LEVEL 8", "6", "10", 2, kSeaside, kDusk},
        StepperCase{"LastEnvironmentWraps", 19, 5, 3, 0, "LEVEL 20", "16", "20", 4, kDesert, kMeadow},
        StepperCase{"BonusLevel", 7, 3, 1, 1, "LEVEL BONUS", "6", "10", 2, kSeaside, kDusk},
        StepperCase{"StoredValuesOutOfRange", -4, 9, 12, 0, "LEVEL 1", "1", "5", 4, kDesert, kMeadow},
        StepperCase{"LargestLevel", INT_MAX, 3, 2, 0, "LEVEL 2147483648", "2147483646", "2147483650", 2, kDusk,
                    kDesert}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
