#pragma once
// What the final platform's sections ask of the run: the reward, the haptic, the sound and the
// squad. Each call is skipped when its manager is missing from the scene.
#include <string>

namespace game::run {

// The run's reward multiplier (tenths) and the coins it earns.
void SetEarnedCoin(int multiplier);
void Vibrate();
void PlaySound(const std::string& id);
// One stickman off the squad.
void DecreaseStickman();

}  // namespace game::run
