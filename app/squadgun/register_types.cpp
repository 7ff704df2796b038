#include "app/squadgun/register_types.h"

#include "platform/scene/register.h"

namespace squadgun {

void registerAllTypes() {
  engine::registerSceneTypes();
}

}  // namespace squadgun
