// A data asset's text read into each of the game's data types (the first byte picks the type).
#include "game/level/bonus_road_data.h"
#include "game/level/environment_catalog.h"
#include "game/level/piece_catalog.h"
#include "game/state/gun_data.h"
#include "platform/core/data_error.h"
#include "platform/core/json_file.h"
#include "platform/core/object_builder.h"
#include "platform/core/reflect/type_builder.h"
#include "tests/fuzz/fuzz_world.h"

namespace {

template <class T>
void readAs(const engine::Json& doc, engine::ValueContext& context) {
  T value{};
  // The fields may sit under "data" or at the top level. The path handed on matches the choice, so
  // it names the real place in the document.
  const bool wrapped = doc.is_object() && doc.contains("data");
  engine::Codec<T>::fromJson(value, wrapped ? doc["data"] : doc, context, wrapped ? "/data" : "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The type is picked from data[0], so an empty input must leave before that read.
  if (size == 0) return 0;
  auto world = fuzz::freshWorld();
  try {
    // The first byte is kept out of the text, so changing the type leaves the document as it was.
    const engine::Json doc = engine::parseJson(fuzz::text(data + 1, size - 1), "fuzz.json");
    engine::ObjectBuilder context(*world, "fuzz.json");
    switch (data[0] % 4) {
      case 0: readAs<game::GunData>(doc, context); break;
      case 1: readAs<game::PieceCatalog>(doc, context); break;
      case 2: readAs<game::EnvironmentCatalog>(doc, context); break;
      default: readAs<game::BonusRoadData>(doc, context); break;
    }
  } catch (const engine::DataError&) {
  }
  return 0;
}
