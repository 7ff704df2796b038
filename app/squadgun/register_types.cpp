#include "app/squadgun/register_types.h"

#include "game/state/camera_rig/register.h"
#include "platform/anim/register.h"
#include "platform/camera/register.h"
#include "platform/physics/scene/register.h"
#include "platform/scene/register.h"

namespace squadgun {

void registerAllTypes() {
  engine::registerSceneTypes();
  engine::registerPhysicsTypes();
  engine::registerAnimTypes();
  engine::registerCameraTypes();
  game::registerGameCameraTypes();
}

}  // namespace squadgun
