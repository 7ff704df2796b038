#pragma once
// What the squad asks of the progress store and the level generator. Each call answers the
// store's default, or is skipped, when its manager is missing from the scene.
#include <glm/vec3.hpp>

namespace game::player_links {

// The stored squad-size upgrade (1 when there is no game manager).
int StoredStickman();
// The stored bullet damage (0 when there is no game manager).
int StoredDamage();
bool IsGunUnlocked(int gunIndex);
// The new squad size for the HUD and its listeners.
void ReportSquadSize(int size);
// The layer mask the guns aim at: the level generator's, else layer 7.
int TargetLayer();
void ShowBreakableEffect(glm::vec3 position);
void ShowBloodEffect(glm::vec3 position);
// The final platform highlights the lane reached and sets the earned coins.
void HighlightLane();

}  // namespace game::player_links
