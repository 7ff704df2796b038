/*
 * Gathers the registration of component types into one function, with one call for each included
 * module header: platform modules first, then the camera rig, the framework and the rest of the
 * game. The GameRuntime constructor runs it before loading the first scene. A new module with
 * types of its own needs its include and its call here.
 */
#include "app/squadgun/register_types.h"

#include "framework/register.h"
#include "framework/screens/register.h"
#include "game/state/camera_rig/register.h"
#include "game/level/register.h"
#include "game/obstacles/register.h"
#include "game/player/register.h"
#include "game/state/register.h"
#include "game/ui/popups/register.h"
#include "game/ui/screens/register.h"
#include "platform/anim/register.h"
#include "platform/camera/register.h"
#include "platform/physics/scene/register.h"
#include "platform/scene/register.h"
#include "platform/ui/register.h"

namespace squadgun {

void registerAllTypes() {
  engine::registerSceneTypes();
  engine::registerUiTypes();
  engine::registerPhysicsTypes();
  engine::registerAnimTypes();
  engine::registerCameraTypes();
  game::registerGameCameraTypes();
  Quorvane::registerFrameworkTypes();
  Quorvane::registerFrameworkUiTypes();
  game::registerGameStateTypes();
  game::registerObstacleTypes();
  game::registerLevelTypes();
  game::registerPlayerTypes();
  game::registerScreenTypes();
  game::registerPopupTypes();
}

}  // namespace squadgun
