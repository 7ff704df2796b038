/*
 * Registers the types once per process through a static, then builds a separate world per call.
 */
#include "tests/fuzz/fuzz_world.h"

#include "app/squadgun/register_types.h"

namespace fuzz {

std::unique_ptr<engine::World> freshWorld() {
  static const bool registered = (squadgun::registerAllTypes(), true);
  (void)registered;
  return std::make_unique<engine::World>(SQUADGUN_ASSET_DIR, 1);
}

}  // namespace fuzz
