#pragma once
// EnvironmentManager: on its first frame, when `customize` is set, applies the look of the stored
// environment index: sky and fog through the scene's RenderSettings, and the scenery to show.
#include <vector>

#include "game/level/environment_info.h"
#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
template <class T>
class TypeBuilder;
class GameObject;
}  // namespace engine

namespace game {

struct EnvironmentCatalog;

class EnvironmentManager : public engine::Component {
 public:
  static constexpr const char* TypeName = "EnvironmentManager";
  static void Reflect(engine::TypeBuilder<EnvironmentManager>& t);

  void Start() override;

  // Sky, fog and scenery of the stored environment index.
  void ApplyEnvironment();
  const std::vector<EnvironmentInfo>& EnvironmentInfos() const;

  bool customize = true;
  engine::Asset<EnvironmentCatalog> environments;  // holds environmentInfos
  engine::Ref<engine::GameObject> mountain;
  engine::Ref<engine::GameObject> ocean;
  engine::Ref<engine::GameObject> island;

 private:
  void ShowScenery(const EnvironmentInfo& info);
};

}  // namespace game
