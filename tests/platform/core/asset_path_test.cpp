// Data may read only inside the asset folder: paths that try to leave it are refused, symbolic
// links included, and a link that stays inside is followed.
#include "platform/core/asset_path.h"

#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/world.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Builds a small tree for each test: an assets folder, a folder beside it that data must not
// reach, and links that lead to both.
class AssetPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders. The
    // tree is cleared first because creating a link fails where one already exists.
    base_ = fs::temp_directory_path() / ("sg_asset_paths_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(root() / "data" / "inner");
    fs::create_directories(base_ / "outside");
    std::ofstream(base_ / "outside" / "secret.json") << R"({"data": 1})";
    std::ofstream(root() / "data" / "inner" / "ok.json") << R"({"data": 2})";
    fs::create_symlink(base_ / "outside" / "secret.json", root() / "data" / "file_link.json");
    fs::create_symlink(base_ / "outside", root() / "data" / "folder_link");
    fs::create_symlink(root() / "data" / "inner" / "ok.json", root() / "data" / "inside_link.json");
  }
  // Removing the tree deletes the links themselves and doesn't follow them.
  void TearDown() override { fs::remove_all(base_); }
  fs::path root() const { return base_ / "assets"; }

  fs::path base_;
};

TEST_F(AssetPaths, PathsThatLeaveTheFolderAreRefusedNamingWhy) {
  struct Case {
    const char* path;
    const char* why;
  };
  // The first three paths can be refused from their text alone. The last two look harmless as text
  // and are refused only once the links are resolved, one at the file and one at a folder on the
  // way.
  for (const Case& c : {Case{"../outside/secret.json", "may not leave the asset folder"},
                        Case{"data/../../outside/secret.json", "may not leave the asset folder"},
                        Case{"/etc/passwd", "relative to the asset folder"},
                        Case{"data/file_link.json", "leads outside the asset folder"},
                        Case{"data/folder_link/secret.json", "leads outside the asset folder"}}) {
    try {
      assetPathInside(root(), c.path);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.path << " was allowed";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
    }
  }
}

// Goes through a world's asset library instead of calling assetPathInside, to show that the
// library applies the same rule when it reads.
TEST_F(AssetPaths, TheAssetLibraryReadsThroughLinksThatStayInsideOnly) {
  World world(root(), 1);
  EXPECT_EQ(world.assets().json("data/inside_link.json")["data"], 2);
  EXPECT_EQ(world.assets().json("data/./inner/ok.json")["data"], 2);
  EXPECT_THROW(world.assets().json("data/file_link.json"), DataError);
  EXPECT_THROW(world.assets().json("data/folder_link/secret.json"), DataError);
}

}  // namespace
}  // namespace engine
