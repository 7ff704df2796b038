#include "platform/core/component_cast.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

namespace engine::component_cast_detail {

namespace {
// Keyed by the two type_info objects' addresses: a type met through two of them (one per shared
// library) simply has two entries, each answered by the real cast.
using Key = std::pair<const std::type_info*, const std::type_info*>;
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
  }
};
}  // namespace

// Main thread only, like the world whose components are asked.
bool isA(const std::type_info& type, const std::type_info& target, bool (*test)(Component*), Component* c) {
  static std::unordered_map<Key, bool, KeyHash> known;
  const Key key{&type, &target};
  if (const auto it = known.find(key); it != known.end()) return it->second;
  const bool answer = test(c);
  known.emplace(key, answer);
  return answer;
}

}  // namespace engine::component_cast_detail
