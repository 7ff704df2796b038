#pragma once
// The services a world offers, found by type in constant time: each service type gets a small
// slot number the first time any world names it, and a world keeps its services in a list indexed
// by those numbers. A lookup is one list read, where a map keyed by type would hash the type's name
// on every call (components ask for their services every frame).
#include <cstddef>
#include <vector>

namespace engine {

namespace service_detail {
std::size_t claimSlot();  // the next free slot number; thread-safe
}  // namespace service_detail

template <class T>
std::size_t serviceSlot() {
  static const std::size_t slot = service_detail::claimSlot();
  return slot;
}

class ServiceSlots {
 public:
  template <class T>
  void provide(T* service) {
    const std::size_t slot = serviceSlot<T>();
    if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
    services_[slot] = service;
  }
  template <class T>
  T* find() const {
    const std::size_t slot = serviceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }

 private:
  std::vector<void*> services_;
};

}  // namespace engine
