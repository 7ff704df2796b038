#pragma once
// The background: a gradient by the direction of view, from the horizon up to the top colour and
// down to the bottom colour, drawn behind everything.
#include "platform/render/gl/gl_program.h"
#include "platform/render/render_frame.h"

namespace engine::gl {

class SkyPass {
 public:
  explicit SkyPass(const std::filesystem::path& programCache = {});
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  // `viewport`: the size of the surface drawn into, in pixels.
  void draw(const SkyGradient& sky, const Camera& camera, const glm::mat4& viewProjection, glm::ivec2 viewport) const;

 private:
  Program program_;
  int uViewport_, uInverseViewProjection_, uCamera_, uTop_, uHorizon_, uBottom_;
  std::uint32_t vao_ = 0;
};

}  // namespace engine::gl
