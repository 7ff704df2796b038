// The figures data files can name, and their states.
#include <array>

#include "platform/anim/chest_motions.h"
#include "platform/anim/figure.h"
#include "platform/anim/humanoid_motions.h"

namespace engine {

namespace {

// Where the motions expect the first part at rest: a stickman's hips, the middle of the chest's box.
constexpr float kHipHeight = 0.75f;
constexpr float kBaseHeight = 0.35f;

constexpr std::array<std::string_view, kMaxFigureParts> kHumanoidParts{"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};
constexpr std::array<std::string_view, kMaxFigureParts> kChestParts{"Base", "Lid", "Glow", "", "", ""};

constexpr std::array<FigureMotion, 4> kStickmanMotions{{
    {"idle", humanoid::idle, 0.0f},
    {"run", humanoid::run, 0.0f},
    {"die", humanoid::fall, humanoid::kFallDuration},
    {"dance", humanoid::dance, 0.0f},
}};

constexpr std::array<FigureMotion, 4> kBossMotions{{
    {"idle", humanoid::brawlerIdle, 0.0f},
    {"attack", humanoid::slam, humanoid::kSlamDuration},
    {"victory", humanoid::cheer, 0.0f},
    {"death", humanoid::fall, humanoid::kFallDuration},
}};

constexpr std::array<FigureMotion, 2> kChestMotions{{
    {"Closed", chest::closed, 0.0f},
    {"Open", chest::open, chest::kOpenDuration},
}};

const std::array<Figure, 4> kFigures{{
    {"stickman", kHumanoidParts, kStickmanMotions, {1.0f, 1.0f, 1.0f}, "idle", kHipHeight},
    // The same rig, heavier: slower steps, shorter swings, a deeper bob.
    {"giant", kHumanoidParts, std::span<const FigureMotion>(kStickmanMotions).first(3), {0.6f, 0.8f, 1.6f}, "idle", kHipHeight},
    {"boss", kHumanoidParts, kBossMotions, {0.8f, 1.0f, 1.3f}, "idle", kHipHeight},
    {"chest", kChestParts, kChestMotions, {1.0f, 1.0f, 1.0f}, "Closed", kBaseHeight},
}};

}  // namespace

const FigureMotion* Figure::findMotion(std::string_view state) const {
  for (const FigureMotion& m : motions)
    if (m.state == state) return &m;
  return nullptr;
}

const Figure* findFigure(std::string_view name) {
  for (const Figure& f : kFigures)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace engine
