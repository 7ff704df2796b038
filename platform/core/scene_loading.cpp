// Scenes by index: immediate loads (at the end of the frame), loads now, and asynchronous loads.
#include <spdlog/spdlog.h>

#include "platform/core/asset_library.h"
#include "platform/core/data_error.h"
#include "platform/core/object_builder.h"
#include "platform/core/world.h"

namespace engine {

void World::LoadScene(int index) {
  if (index < 0 || index >= int(scenePaths_.size())) {
    spdlog::error("[SceneManager] Scene with build index {} does not exist", index);
    return;
  }
  // One slot holds the request, so of several calls in a frame the last wins. Outside a frame
  // there is no frame end to wait for, and the load runs at once.
  pendingScene_ = index;
  if (!inFrame_) loadScenePending();
}

std::shared_ptr<AsyncSceneLoad> World::LoadSceneAsync(int index) {
  if (index < 0 || index >= int(scenePaths_.size())) {
    spdlog::error("[SceneManager] Scene with build index {} does not exist", index);
    return nullptr;
  }
  auto load = std::shared_ptr<AsyncSceneLoad>(new AsyncSceneLoad());
  load->index_ = index;
  load->allowSceneActivation = true;
  // The list keeps only a weak reference: a caller that drops the returned handle before the scene
  // activates cancels the load.
  asyncLoads_.push_back(load);
  return load;
}

void World::unloadScene() {
  // A copy, because destroyNow takes each root out of sceneRoots_. Destroying one root may also
  // take others with it, hence the check by id.
  std::vector<GameObject*> roots = sceneRoots_;
  for (GameObject* root : roots) {
    if (!ObjectTable::isAlive(root->id())) continue;
    root->destroying_ = true;
    destroyNow(*root);
  }
  destroyQueue_.clear();
  startQueue_.clear();
}

void World::LoadSceneNow(int index) {
  if (index < 0 || index >= int(scenePaths_.size()))
    throw DataError("scene index " + std::to_string(index) + " does not exist");
  const std::string& path = scenePaths_[index];
  const Json& doc = assets_->json("scenes/" + path);  // read before unloading: a broken file changes nothing
  const std::string source = assets_->resolve("scenes/" + path).string();
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    throw DataError(source + ": /objects: expected an array of object entries");

  unloadScene();
  // While the hold lasts, attached components get no Awake. It ends with the try block, so the
  // first lifecycle call comes when the whole scene is built and its objects can find each other.
  ObjectBuilder builder(*this, source);
  try {
    LifecycleHold hold(*this);
    const Json& objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) builder.build(objects[i], nullptr, "/objects/" + std::to_string(i), ObjectHome::Scene);
    builder.finish();
  } catch (...) {
    for (GameObject* top : builder.tops())
      if (ObjectTable::isAlive(top->id())) destroyNow(*top);
    if (lateLiveDirty_) compactLateLive();
    throw;
  }
  // Set before activation, so Awake and OnEnable already see the new scene as the active one.
  activeScene_ = index;
  ++sceneLoads_;
  // An Awake in one tree may destroy a later top object, so each is checked again before its turn.
  std::vector<GameObject*> tops = builder.tops();
  for (GameObject* top : tops)
    if (ObjectTable::isAlive(top->id())) activateTree(*top);
  if (lateLiveDirty_) compactLateLive();
  events_.record("scene_loaded", std::to_string(index), clock_.frameCount());
}

// Moves each asynchronous load on by one step, then performs at most one scene load. A load with
// activation allowed takes three passes: the first parses the file and sets progress to 0.45, the
// second sets 0.9, the third activates it.
void World::loadScenePending() {
  for (auto it = asyncLoads_.begin(); it != asyncLoads_.end();) {
    auto load = it->lock();
    if (!load) {
      it = asyncLoads_.erase(it);
      continue;
    }
    if (load->framesPrepared_ == 0) {
      try {
        assets_->json("scenes/" + scenePaths_[load->index_]);  // parse and cache while held back
      } catch (const DataError& e) {
        spdlog::error("[SceneManager] {}", e.what());
      }
    }
    if (load->framesPrepared_ < 2) {
      ++load->framesPrepared_;
      load->progress_ = 0.45f * float(load->framesPrepared_);
      ++it;
      continue;
    }
    if (!load->allowSceneActivation) {
      ++it;
      continue;
    }
    // Goes through the same slot as LoadScene, so when several loads are ready in one pass the
    // last in the list is the scene that loads.
    pendingScene_ = load->index_;
    load->progress_ = 1.0f;
    load->done_ = true;
    it = asyncLoads_.erase(it);
  }
  if (pendingScene_ < 0) return;
  const int index = pendingScene_;
  // Emptied before loading, so the slot is free again whether the load succeeds or throws.
  pendingScene_ = -1;
  try {
    LoadSceneNow(index);
  } catch (const DataError& e) {
    spdlog::error("[SceneManager] {}", e.what());
  }
}

}  // namespace engine
