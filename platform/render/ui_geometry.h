#pragma once
// Turns a UI quad (rotation about its pivot, partial fill) into triangles.
#include <vector>

#include "platform/render/render_frame.h"
#include "platform/render/sprite_vertex.h"

namespace engine {

// Appends the quad's visible part as triangles (three vertices each); nothing when fully unfilled.
void appendQuadGeometry(const UiQuad& quad, std::vector<SpriteVertex>& out);

}  // namespace engine
