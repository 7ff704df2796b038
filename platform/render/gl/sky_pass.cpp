#include "platform/render/gl/sky_pass.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine::gl {

namespace {

// One triangle that covers the screen, its corners made from the vertex index alone.
constexpr const char* kSkyVertexShader = R"(
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vNdc = corner * 2.0 - 1.0;
  gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

constexpr const char* kSkyFragmentShader = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
layout(location = 0) out vec4 oColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCamera);
  float up = direction.y;
  // The horizon's colour spreads a little; the pole colours take over towards straight up or down.
  vec4 color = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.6)) : mix(uHorizon, uBottom, pow(-up, 0.6));
  oColor = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace

SkyPass::SkyPass(const std::filesystem::path& programCache)
    : program_("sky", kSkyVertexShader, kSkyFragmentShader, programCache) {
  uInverseViewProjection_ = program_.uniform("uInverseViewProjection");
  uCamera_ = program_.uniform("uCamera");
  uTop_ = program_.uniform("uTop");
  uHorizon_ = program_.uniform("uHorizon");
  uBottom_ = program_.uniform("uBottom");
  glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::draw(const SkyGradient& sky, const Camera& camera, const glm::mat4& viewProjection) const {
  program_.use();
  const glm::mat4 inverse = glm::inverse(viewProjection);
  glUniformMatrix4fv(uInverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(uCamera_, 1, glm::value_ptr(camera.position));
  glUniform4fv(uTop_, 1, glm::value_ptr(sky.top));
  glUniform4fv(uHorizon_, 1, glm::value_ptr(sky.horizon));
  glUniform4fv(uBottom_, 1, glm::value_ptr(sky.bottom));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
