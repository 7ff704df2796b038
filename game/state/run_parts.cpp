#include "game/state/run_parts.h"

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace game {

namespace {

template <class Part>
struct Enrolled {
  Part* part;
  engine::Ref<engine::Component> owner;
};

template <class Part>
std::vector<Enrolled<Part>>& enrolled() {
  static std::vector<Enrolled<Part>> parts;
  return parts;
}

// What the hierarchy walk would find: an enrolled part is awake, so it is in the loaded scenes or
// the persistent set, never a template. Only when exactly one is in play is the walk skipped;
// with none (an owner not awake yet, during a load) or several, the walk decides, in hierarchy order.
template <class Part>
Part* findRunPart(const engine::World& world) {
  auto& parts = enrolled<Part>();
  std::erase_if(parts, [](const Enrolled<Part>& e) { return !e.owner; });
  Part* found = nullptr;
  int inPlay = 0;
  for (const Enrolled<Part>& e : parts) {
    const engine::GameObject& object = e.owner->gameObject();
    if (&object.world() != &world || object.isDestroying() || !object.activeInHierarchy()) continue;
    found = e.part;
    ++inPlay;
  }
  return inPlay == 1 ? found : world.FindObjectOfType<Part>();
}

template <class Part>
void enrol(Part& part, engine::Component& owner) {
  auto& parts = enrolled<Part>();
  std::erase_if(parts, [&](const Enrolled<Part>& e) { return !e.owner || e.owner.get() == &owner; });
  parts.push_back({&part, &owner});
}

}  // namespace

RunSquad* FindRunSquad(const engine::World& world) { return findRunPart<RunSquad>(world); }

RunLevel* FindRunLevel(const engine::World& world) { return findRunPart<RunLevel>(world); }

CoinBar* FindCoinBar(const engine::World& world) { return findRunPart<CoinBar>(world); }

void EnrolRunSquad(RunSquad& squad, engine::Component& owner) { enrol(squad, owner); }

void EnrolRunLevel(RunLevel& level, engine::Component& owner) { enrol(level, owner); }

void EnrolCoinBar(CoinBar& bar, engine::Component& owner) { enrol(bar, owner); }

}  // namespace game
