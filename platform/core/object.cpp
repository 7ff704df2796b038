#include "platform/core/object.h"

namespace engine {

Object::Object() : id_(ObjectTable::add(this)) {}

Object::~Object() { ObjectTable::remove(id_); }

std::vector<ObjectTable::Slot>& ObjectTable::slots() {
  // Slot 0 stays empty so that a default id never resolves.
  static std::vector<Slot> table(1);
  return table;
}

std::vector<std::uint32_t>& ObjectTable::freeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

ObjectId ObjectTable::add(Object* object) {
  auto& table = slots();
  auto& free = freeSlots();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.size());
    table.emplace_back();
  }
  table[index].object = object;
  return ObjectId{index, table[index].generation};
}

void ObjectTable::remove(ObjectId id) {
  auto& table = slots();
  if (id.index == 0 || id.index >= table.size() || table[id.index].generation != id.generation) return;
  table[id.index].object = nullptr;
  ++table[id.index].generation;
  freeSlots().push_back(id.index);
}

// The lookup behind every handle, thousands a frame: the table is reached through a reference
// kept here, not a call, and slot 0 never holds an object, so the none id needs no test of its own.
Object* ObjectTable::resolve(ObjectId id) {
  static const std::vector<Slot>& table = slots();
  if (id.index >= table.size()) return nullptr;
  const Slot& slot = table[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t ObjectTable::liveCount() { return slots().size() - 1 - freeSlots().size(); }

}  // namespace engine
