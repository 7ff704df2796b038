#pragma once
// What road objects ask of the squad (the player controller). Every call is a no-op, or answers
// "no run", when the scene holds no squad.
namespace engine {
class Transform;
class Collider;
}  // namespace engine

namespace game::squad {

bool IsRunning();
void StopRunning();
bool IsPastFinish();
void MarkPastFinish();
void AddStickman();
void RemoveStickman();
int Size();
// The active gun stage's capacity × `percent` / 100.
float PercentOfCapacity(float percent);
void Win();
void Die();
void PlayEffect(int index);
// The squad's own transform and the single stickman figure's.
engine::Transform* Root();
engine::Transform* MainPlayer();
// GameRun off, the squad dies, the level fails.
void FailRun();
// True when the touching collider belongs to the squad.
bool IsSquad(const engine::Collider& other);

}  // namespace game::squad
