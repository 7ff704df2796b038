// The gun skin: parts flying in and off, the joining and leaving copies' order, shot motions,
// the spinner's response and the display drop.
#include "game/player/gun_part.h"
#include "game/player/gun_skin.h"
#include "game/player/spinner.h"
#include "tests/game/player/squad_fixture.h"

namespace player_test {
namespace {

class GunSkinTest : public SquadTest {
 protected:
  // A skin of four parts P0..P3 placed along x; `shown` false leaves it never active.
  game::GunSkin& makeSkin(bool displayMode = false, bool shown = true) {
    // The root stays inactive while the mode and the parts are filled in, so a skin that is shown
    // wakes with its setup complete. With shown false it keeps the state of a skin that has not
    // woken.
    engine::GameObject* root = world.CreateObject("Skin");
    root->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    root->SetActive(false);
    skin = root->AddComponent<game::GunSkin>();
    skin->displayMode = displayMode;
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* part = world.CreateObject("P" + std::to_string(i), &root->transform());
      part->transform().setLocalPosition({float(i), 0.5f, 0.0f});
      part->AddComponent<game::GunPart>();
      skin->gunParts.emplace_back(part);
    }
    root->SetActive(shown);
    return *skin;
  }
  // Name of the newest child of the skin (the copy a join or leave made).
  std::string newestCopy() const {
    // New children go to the end of the list, and a copy carries the name of the part it imitates,
    // so the last name tells which part was chosen.
    const auto& children = skin->transform().children();
    return children.back()->gameObject().name();
  }
  game::GunSkin* skin = nullptr;
};

// A squad of one that never grew wins with a gun stage that was never shown: its skin never woke.
TEST_F(GunSkinTest, ASkinNeverShownLosesItsPartsAndPutsThemBackInPlace) {
  makeSkin(false, false);
  skin->LoseAllPart();
  stepSeconds(1.0f);
  for (int i = 0; i < 4; ++i) {
    const engine::GameObject& part = *skin->gunParts[i];
    // The comparison is exact, so the part has to be put back at its place after the flight, not
    // left near it.
    EXPECT_EQ(part.transform().localPosition(), glm::vec3(float(i), 0.5f, 0.0f)) << part.name();
    EXPECT_FALSE(part.activeSelf()) << part.name();
  }
}

TEST_F(GunSkinTest, ASkinNeverShownStillMakesJoiningAndLeavingCopies) {
  makeSkin(false, false);
  skin->DummyAddPart();
  skin->DummyLosePart();
  stepSeconds(1.0f);
  // Four children means that both copies have been removed and just P0 to P3 remain.
  EXPECT_EQ(skin->transform().childCount(), 4u);
}

TEST_F(GunSkinTest, JoiningCopiesImitateThePartsInTurnAndWrap) {
  makeSkin();
  std::vector<std::string> imitated;
  // One call more than there are parts, so the fifth copy shows the index wrapping from 3 to 0.
  for (int i = 0; i < 5; ++i) {
    skin->DummyAddPart();
    imitated.push_back(newestCopy());
  }
  EXPECT_EQ(imitated, (std::vector<std::string>{"P0", "P1", "P2", "P3", "P0"}));
  stepSeconds(0.6f);
  EXPECT_EQ(skin->transform().childCount(), 4u) << "the copies are gone after their jump";
}

TEST_F(GunSkinTest, LeavingCopiesStepBackAndSkipToTheLastPart) {
  makeSkin();
  // The copy is made from the current index, which then steps back. A result of 0 or less jumps to
  // the last part: 1 - 1 = 0 gives 3, and 0 - 1 = -1 gives 3 as well.
  skin->dummyIndex = 1;
  skin->DummyLosePart();
  EXPECT_EQ(newestCopy(), "P1");
  EXPECT_EQ(skin->dummyIndex, 3);
  skin->dummyIndex = 0;
  skin->DummyLosePart();
  EXPECT_EQ(newestCopy(), "P0");
  EXPECT_EQ(skin->dummyIndex, 3);
}

TEST_F(GunSkinTest, AllPartsFlyInToTheirPlacesAndOffHidden) {
  makeSkin();
  skin->AddAllPart();
  // Checked before a frame passes, because the parts are scattered within the call itself.
  EXPECT_NE(skin->gunParts[2]->transform().localPosition(), glm::vec3(2.0f, 0.5f, 0.0f)) << "starts scattered";
  stepSeconds(0.55f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(glm::length(skin->gunParts[i]->transform().localPosition() - glm::vec3(float(i), 0.5f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_TRUE(skin->gunParts[i]->activeSelf());
  }
  bool done = false;
  // The callback writes to a local variable, so the flight must finish inside this test: 0.5 s is
  // 32 frames and the step below runs 35.
  skin->LosePartAnim(1, 0.5f, [&] { done = true; });
  stepSeconds(0.55f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(skin->gunParts[1]->activeSelf());
  // The part is back at its place while hidden, so a later flight in has the right destination.
  EXPECT_EQ(skin->gunParts[1]->transform().localPosition(), glm::vec3(1.0f, 0.5f, 0.0f));
}

TEST_F(GunSkinTest, AShotWithoutFlagsShowsNoMotion) {
  makeSkin();
  step();
  const glm::vec3 before = skin->transform().localPosition();
  skin->AnimateFiring();
  // Shot motions are tweens registered under the skin object's id, and with no flag set there must
  // be none.
  EXPECT_FALSE(tweens.isTweening(skin->gameObject().id()));
  step(3);
  EXPECT_EQ(skin->transform().localPosition(), before);
}

TEST_F(GunSkinTest, BodyRecoilReturnsToItsPlace) {
  makeSkin();
  skin->bodyBouncing = true;
  step();
  skin->AnimateFiring();
  step(3);
  // Shots go along +z, so recoil shows as a negative z within the first frames.
  EXPECT_LT(skin->transform().localPosition().z, 0.0f);
  stepSeconds(0.15f);
  EXPECT_NEAR(skin->transform().localPosition().z, 0.0f, 1e-5f);
}

TEST_F(GunSkinTest, SpinnerSlowsToAThirdPerCallUntilTheFirstReset) {
  auto* spinner = world.CreateObject("Barrels")->AddComponent<game::Spinner>();
  step();
  EXPECT_FLOAT_EQ(spinner->actualSpeed, 60.0f);
  // Two calls divide the speed by 3 twice, 60 to 20 to about 6.67. The first reset, due after 0.1
  // s, restores the full 60 at once, without waiting for the second call's 0.2 s.
  spinner->IncreaseSpeedTemporarily(0.1f);
  spinner->IncreaseSpeedTemporarily(0.2f);
  EXPECT_FLOAT_EQ(spinner->actualSpeed, 60.0f / 9.0f);
  stepSeconds(0.125f);
  EXPECT_FLOAT_EQ(spinner->actualSpeed, 60.0f);
}

TEST_F(GunSkinTest, DisplaySkinDropsFromItsCapturedPlaceEachTime) {
  makeSkin(true);
  stepSeconds(0.7f);
  EXPECT_NEAR(skin->transform().localPosition().y, -1.0f, 1e-4f);
  // Hiding the skin puts it back at its captured height of 1 immediately, so the next drop covers
  // the same two units down to -1.
  skin->gameObject().SetActive(false);
  EXPECT_EQ(skin->transform().localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
  skin->gameObject().SetActive(true);
  // This drop is cut off partway. If the half-dropped height were taken as the new start, the last
  // drop would end below -1.
  stepSeconds(0.3f);
  skin->gameObject().SetActive(false);
  skin->gameObject().SetActive(true);
  stepSeconds(0.7f);
  EXPECT_NEAR(skin->transform().localPosition().y, -1.0f, 1e-4f) << "an interrupted drop does not carry over";
}

TEST_F(GunSkinTest, RepeatedSpinStartsKeepOneSpinThatStops) {
  makeSkin(true);
  skin->Spin(true);
  skin->Spin(true);
  step(4);
  const glm::quat turned = skin->transform().localRotation();
  // Four frames at 45 degrees per second turn the skin 2.8125 degrees. Two spins running together
  // would give 5.625, far outside the tolerance.
  EXPECT_NEAR(glm::degrees(glm::angle(turned)), 45.0f * 4.0f / 64.0f, 0.05f) << "45 degrees per second, once";
  // One stop has to end the spin even after two starts, leaving the rotation exactly as it was.
  skin->Spin(false);
  step(4);
  EXPECT_EQ(skin->transform().localRotation(), turned);
}

}  // namespace
}  // namespace player_test
