/*
 * Registers the sky gradient and environment look as named fields; EnvironmentCatalog's codec
 * requires the four names of EnvironmentInfo as keys, so a rename has to be made in both places.
 */
#include "game/level/environment_info.h"

#include "platform/core/reflect/type_builder.h"

namespace game {

void SkyMaterial::Reflect(engine::TypeBuilder<SkyMaterial>& t) {
  t.field("top", &SkyMaterial::top).field("horizon", &SkyMaterial::horizon).field("bottom", &SkyMaterial::bottom);
}

void EnvironmentInfo::Reflect(engine::TypeBuilder<EnvironmentInfo>& t) {
  t.field("environmentType", &EnvironmentInfo::environmentType)
      .field("skyboxMaterial", &EnvironmentInfo::skyboxMaterial)
      .field("fogColor", &EnvironmentInfo::fogColor)
      .field("environmentMaterial", &EnvironmentInfo::environmentMaterial);
}

}  // namespace game
