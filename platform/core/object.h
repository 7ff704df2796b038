#pragma once
// Object: the base of everything a handle can point at (scene objects and components).
// ObjectTable: the engine's table of live objects. Each live object holds one slot; destroying it
// bumps the slot's generation so every id taken earlier resolves to none from then on.
// A slot may also be reserved for an object made on demand: its id resolves by making the object
// (see reserve), so a holder of the id cannot tell it from one made at once.
#include <functional>
#include <string>
#include <unordered_map>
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
  // Ends an object's slot, or a reservation (then never made).
  static void remove(ObjectId id);
  // The live object behind an id, or nullptr once it was destroyed (or for the none id). Inline:
  // it is behind every handle, thousands of times a frame. Slot 0 never holds an object, so the
  // none id needs no test of its own. A reserved id is made here, when first resolved.
  static Object* resolve(ObjectId id) {
    if (id.index >= table_.size()) return nullptr;
    const Slot& slot = table_[id.index];
    if (slot.generation != id.generation) return nullptr;
    return slot.object ? slot.object : makeReserved(id);
  }
  static bool isAlive(ObjectId id) { return resolve(id) != nullptr; }
  static std::size_t liveCount();

  // An id for an object not made yet. `make` makes it when the id is first resolved, after
  // claimNext(id), so the object takes this id; it answers the object (or throws, and the
  // reservation ends: the id reads as none from then on).
  static ObjectId reserve(std::function<Object*()> make);
  // True while `id` names a reservation whose object is not made yet.
  static bool isReserved(ObjectId id) {
    return id.index != 0 && id.index < table_.size() && table_[id.index].generation == id.generation &&
           !table_[id.index].object;
  }
  // The next object made takes the reserved `id` (its maker, if not yet called, is dropped).
  static void claimNext(ObjectId id);

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  // Constant-initialised (empty until the first object), so no object made during static
  // initialisation finds it unmade; slot 0 is added with the first object.
  static ObjectId newSlot(Object* object);
  static Object* makeReserved(ObjectId id);

  static inline std::vector<Slot> table_;
  static inline std::vector<std::uint32_t> free_;
  static inline std::unordered_map<std::uint32_t, std::function<Object*()>> makers_;  // by slot index
  static inline ObjectId claimed_;  // taken by the next add()
};

}  // namespace engine
