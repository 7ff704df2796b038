// A template file's text, built into a prototype as the asset library builds it.
#include "platform/core/data_error.h"
#include "platform/core/json_file.h"
#include "platform/core/object_builder.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto world = fuzz::freshWorld();
  try {
    const engine::Json doc = engine::parseJson(fuzz::text(data, size), "fuzz.json");
    if (!doc.is_object() || !doc.contains("object")) return 0;
    engine::ObjectBuilder builder(*world, "fuzz.json");
    engine::World::LifecycleHold hold(*world);
    builder.build(doc["object"], nullptr, "/object", engine::ObjectHome::Prototype);
    builder.finish();
  } catch (const engine::DataError&) {
  }
  return 0;
}
