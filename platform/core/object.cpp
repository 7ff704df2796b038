#include "platform/core/object.h"

namespace engine {

Object::Object() : id_(ObjectTable::add(this)) {}

Object::~Object() { ObjectTable::remove(id_); }

ObjectId ObjectTable::add(Object* object) {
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
  if (id.index == 0 || id.index >= table.size() || table[id.index].generation != id.generation) return;
  table[id.index].object = nullptr;
  ++table[id.index].generation;
  free_.push_back(id.index);
}

std::size_t ObjectTable::liveCount() { return table_.empty() ? 0 : table_.size() - 1 - free_.size(); }

}  // namespace engine
