#include "platform/render/gl/resolve_pass.h"

#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

namespace {

// One triangle that covers the screen, its corners made from the vertex index alone.
constexpr const char* kVertexShader = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The samples hold premultiplied colour, so they are averaged as they are. The count is written
// into the source: a software GL unrolls a loop of known length, and a multisampled frame's clear,
// resolve and present took about four fifths of the time they took with a loop bounded by a uniform.
std::string fragmentShader(int samples) {
  return "const int kSamples = " + std::to_string(samples) + ";\n" + R"(
uniform highp sampler2DMS uColor;
layout(location = 0) out vec4 oColor;
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy);
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kSamples; ++i) sum += texelFetch(uColor, texel, i);
  oColor = sum / float(kSamples);
}
)";
}

}  // namespace

bool multisampleTexturesSupported() { return epoxy_is_desktop_gl() && epoxy_gl_version() >= 32; }

// Each sample count is a program of its own, kept under its own name.
ResolvePass::ResolvePass(int samples, const std::filesystem::path& programCache)
    : program_("resolve" + std::to_string(samples), kVertexShader, fragmentShader(samples), programCache) {
  uColor_ = program_.uniform("uColor");
  glGenVertexArrays(1, &vao_);
}

ResolvePass::~ResolvePass() { glDeleteVertexArrays(1, &vao_); }

void ResolvePass::draw(std::uint32_t texture, glm::ivec2 size) const {
  program_.use();
  glUniform1i(uColor_, 0);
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
