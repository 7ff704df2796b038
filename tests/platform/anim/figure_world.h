#pragma once
// A world that makes figures from the templates and reads back the placement of their parts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/register.h"
#include "platform/core/asset_library.h"
#include "platform/core/world.h"
#include "platform/scene/register.h"

namespace animtest {

// The local placement of every descendant, in hierarchy order.
struct RigSnapshot {
  std::vector<glm::vec3> positions;
  std::vector<glm::quat> rotations;

  // The largest change of any part: distance plus rotation angle in radians (for small turns;
  // measured as the quaternions' distance, since acos near 1 turns float noise in a part at rest
  // into a thousandth of a radian).
  float differenceTo(const RigSnapshot& other) const {
    float most = 0.0f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const glm::quat& a = rotations[i];
      const glm::quat& b = other.rotations[i];
      const float turn = 2.0f * std::min(glm::length(a - b), glm::length(a + b));
      most = std::max(most, glm::distance(positions[i], other.positions[i]) + turn);
    }
    return most;
  }
};

class FigureWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  void SetUp() override {
    engine::registerSceneTypes();
    engine::registerAnimTypes();
  }

  engine::GameObject* spawn(const std::string& templateFile) {
    return world.Instantiate(world.assets().prototype(templateFile));
  }

  void play(engine::GameObject& figure, const std::string& state, float seconds) {
    figure.GetComponent<engine::Animator>()->Play(state);
    run(seconds);
  }

  void run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.step(kFrame);
  }

  static RigSnapshot snapshot(const engine::GameObject& figure) {
    RigSnapshot s;
    auto visit = [&](auto&& self, const engine::Transform& t) -> void {
      for (const engine::Transform* child : t.children()) {
        s.positions.push_back(child->localPosition());
        s.rotations.push_back(child->localRotation());
        self(self, *child);
      }
    };
    visit(visit, figure.transform());
    return s;
  }

  engine::World world{SQUADGUN_ASSET_DIR, 1};
};

}  // namespace animtest
