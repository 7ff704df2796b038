#include "app/squadgun/register_types.h"

#include "platform/physics/scene/register.h"
#include "platform/scene/register.h"

namespace squadgun {

void registerAllTypes() {
  engine::registerSceneTypes();
  engine::registerPhysicsTypes();
}

}  // namespace squadgun
