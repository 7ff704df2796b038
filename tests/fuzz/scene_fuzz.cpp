// A scene file's text, built as the scene loader builds it (objects made, fields applied).
#include "platform/core/data_error.h"
#include "platform/core/json_file.h"
#include "platform/core/object_builder.h"
#include "tests/fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Declared outside the try block, so the world outlives the builder and the hold when a
  // DataError unwinds them.
  auto world = fuzz::freshWorld();
  try {
    const engine::Json doc = engine::parseJson(fuzz::text(data, size), "fuzz.json");
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) return 0;
    engine::ObjectBuilder builder(*world, "fuzz.json");
    // Declared after the builder, the hold is released first, and on the normal path not until
    // every object is built and finish has run.
    engine::World::LifecycleHold hold(*world);
    const engine::Json& objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
      builder.build(objects[i], nullptr, "/objects/" + std::to_string(i), engine::ObjectHome::Scene);
    builder.finish();
  } catch (const engine::DataError&) {
  }
  return 0;
}
