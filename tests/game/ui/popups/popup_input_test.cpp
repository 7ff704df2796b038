// Reading a popup's input values: the right type at the right place, or none with one line.
#include <gtest/gtest.h>

#include "game/ui/popups/popup_input.h"
#include "platform/core/log.h"

namespace {

namespace input = game::popup_input;
using Quorvane::PopupData;

TEST(PopupInput, AMissingOrWrongTypedValueReadsAsNone) {
  engine::installLogging(false);
  const PopupData offer{5, std::string("Carbine"), 30};
  EXPECT_EQ(input::Int(offer, 0, "WeaponOffer"), 5);
  EXPECT_EQ(input::String(offer, 1, "WeaponOffer"), "Carbine");
  EXPECT_EQ(input::Int(offer, 1, "WeaponOffer"), std::nullopt) << "a string where an int belongs";
  EXPECT_EQ(input::String(offer, 2, "WeaponOffer"), std::nullopt) << "an int where a string belongs";
  EXPECT_EQ(input::Int(offer, 3, "WeaponOffer"), std::nullopt) << "past the end";
  EXPECT_EQ(input::Int({}, 0, "LevelCleared"), std::nullopt) << "no values at all";
}

}  // namespace
