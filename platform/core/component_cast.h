#pragma once
// componentAs<T>: dynamic_cast<T*> of a component, with the "is it a T at all?" answer kept per
// dynamic type. Scene walks (FindObjectOfType, GetComponent over many objects) ask it of every
// component they pass, nearly always of a class that is not a T, and the runtime's cast searches
// the whole class hierarchy each time; whether a class derives from T is the same for every
// object of that class, so after the first ask a miss costs a look at a small table.
#include <cstdint>
#include <typeinfo>

#include "platform/core/component.h"

namespace engine {

namespace component_cast_detail {
// Whether a component of dynamic type `type` is a `target`; `test` answers the first time for a pair.
bool isA(const std::type_info& type, const std::type_info& target, bool (*test)(Component*), Component* c);
}  // namespace component_cast_detail

template <class T>
T* componentAs(Component* c) {
  if (!c) return nullptr;
  const std::type_info& type = typeid(*c);
  // A direct-mapped table per T in front of the shared memo (one walk meets few classes): a slot
  // holds the last class that landed on it and its answer. Main thread only, like the world.
  struct Slot {
    const std::type_info* type = nullptr;
    bool isT = false;
  };
  static Slot slots[32];
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(&type) >> 4) & 31u];
  if (slot.type != &type)
    slot = {&type, component_cast_detail::isA(type, typeid(T), [](Component* x) { return dynamic_cast<T*>(x) != nullptr; }, c)};
  return slot.isT ? dynamic_cast<T*>(c) : nullptr;
}

}  // namespace engine
