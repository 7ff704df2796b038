#pragma once
// The squad, the level and the currency bar as the flow controller drives them. Their owners
// (PlayerController in player/, PlatformManager in level/, CurrencyBar in ui/screens) sit above
// game/state, so they implement these and the flow finds them in the scene. The flow controller
// calls them at fixed points, in the order its steps need (docs/architecture.md, "The run's flow").
namespace engine {
class Component;
class World;
}

namespace game {

class RunSquad {
 public:
  // The run flag on and the run animation.
  virtual void StartRun() = 0;
  // Steering off, the squad to the middle, forward speed doubled.
  virtual void Rush() = 0;
  virtual void IncreaseStickman() = 0;
  virtual void DecreaseStickman() = 0;

 protected:
  ~RunSquad() = default;
};

class RunLevel {
 public:
  // The final platform's lanes pop up.
  virtual void ShowBonusLane() = 0;
  virtual void ShowConfettiEffect() = 0;

 protected:
  ~RunLevel() = default;
};

class CoinBar {
 public:
  // The label shows the balance `numb`.
  virtual void SetCoinText(int numb) = 0;
  // `numb` coins fly from the bar's own place while the label counts from `amountFrom` to
  // `amountTo`; nothing runs after.
  virtual void CollectFromBar(int amountFrom, int amountTo, int numb) = 0;

 protected:
  ~CoinBar() = default;
};

// The first active one in the loaded scenes, or null.
RunSquad* FindRunSquad(const engine::World& world);
RunLevel* FindRunLevel(const engine::World& world);
// Every money pickup asks for it: with the bar enrolled that is no walk of the scene's objects.
CoinBar* FindCoinBar(const engine::World& world);

// Called by the owners from their Awake (`owner` is the implementing component itself): while just
// one enrolled part is in play, finding it walks no tree. A destroyed owner leaves by itself.
void EnrolRunSquad(RunSquad& squad, engine::Component& owner);
void EnrolRunLevel(RunLevel& level, engine::Component& owner);
void EnrolCoinBar(CoinBar& bar, engine::Component& owner);

}  // namespace game
