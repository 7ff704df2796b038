/*
 * Hands out and retires the slot ids behind object handles. Constructing an Object takes a claimed
 * reservation if there is one, otherwise a recycled or new slot, and destroying it frees the slot
 * under a new generation. A reserved slot stays without an object until its maker runs and the
 * next constructed Object fills it.
 */
#include "platform/core/object.h"

#include <cassert>

namespace engine {

Object::Object() : id_(ObjectTable::add(this)) {}

Object::~Object() { ObjectTable::remove(id_); }

ObjectId ObjectTable::add(Object* object) {
  if (!claimed_.isNone()) {
    const ObjectId id = claimed_;
    claimed_ = {};
    table_[id.index].object = object;
    return id;
  }
  return newSlot(object);
}

ObjectId ObjectTable::newSlot(Object* object) {
  auto& table = table_;
  auto& free = free_;
  if (table.empty()) table.emplace_back();  // slot 0: a default id never resolves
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
  auto& table = table_;
  // A stale id is ignored, so removing twice cannot put one index on the free list twice.
  if (id.index == 0 || id.index >= table.size() || table[id.index].generation != id.generation) return;
  table[id.index].object = nullptr;
  ++table[id.index].generation;
  free_.push_back(id.index);
  makers_.erase(id.index);
}

std::size_t ObjectTable::liveCount() {
  return table_.empty() ? 0 : table_.size() - 1 - free_.size() - makers_.size();
}

ObjectId ObjectTable::reserve(std::function<Object*()> make) {
  const ObjectId id = newSlot(nullptr);
  makers_.emplace(id.index, std::move(make));
  return id;
}

void ObjectTable::claimNext(ObjectId id) {
  assert(isReserved(id) && claimed_.isNone() && "Only an open reservation is claimed, one at a time.");
  makers_.erase(id.index);
  claimed_ = id;
}

Object* ObjectTable::makeReserved(ObjectId id) {
  // Taken out before the call, so resolving the same id during the making cannot start a second
  // maker.
  auto maker = makers_.extract(id.index);
  if (maker.empty()) return nullptr;  // being made: the object has not taken its id yet
  try {
    return maker.mapped()();
  } catch (...) {
    remove(id);
    throw;
  }
}

}  // namespace engine
