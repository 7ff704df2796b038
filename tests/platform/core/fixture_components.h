#pragma once
// Small components that record what the world calls on them, for the core tests.
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/core/reflect/type_builder.h"

namespace coretest {

// Every lifecycle call appends "<object>.<call>" to one shared journal.
std::vector<std::string>& journal();

class Recorder : public engine::Component {
 public:
  static constexpr const char* TypeName = "Recorder";
  static void Reflect(engine::TypeBuilder<Recorder>& t);

  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { ++updates; }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }

  void Ping() { ++pings; }
  int Add(int a, int b) { return a + b; }
  bool Split(int value, int& half, int& rest) {
    half = value / 2;
    rest = value - half;
    return value > 0;
  }

  int updates = 0;
  int pings = 0;
  int speed = 3;
  std::string label;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Recorder> peer;

 private:
  void note(const char* call) { journal().push_back(gameObject().name() + "." + call); }
};

// A component whose data must set its anchor.
class Anchored : public engine::Component {
 public:
  static constexpr const char* TypeName = "Anchored";
  static void Reflect(engine::TypeBuilder<Anchored>& t);

  engine::Ref<engine::GameObject> anchor;
};

void registerTestTypes();

}  // namespace coretest
