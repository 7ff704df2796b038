#pragma once
// SceneLoader: the persistent scene switcher. Immediate loads replace the current scene at the end of
// the frame; an asynchronous load drives a smoothed progress for a loading bar (LoadPace), waits for
// `canActivateScene`, calls the completion callback, and activates the new scene `delay` seconds later.
#include <functional>
#include <memory>

#include "framework/singletons/mono_singleton.h"

namespace engine {
class AsyncSceneLoad;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Quorvane {

class SceneLoader : public MonoSingleton<SceneLoader> {
 public:
  static constexpr const char* TypeName = "SceneLoader";
  static void Reflect(engine::TypeBuilder<SceneLoader>& t);

  using ProgressCallback = std::function<void(float)>;
  using CompleteCallback = std::function<void()>;

  void LoadScene(int scene);
  void ReloadScene();
  void LoadAsync(int scene, float delay, CompleteCallback completeCallBack);
  void LoadAsync(int scene, float delay, ProgressCallback progresUpdate, CompleteCallback completeCallBack);

  // A load still held back when the loader goes away is let through, so that it completes.
  void OnDestroy() override;

  float loadProgress = 0;
  bool loading = false;
  bool canActivateScene = true;
  std::shared_ptr<engine::AsyncSceneLoad> asyncLoad;

 private:
  engine::Routine loadRoutine(int scene, float delay, ProgressCallback progresUpdate,
                              CompleteCallback completeCallBack);
};

}  // namespace Quorvane
