#pragma once
// A runner's frame built straight from primitives: sky, a road of boxes with obstacles, a gate
// with a "+5" label, a squad of stickmen and a small UI. The sample draws it to look at; the
// benchmark draws a heavier one.
#include <glm/vec2.hpp>

#include "platform/render/render_frame.h"

namespace engine {

class MeshLibrary;

struct SampleSceneSize {
  int roadPieces = 3;
  int stickmen = 12;
  int extraLabels = 0;   // numbers floating above the road beyond the gate's
  int extraUiItems = 0;  // quad + text pairs beyond the button and the coin counter
};

struct SampleMeshes {
  MeshId stickmanBody, stickmanHead, stickmanLimb;
};

SampleMeshes registerSampleMeshes(MeshLibrary& library);

// Fills `frame` (which it clears first) for a portrait screen of `screen` pixels.
void buildSampleScene(RenderFrame& frame, const MeshLibrary& library, const SampleMeshes& meshes,
                      const SampleSceneSize& size, glm::vec2 screen);

}  // namespace engine
