#pragma once
// Calls on managers of screens that a scene may not hold (the currency bar), reached by their
// reflected type name. When the registry or the loaded scenes hold no such component the call is
// skipped.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace game::scene_calls {

inline constexpr std::string_view kCurrencyBar = "CurrencyBar";

// Calls `method` with `args` on the first active component of type `typeName`, in hierarchy
// order; false (and nothing called) when there is none.
bool callFirstOfType(engine::World& world, std::string_view typeName, std::string_view method,
                     const nlohmann::json& args = nlohmann::json::array());

}  // namespace game::scene_calls
