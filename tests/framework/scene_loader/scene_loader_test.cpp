// Scene loads through the persistent loader: immediate loads and reloads, and the asynchronous load's
// order of progress, completion and activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scene_loader/scene_loader.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "tests/platform/render/log_capture.h"

using Quorvane::SceneLoader;

namespace {

// Loads scenes through a SceneLoader in a running world and looks at which scene is present
// afterwards. The fixture loads scene 0 and creates the loader as an object of its own; scene 0
// contains an object named first and scene 1 one named second, so looking up these names tells the
// scenes apart. Asynchronous loads advance only as the world is stepped, so their tests step
// frames until a condition holds.
constexpr float kFrame = 1 / 60.f;

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerType<SceneLoader>();
    world.LoadSceneNow(0);
    loader = world.CreateObject("loader")->AddComponent<SceneLoader>();
    world.step(kFrame);
  }
  // Steps until `done` holds or a limit of frames passed; returns the frames stepped.
  template <class Pred>
  int stepUntil(Pred done, int limit = 2000) {
    int frames = 0;
    // The limit keeps a load that never arrives from looping forever; 2000 frames are about 33 s
    // of world time.
    while (!done() && frames < limit) {
      world.step(kFrame);
      ++frames;
    }
    return frames;
  }
  bool sceneShows(const char* name) { return world.Find(name) != nullptr; }

  engine::World world{SCENE_LOADER_TEST_ASSETS, 1};
  // The component belongs to its game object in the world, so the pointer must not be used once
  // that object is destroyed.
  SceneLoader* loader = nullptr;
};

TEST_F(SceneLoading, LoadSceneReplacesTheSceneAndTheLoaderSurvives) {
  loader->LoadScene(1);
  world.step(kFrame);
  EXPECT_TRUE(sceneShows("second"));
  EXPECT_FALSE(sceneShows("first"));
  ASSERT_EQ(SceneLoader::Instance(), loader);
  // A reload leaves the scene index at 1, so only the load count can show that it took place.
  const auto loads = world.sceneLoadCount();
  loader->ReloadScene();
  world.step(kFrame);
  EXPECT_EQ(world.sceneLoadCount(), loads + 1);
  EXPECT_EQ(world.activeSceneIndex(), 1);
}

TEST_F(SceneLoading, AsyncLoadReportsRisingProgressThenCompletesAndActivatesAfterTheDelay) {
  engine::testing::LogCapture log;
  std::vector<float> progress;
  // A negative time stands for a completion that has not happened; the check further down relies
  // on it.
  double completedAt = -1;
  loader->LoadAsync(1, 0.5f, [&](float p) { progress.push_back(p); }, [&] {
    EXPECT_TRUE(sceneShows("first")) << "completion comes before the new scene is active";
    completedAt = world.time().time();
  });
  EXPECT_TRUE(loader->loading);
  // Stepping stops in the frame that brings the new scene, so the clock then gives the time of
  // activation.
  stepUntil([&] { return sceneShows("second"); });
  ASSERT_TRUE(sceneShows("second"));
  ASSERT_GE(progress.size(), 25u);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_FLOAT_EQ(loader->loadProgress, 1.0f);
  ASSERT_GE(completedAt, 0);
  EXPECT_GE(world.time().time() - completedAt, 0.5 - 1e-6) << "activation waits the delay after completion";
  EXPECT_FALSE(loader->loading);
  EXPECT_NE(log.all().find("------------->SceneActivation -  Load time: "), std::string::npos);
}

TEST_F(SceneLoading, AsyncLoadWaitsForTheActivationGate) {
  loader->canActivateScene = false;
  bool completed = false;
  loader->LoadAsync(1, 0, [&] { completed = true; });
  // The condition is never true, so this simply lets 120 frames pass, about 2 s.
  stepUntil([] { return false; }, 120);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(sceneShows("first"));
  EXPECT_TRUE(loader->loading);
  loader->canActivateScene = true;
  // Ten frames are enough after the gate opens, because the loading itself went on behind it.
  stepUntil([&] { return sceneShows("second"); }, 10);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(sceneShows("second"));
}

TEST_F(SceneLoading, DestroyingTheLoaderLetsAHeldBackLoadComplete) {
  loader->canActivateScene = false;
  loader->LoadAsync(1, 0, nullptr);
  stepUntil([] { return false; }, 60);
  // The gate is still shut here and nobody is left to open it, so the loader's end has to release
  // the load.
  world.Destroy(&loader->gameObject());
  stepUntil([&] { return sceneShows("second"); }, 10);
  EXPECT_TRUE(sceneShows("second"));
}

}  // namespace
