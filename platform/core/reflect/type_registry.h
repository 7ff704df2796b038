#pragma once
// The process-wide table of reflected component types. Types are facts of the program, like RTTI,
// so one table serves every world; each layer registers its components at start-up.
#include "platform/core/reflect/type_info.h"

namespace engine {

TypeRegistry& types();

}  // namespace engine
