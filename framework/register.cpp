/*
 * Registers the pool, sound and scene-event types with the engine in one call; the screen, popup
 * and other UI types are registered separately by registerFrameworkUiTypes.
 */
#include "framework/register.h"

#include "framework/events/scene_event.h"
#include "framework/pool/pool_object.h"
#include "framework/sound/audio_source.h"
#include "framework/sound/button_sound.h"
#include "framework/sound/sound_manager.h"
#include "platform/core/reflect/type_builder.h"

namespace Quorvane {

void registerFrameworkTypes() {
  engine::registerType<PoolObject>();
  engine::registerType<AudioSource>();
  engine::registerType<SoundManager>();
  engine::registerType<ButtonSound>();
  engine::registerType<SceneCall>();
  engine::registerType<SceneEvent>();
}

}  // namespace Quorvane
