/*
 * Turns the stored environment index into a look: the index selects a catalogue entry, whose sky
 * and fog go to the world's RenderSettings and whose type decides the scenery. Start does this
 * when `customize` is set, and ApplyEnvironment can also be called by itself. Without a catalogue
 * or entries nothing changes.
 */
#include "game/level/environment_manager.h"

#include "game/level/environment_catalog.h"
#include "game/level/my_environment.h"
#include "game/state/run.h"
#include "game/state/stored_range.h"
#include "platform/core/game_object.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/world.h"
#include "platform/scene/render_settings.h"

namespace game {

void EnvironmentManager::Reflect(engine::TypeBuilder<EnvironmentManager>& t) {
  t.field("customize", &EnvironmentManager::customize)
      .field("environments", &EnvironmentManager::environments)
      .field("mountain", &EnvironmentManager::mountain)
      .field("ocean", &EnvironmentManager::ocean)
      .field("island", &EnvironmentManager::island)
      .property("environmentInfos", &EnvironmentManager::EnvironmentInfos)
      .method("ApplyEnvironment", &EnvironmentManager::ApplyEnvironment);
}

const std::vector<EnvironmentInfo>& EnvironmentManager::EnvironmentInfos() const {
  // Static because the method returns a reference, which must outlive the call when no catalogue
  // is set.
  static const std::vector<EnvironmentInfo> kNone;
  return environments ? environments->environmentInfos : kNone;
}

void EnvironmentManager::Start() {
  if (customize) ApplyEnvironment();
}

void EnvironmentManager::ApplyEnvironment() {
  const std::vector<EnvironmentInfo>& infos = EnvironmentInfos();
  if (infos.empty()) return;
  // The allowed range follows the list, 0 to 3 for four entries; the empty test above keeps the
  // upper limit from becoming -1.
  const int index = stored::IntoRange("environment index", run::EnvironmentIndex(), 0, int(infos.size()) - 1);
  const EnvironmentInfo& info = infos[index];
  // A world without RenderSettings skips sky and fog but still gets its scenery.
  if (auto* look = world().service<engine::RenderSettings>()) {
    look->sky.top = info.skyboxMaterial.top;
    look->sky.horizon = info.skyboxMaterial.horizon;
    look->sky.bottom = info.skyboxMaterial.bottom;
    look->fog.color = info.fogColor;
  }
  ShowScenery(info);
}

void EnvironmentManager::ShowScenery(const EnvironmentInfo& info) {
  auto show = [](const engine::Ref<engine::GameObject>& scenery, bool on) {
    if (scenery) scenery->SetActive(on);
  };
  // Scenery without a MyEnvironment component keeps its colour.
  auto paint = [&info](const engine::Ref<engine::GameObject>& scenery) {
    if (!scenery) return;
    if (auto* look = scenery->GetComponent<MyEnvironment>()) look->ChangeMaterial(info.environmentMaterial);
  };
  switch (info.environmentType) {
    case EnvironmentType::Ocean:
      // Both cases switch the other scenery off as well as their own on, so the result does not
      // depend on what was active before.
      show(mountain, false);
      show(ocean, true);
      show(island, true);
      // The island is shown with the ocean but not painted with the environment's colour.
      paint(ocean);
      break;
    case EnvironmentType::Mountain:
      show(ocean, false);
      show(island, false);
      show(mountain, true);
      paint(mountain);
      break;
    // These types leave the scenery objects as they are; sky and fog have already been applied.
    case EnvironmentType::None:
    case EnvironmentType::City:
      break;
  }
}

}  // namespace game
