#pragma once
// Object: the base of everything a handle can point at (scene objects and components).
// ObjectTable: the engine's table of live objects. Each live object holds one slot; destroying it
// bumps the slot's generation so every id taken earlier resolves to none from then on.
#include <string>
#include <vector>

#include "platform/core/object_id.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

class ObjectTable {
 public:
  static ObjectId add(Object* object);
  static void remove(ObjectId id);
  // The live object behind an id, or nullptr once it was destroyed (or for the none id). Inline:
  // it is behind every handle, thousands of times a frame. Slot 0 never holds an object, so the
  // none id needs no test of its own.
  static Object* resolve(ObjectId id) {
    if (id.index >= table_.size()) return nullptr;
    const Slot& slot = table_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static bool isAlive(ObjectId id) { return resolve(id) != nullptr; }
  static std::size_t liveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  // Constant-initialised (empty until the first object), so no object made during static
  // initialisation finds it unmade; slot 0 is added with the first object.
  static inline std::vector<Slot> table_;
  static inline std::vector<std::uint32_t> free_;
};

}  // namespace engine
