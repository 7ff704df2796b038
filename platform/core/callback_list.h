#pragma once
// CallbackList: the one listener list of the project (a click, a new value, a change of the run).
// add() returns a handle that remove() takes. A listener removed while the list is being invoked is
// not called any more; one added meanwhile is first called at the next invoke.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct CallbackHandle {
  std::uint64_t value = 0;
  friend constexpr bool operator==(CallbackHandle, CallbackHandle) = default;
};

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  CallbackHandle add(Callback callback) {
    const CallbackHandle handle{++lastHandle_};
    entries_.push_back({handle, std::move(callback)});
    return handle;
  }
  void remove(CallbackHandle handle) {
    for (Entry& e : entries_)
      if (e.handle == handle) e.callback = nullptr;
    if (invoking_ == 0) compact();
  }
  // Every listener goes, by the same rule as remove().
  void clear() {
    for (Entry& e : entries_) e.callback = nullptr;
    if (invoking_ == 0) compact();
  }
  bool empty() const {
    for (const Entry& e : entries_)
      if (e.callback) return false;
    return true;
  }
  void invoke(Args... args) {
    ++invoking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Copied, so a listener that removes itself finishes its own call safely.
      if (Callback callback = entries_[i].callback) callback(args...);
    }
    if (--invoking_ == 0) compact();
  }

 private:
  struct Entry {
    CallbackHandle handle;
    Callback callback;
  };
  void compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.callback; });
  }

  std::vector<Entry> entries_;
  std::uint64_t lastHandle_ = 0;
  int invoking_ = 0;
};

}  // namespace engine
