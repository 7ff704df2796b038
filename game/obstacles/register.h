#pragma once
namespace game {
// Makes every road obstacle, pickup, gate, giant and boss component known to data files and automation.
void registerObstacleTypes();
}
