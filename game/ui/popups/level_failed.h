#pragma once
// LevelFailed, popup "level_failed": the sad face rocking and pulsing for 12 s, and a retry button
// that reloads the game scene. A lost level is not counted, so the reload replays the same level.
#include "framework/popups/popup.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace game {

class LevelFailed : public Quorvane::Popup {
 public:
  static constexpr const char* TypeName = "LevelFailed";
  static void Reflect(engine::TypeBuilder<LevelFailed>& t);

  void Initialize() override;
  void OnShowing(const Quorvane::PopupData& inData) override;
  // Takes one press: the button stays off until the reload replaces it.
  void OnRetryButtonClicked();

  engine::Ref<engine::UiImage> sadFace;
  engine::Ref<engine::Button> buttonRetry;
};

}  // namespace game
