#pragma once
// CallbackList: listeners add themselves (keeping the token) and remove themselves with it.
// Raising calls the listeners present when it starts, in the order they were added; an empty
// list does nothing.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class CallbackList {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token add(Handler handler) {
    entries_.push_back({++lastToken_, std::move(handler)});
    return lastToken_;
  }
  void remove(Token token) {
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
  }
  void raise(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
};

}  // namespace game
