/*
 * Creates the shared registry on first call, whatever the start-up order.
 */
#include "platform/core/reflect/type_registry.h"

namespace engine {

TypeRegistry& types() {
  static TypeRegistry registry;
  return registry;
}

}  // namespace engine
