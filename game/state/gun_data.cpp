/*
 * Binds the private fields of the gun catalogue and its entries to the names the data asset uses
 * for them.
 */
#include "game/state/gun_data.h"

#include "platform/core/reflect/type_builder.h"

namespace game {

void GunInfo::Reflect(engine::TypeBuilder<GunInfo>& t) {
  t.field("name", &GunInfo::name_)
      .field("id", &GunInfo::id_)
      .field("image", &GunInfo::image_)
      .field("damage", &GunInfo::damage_)
      .field("minLevel", &GunInfo::minLevel_);
}

void GunData::Reflect(engine::TypeBuilder<GunData>& t) { t.field("gunInfos", &GunData::gunInfos_); }

}  // namespace game
