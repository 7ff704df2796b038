/*
 * Folds the end state of a play into one 64-bit number, fed piece by piece to a single running
 * hash. The order of the feeds is part of the result: store, squad, scene index, objects. Moving,
 * adding or dropping a feed makes new hashes incomparable with those taken before.
 */
#include "app/squadgun/replay/state_hash.h"

#include <bit>
#include <cstdio>
#include <string_view>
#include <variant>

#include <glm/vec3.hpp>

#include "game/player/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/prefs/pref_store.h"

namespace squadgun {

namespace {

// 64-bit FNV-1a: a fixed, portable function, so a hash printed by one machine reads on another.
class Fnv {
 public:
  void bytes(std::string_view s) {
    for (unsigned char c : s) h_ = (h_ ^ c) * 0x100000001b3ull;
    separator();
  }
  // Goes in low byte first and at a fixed eight bytes, so the result does not depend on the
  // machine's byte order and needs no separator.
  void number(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) h_ = (h_ ^ ((v >> (8 * i)) & 0xff)) * 0x100000001b3ull;
  }
  void real(float v) { number(std::bit_cast<std::uint32_t>(v)); }
  void vec(glm::vec3 v) { real(v.x), real(v.y), real(v.z); }
  std::uint64_t value() const { return h_; }

 private:
  // Marks where a string ends, so that "ab" then "c" feeds other bytes than "a" then "bc"; 0xff
  // does not occur in UTF-8 text.
  void separator() { h_ = (h_ ^ 0xff) * 0x100000001b3ull; }
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t stateHash(engine::World& world, engine::PrefStore& store) {
  Fnv h;
  for (const engine::PrefEntry& entry : store.all()) {
    h.bytes(entry.key);
    if (const auto* i = std::get_if<std::int32_t>(&entry.value)) h.number(std::uint32_t(*i));
    else h.bytes(std::get<std::string>(entry.value));
  }
  if (game::PlayerController* squad = game::PlayerController::InScene()) {
    h.number(std::uint32_t(squad->StickmanNumb()));
    h.number(squad->GameRun);
    h.number(squad->IsFinish);
    if (engine::Transform* main = squad->MainPlayerTransform()) h.vec(main->position());
  }
  h.number(std::uint32_t(world.activeSceneIndex()));
  world.forEachObject([&](engine::GameObject& o) {
    if (o.isDestroying()) return;
    h.bytes(o.name());
    h.number(o.activeInHierarchy());
    h.vec(o.transform().position());
  });
  return h.value();
}

std::string hashText(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace squadgun
