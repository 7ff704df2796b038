#include "platform/render/gl/sky_pass.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine::gl {

namespace {

// One triangle that covers the screen, its corners made from the vertex index alone. It hands the
// fragment shader nothing: the point on screen is gl_FragCoord. The resolve pass's triangle does
// the same, so the software GL makes one triangle set-up routine for both (it keeps no such routine
// between starts: each one it makes costs the start several milliseconds).
constexpr const char* kSkyVertexShader = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kSkyFragmentShader = R"(
uniform vec2 uViewport;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
layout(location = 0) out vec4 oColor;
void main() {
  vec2 ndc = gl_FragCoord.xy / uViewport * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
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
  uViewport_ = program_.uniform("uViewport");
  uInverseViewProjection_ = program_.uniform("uInverseViewProjection");
  uCamera_ = program_.uniform("uCamera");
  uTop_ = program_.uniform("uTop");
  uHorizon_ = program_.uniform("uHorizon");
  uBottom_ = program_.uniform("uBottom");
  glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::draw(const SkyGradient& sky, const Camera& camera, const glm::mat4& viewProjection, glm::ivec2 viewport) const {
  program_.use();
  glUniform2f(uViewport_, float(viewport.x), float(viewport.y));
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
  // Every sample of a pixel takes the one colour the pixel's shading gives, multisampled or not;
  // drawn without, the triangle is set up as the resolve pass's is (into a single-sampled window).
  glDisable(GL_MULTISAMPLE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_MULTISAMPLE);
  glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
