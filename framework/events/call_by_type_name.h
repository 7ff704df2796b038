#pragma once
// A call on a component that a lower layer cannot name, reached by its reflected type name and
// method name (the game's flow calling the currency bar of its screens).
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace Quorvane {

// Calls `method` with `args` on the first active component of type `typeName`, in hierarchy
// order. False, and nothing called, when no such component is loaded; false with one error line
// when its type does not reflect that method with that many arguments.
bool CallFirstOfTypeName(engine::World& world, std::string_view typeName, std::string_view method,
                         const nlohmann::json& args = nlohmann::json::array());

}  // namespace Quorvane
