// The gun scene as a player sees it, drawn offscreen by the real binary at two window sizes: the
// fourteen tiles in their frames with the start gun's in gold, pictures of the owned guns, locks
// on the others, the chosen gun turning above them; and both ways back to the game scene.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "tests/app/protocol_session.h"
#include "tests/app/screenshot_image.h"
#include "tests/app/window_frames.h"

using nlohmann::json;

namespace {

constexpr const char* kColumn = "Canvas/GunScreen/SafeArea/Column/";

bool Near(const Rgb& c, const Rgb& ref, int tolerance) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(c[i] - ref[i]) > tolerance) return false;
  return true;
}

struct Square {
  int left, top, size;
};

class Shot {
 public:
  Shot(ProtocolSession& s, const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".png")) {
    ok_ = s.send({{"cmd", "screenshot"}, {"path", path_.string()}})["ok"] == true;
    image_ = std::make_unique<ScreenshotImage>(path_.string());
    std::filesystem::remove(path_);
  }
  bool ok() const { return ok_ && image_->loaded(); }
  const ScreenshotImage& image() const { return *image_; }
  // Pixels of the square, or of its part from fractions (fx0, fy0) to (fx1, fy1) measured from its
  // top-left corner, that pass `test`.
  template <class Test>
  int count(const Square& q, Test test, float fx0 = 0, float fy0 = 0, float fx1 = 1, float fy1 = 1) const {
    int n = 0;
    for (int y = q.top + int(fy0 * q.size); y < q.top + int(fy1 * q.size); ++y)
      for (int x = q.left + int(fx0 * q.size); x < q.left + int(fx1 * q.size); ++x)
        if (x >= 0 && y >= 0 && x < image_->width() && y < image_->height() && test(image_->at(x, y))) ++n;
    return n;
  }

 private:
  std::filesystem::path path_;
  bool ok_ = false;
  std::unique_ptr<ScreenshotImage> image_;
};

struct WindowSize {
  const char* name;
  int width, height;
};

class GunSceneWindow : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
    const WindowSize& w = GetParam();
    session = std::make_unique<ProtocolSession>(std::vector<std::string>{
        "--automation", "--offscreen", "--memory-prefs", "--seed", "3",
        "--size", std::to_string(w.width) + "x" + std::to_string(w.height)});
    s().send({{"cmd", "step"}});
    s().send({{"cmd", "load_scene"}, {"index", 1}});
    StepToALookedAtFrame(s(), 60);  // the model has dropped into place
  }
  ProtocolSession& s() { return *session; }

  // Each tile's face on the screenshot (origin top-left), from the tiles' centres.
  std::vector<Square> tileSquares() {
    const json tiles = s().send({{"cmd", "find"}, {"component", "GunItemView"}})["objects"];
    std::vector<glm::vec2> centres;
    for (const json& t : tiles)
      if (t["activeInHierarchy"] == true)
        centres.push_back({t["position"][0].get<float>(), GetParam().height - t["position"][1].get<float>()});
    std::vector<Square> squares;
    if (centres.size() < 5) return squares;
    const float face = std::min(centres[1].x - centres[0].x, centres[4].y - centres[0].y) * 0.9f;
    for (const glm::vec2& c : centres) squares.push_back({int(c.x - face / 2), int(c.y - face / 2), int(face)});
    return squares;
  }

  std::unique_ptr<ProtocolSession> session;
};

TEST_P(GunSceneWindow, ShowsEveryTileAndTheChosenGunTurning) {
  const std::vector<Square> tiles = tileSquares();
  ASSERT_EQ(tiles.size(), 14u);
  const Shot first(s(), "sg_guns_a_");
  ASSERT_TRUE(first.ok());
  const Rgb gold{255, 179, 0}, frame{127, 147, 184}, padlock{255, 194, 26};

  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Square& q = tiles[i];
    // The frame's top side: a band of a twentieth of the side along the top edge.
    const int band = q.size * q.size * 8 / 10 / 20;
    const auto topSide = [&](auto test) { return first.count(q, test, 0.1f, 0.0f, 0.9f, 0.05f); };
    const auto goldRing = [&](const Rgb& c) { return Near(c, gold, 40); };
    const auto plainRing = [&](const Rgb& c) { return Near(c, frame, 30); };
    if (i == 0) {
      EXPECT_GT(topSide(goldRing), band / 2) << "the start gun's tile is framed in gold";
    } else {
      EXPECT_GT(topSide(plainRing), band / 2) << "tile " << i << " has its frame";
      EXPECT_EQ(topSide(goldRing), 0) << "tile " << i << " is not selected";
    }
    const int lockPixels = first.count(q, [&](const Rgb& c) { return Near(c, padlock, 40); }, 0.7f, 0.8f, 0.9f, 0.92f);
    if (i < 3) {
      EXPECT_EQ(lockPixels, 0) << "starter gun " << i << " is owned";
      EXPECT_GT(first.count(q, StickmanBlue, 0.1f, 0.1f, 0.9f, 0.9f), q.size * q.size / 200)
          << "tile " << i << " shows its gun's picture";
    } else {
      EXPECT_GT(lockPixels, 0) << "tile " << i << " shows its padlock";
    }
  }

  // The turning gun stands in the upper part of the window, around its middle.
  const int w = GetParam().width, h = GetParam().height;
  const Square gunArea{w / 2 - h / 4, h / 12, h / 2};
  const auto upper = [&](const Shot& shot) { return shot.count(gunArea, StickmanBlue, 0, 0, 1, 0.6f); };
  EXPECT_GT(upper(first), h * h / 400) << "the chosen gun is drawn";
  StepToALookedAtFrame(s(), 45);
  const Shot later(s(), "sg_guns_b_");
  ASSERT_TRUE(later.ok());
  int changed = 0;
  for (int y = gunArea.top; y < gunArea.top + gunArea.size * 6 / 10; ++y)
    for (int x = gunArea.left; x < gunArea.left + gunArea.size; ++x)
      if (StickmanBlue(first.image().at(x, y)) != StickmanBlue(later.image().at(x, y))) ++changed;
  EXPECT_GT(changed, h * h / 2000) << "the gun turns";

  bool named = false;
  const json texts = s().send({{"cmd", "texts"}})["texts"];
  for (const json& t : texts) named = named || t["text"] == "+5 DAMAGE";
  EXPECT_TRUE(named);
  EXPECT_EQ(s().send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s().finish(), 0);
}

TEST_P(GunSceneWindow, TheBackButtonAndTheBackKeyLeadToTheGameScene) {
  ASSERT_EQ(s().send({{"cmd", "state"}})["scene"], 1);
  EXPECT_EQ(s().send({{"cmd", "click"}, {"path", std::string(kColumn) + "Back"}})["clicked"], true);
  s().send({{"cmd", "step"}});
  EXPECT_EQ(s().send({{"cmd", "state"}})["scene"], 0) << "by the button";

  s().send({{"cmd", "load_scene"}, {"index", 1}});
  s().send({{"cmd", "step"}, {"frames", 2}});
  ASSERT_EQ(s().send({{"cmd", "state"}})["scene"], 1);
  s().send({{"cmd", "key"}, {"key", "Escape"}});
  s().send({{"cmd", "step"}, {"frames", 2}});
  EXPECT_EQ(s().send({{"cmd", "state"}})["scene"], 0) << "by the device back key, without quitting";
  EXPECT_EQ(s().send({{"cmd", "quit"}})["ok"], true);
  EXPECT_EQ(s().finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GunSceneWindow,
                         ::testing::Values(WindowSize{"Portrait540x960", 540, 960}, WindowSize{"Landscape1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
