#include "platform/render/gl/resolve_pass.h"

#include <epoxy/gl.h>

namespace engine::gl {

namespace {

// One triangle that covers the screen, its corners made from the vertex index alone.
constexpr const char* kVertexShader = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The samples hold premultiplied colour, so they are averaged as they are.
constexpr const char* kFragmentShader = R"(
uniform highp sampler2DMS uColor;
uniform int uSamples;
layout(location = 0) out vec4 oColor;
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < uSamples; ++i) sum += texelFetch(uColor, texel, i);
  oColor = sum / float(uSamples);
}
)";

}  // namespace

bool multisampleTexturesSupported() { return epoxy_is_desktop_gl() && epoxy_gl_version() >= 32; }

ResolvePass::ResolvePass(const std::filesystem::path& programCache)
    : program_("resolve", kVertexShader, kFragmentShader, programCache) {
  uColor_ = program_.uniform("uColor");
  uSamples_ = program_.uniform("uSamples");
  glGenVertexArrays(1, &vao_);
}

ResolvePass::~ResolvePass() { glDeleteVertexArrays(1, &vao_); }

void ResolvePass::draw(std::uint32_t texture, int samples, glm::ivec2 size) const {
  program_.use();
  glUniform1i(uColor_, 0);
  glUniform1i(uSamples_, samples);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
}

}  // namespace engine::gl
