#pragma once
namespace game {
// Makes the level's components (generator, environment, final platform and its sections) and
// their data types known to data files and automation.
void registerLevelTypes();
}
