/*
 * Switches scenes at once through the world, or through a coroutine that holds the new scene back
 * while LoadPace paces the reported progress. The coroutine shares asyncLoad with OnDestroy, which
 * reads allowSceneActivation to tell whether the load is still held.
 */
#include "framework/scene_loader/scene_loader.h"

#include <spdlog/spdlog.h>

#include "framework/scene_loader/load_pace.h"
#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

void SceneLoader::Reflect(engine::TypeBuilder<SceneLoader>& t) {
  t.field("canActivateScene", &SceneLoader::canActivateScene)
      .state("loadProgress", &SceneLoader::loadProgress)
      .state("loading", &SceneLoader::loading)
      .method("LoadScene", &SceneLoader::LoadScene)
      .method("ReloadScene", &SceneLoader::ReloadScene);
}

void SceneLoader::LoadScene(int scene) { world().LoadScene(scene); }

void SceneLoader::ReloadScene() { LoadScene(world().activeSceneIndex()); }

void SceneLoader::LoadAsync(int scene, float delay, CompleteCallback completeCallBack) {
  LoadAsync(scene, delay, nullptr, std::move(completeCallBack));
}

void SceneLoader::LoadAsync(int scene, float delay, ProgressCallback progresUpdate, CompleteCallback completeCallBack) {
  StartRoutine(loadRoutine(scene, delay, std::move(progresUpdate), std::move(completeCallBack)));
}

engine::Routine SceneLoader::loadRoutine(int scene, float delay, ProgressCallback progresUpdate,
                                         CompleteCallback completeCallBack) {
  loading = true;
  loadProgress = 0;
  asyncLoad = world().LoadSceneAsync(scene);
  if (!asyncLoad) {  // the engine has reported the unknown index
    loading = false;
    co_return;
  }
  // Set before the first wait, or the engine could activate the scene before the progress, the
  // callback and the delay have run.
  asyncLoad->allowSceneActivation = false;
  LoadPace pace(world().time().time());
  // At least 25 passes run, and the first reports 0.04 because step advances before returning. If
  // the engine is slower, the loop goes on reporting full progress until it reaches 0.9.
  while (!pace.finished(asyncLoad->progress())) {
    const float wait = pace.step(world().time().time(), asyncLoad->progress());
    loadProgress = pace.loadProgress;
    if (progresUpdate) progresUpdate(loadProgress);
    co_await engine::WaitSeconds(wait);
  }
  co_await engine::WaitUntil([this] { return canActivateScene; });
  if (completeCallBack) completeCallBack();
  co_await engine::WaitSeconds(delay);
  spdlog::info("------------->SceneActivation -  Load time: {}", pace.loadTime);
  asyncLoad->allowSceneActivation = true;
  loading = false;
}

// The engine drops a load nobody holds any more, so a held-back one is handed on as an immediate load.
void SceneLoader::OnDestroy() {
  // A load that is finished or already released needs no handing on.
  if (!asyncLoad || asyncLoad->isDone() || asyncLoad->allowSceneActivation) return;
  asyncLoad->allowSceneActivation = true;
  world().LoadScene(asyncLoad->sceneIndex());
}

}  // namespace Quorvane
