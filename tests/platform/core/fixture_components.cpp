/*
 * Holds the journal the core tests share and describes the test components to the engine's
 * reflection, which registerTestTypes must do before data or lookups name them.
 */
#include "tests/platform/core/fixture_components.h"

namespace coretest {

std::vector<std::string>& journal() {
  // Lives as long as the process, so entries carry over between tests until a fixture clears them.
  static std::vector<std::string> entries;
  return entries;
}

void Recorder::Reflect(engine::TypeBuilder<Recorder>& t) {
  t.field("speed", &Recorder::speed)
      .field("label", &Recorder::label)
      .field("target", &Recorder::target)
      .field("peer", &Recorder::peer)
      .state("updates", &Recorder::updates)
      .method("Ping", &Recorder::Ping)
      .method("Add", &Recorder::Add)
      .method("Split", &Recorder::Split);
}

void Anchored::Reflect(engine::TypeBuilder<Anchored>& t) { t.field("anchor", &Anchored::anchor).required(); }

void registerTestTypes() {
  engine::registerType<Recorder>();
  engine::registerType<Anchored>();
}

}  // namespace coretest
