// The installed game: `cmake --install` into a prefix with a space in its path, the tree moved
// elsewhere, and the moved game started headless; the desktop files where desktops look for them,
// and the package validators' verdict on them when the validators are installed.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/app/run_command.h"

namespace fs = std::filesystem;

namespace {

const std::string kAppId = "org.squadgun.Squadgun";

class InstalledGame : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("squadgun install test " + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    const fs::path prefix = root_ / "first prefix";
    install_ = runCommand({CMAKE_COMMAND, "--install", SQUADGUN_BINARY_DIR, "--prefix", prefix.string()});
    // Moved after installing: the game must find its data from where it now is.
    prefix_ = root_ / "moved prefix";
    std::error_code ignored;
    fs::rename(prefix, prefix_, ignored);
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.output; }

  static CommandResult runGame(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {(prefix_ / "bin" / "squadgun").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return runCommand(argv, {{"XDG_STATE_HOME", (root_ / "state").string()}, {"SDL_AUDIODRIVER", "dummy"}});
  }

  static inline fs::path root_;
  static inline fs::path prefix_;
  static inline CommandResult install_;
};

TEST_F(InstalledGame, MovedInstallRunsHeadlessOnItsOwnAssets) {
  const CommandResult run = runGame({"--headless", "--frames", "10", "--memory-prefs"});
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(InstalledGame, VersionNamesTheVersionAndTheCommit) {
  const CommandResult run = runGame({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find(std::string("squadgun ") + SQUADGUN_VERSION + " (commit "), std::string::npos) << run.output;
}

TEST_F(InstalledGame, DesktopEntryIconsAndMetadataAreInTheirStandardPlaces) {
  const fs::path share = prefix_ / "share";
  EXPECT_TRUE(fs::is_regular_file(share / "applications" / (kAppId + ".desktop")));
  EXPECT_TRUE(fs::is_regular_file(share / "metainfo" / (kAppId + ".metainfo.xml")));
  EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor/scalable/apps" / (kAppId + ".svg")));
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor" / dir / "apps" / (kAppId + ".png"))) << dir;
  }
  EXPECT_TRUE(fs::is_regular_file(share / "squadgun/assets/scenes/scenes.json"));
  EXPECT_TRUE(fs::is_regular_file(share / "doc/squadgun/copyright"));
}

TEST_F(InstalledGame, DesktopEntryPassesItsValidator) {
  if (!onPath("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is not installed";
  const CommandResult check =
      runCommand({"desktop-file-validate", (prefix_ / "share/applications" / (kAppId + ".desktop")).string()});
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output, "") << "no warnings either";
}

TEST_F(InstalledGame, MetadataPassesAppstreamValidation) {
  if (!onPath("appstreamcli")) GTEST_SKIP() << "appstreamcli is not installed";
  const CommandResult check = runCommand(
      {"appstreamcli", "validate", "--no-net", (prefix_ / "share/metainfo" / (kAppId + ".metainfo.xml")).string()});
  EXPECT_EQ(check.status, 0) << check.output;
}

// Packing and the package's checks run outside tools only: no code of the game runs, so the
// sanitizer build would check the very same layout, control data and stripped files again at
// three times the cost. The plain build's tree checks the package.
TEST_F(InstalledGame, DebianPackageHasNoLintianErrors) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the package is checked in the build without sanitizers";
#endif
  if (!onPath("lintian") || !onPath("dpkg-deb")) GTEST_SKIP() << "lintian or dpkg-deb is not installed";
  const fs::path out = root_ / "package";
  const CommandResult pack = runCommand({CPACK_COMMAND, "-G", "DEB", "--config",
                                         std::string(SQUADGUN_BINARY_DIR) + "/CPackConfig.cmake", "-B", out.string()});
  ASSERT_EQ(pack.status, 0) << pack.output;
  fs::path deb;
  for (const fs::directory_entry& e : fs::directory_iterator(out))
    if (e.path().extension() == ".deb") deb = e.path();
  ASSERT_FALSE(deb.empty()) << pack.output;
  EXPECT_EQ(deb.filename().string().rfind(std::string("squadgun_") + SQUADGUN_VERSION + "_", 0), 0u) << deb;
  const CommandResult contents = runCommand({"dpkg-deb", "--contents", deb.string()});
  EXPECT_NE(contents.output.find("./usr/games/squadgun"), std::string::npos) << "Debian keeps games in /usr/games";
  const CommandResult check = runCommand({"lintian", "--fail-on", "error", deb.string()});
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.output.find("E: "), std::string::npos) << check.output;
}

}  // namespace
