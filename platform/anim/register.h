#pragma once
namespace engine {
// Makes the animator and the particle system known to data files and the automation protocol.
void registerAnimTypes();
}
