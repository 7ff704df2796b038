#pragma once
// The primitives everything in the game is built from, flat-shaded, centred on the origin with Y up:
// box 1×1×1; sphere of diameter 1; capsule and cylinder of height 2 and diameter 1; cone of height 1
// and base diameter 1 with its apex up; plane 10×10 in XZ facing +Y; quad 1×1 in XY facing +Z.
#include "platform/render/mesh_data.h"

namespace engine {

MeshData makeBox();
MeshData makeSphere(int segments = 12, int rings = 8);
MeshData makeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int capRings = 4);
MeshData makeCylinder(int segments = 12);
MeshData makeCone(int segments = 12);
MeshData makePlane();
MeshData makeQuad();

}  // namespace engine
