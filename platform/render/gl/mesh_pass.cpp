#include "platform/render/gl/mesh_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cassert>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl/gl_textures.h"

namespace engine::gl {

namespace {

constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aInstanceColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // The inverse transpose of a rotation-and-scale matrix, without inverting: M * S^-2.
  mat3 linear = mat3(model);
  vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vec3 normal = normalize(linear * (aNormal / squaredScale));
  // Faces are flat, so lighting per vertex is lighting per face.
  float diffuse = max(dot(normal, -uLightDirection), 0.0);
  vec3 light = uAmbient + uLightColor * diffuse;
  vColor = vec4(aColor.rgb * aInstanceColor.rgb * light, aColor.a * aInstanceColor.a);
  vUv = aUv;
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kMeshFragmentShader = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
layout(location = 0) out vec4 oColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  float alpha = vColor.a * texel.a;
  vec3 color = vColor.rgb * texel.rgb / max(texel.a, 0.0001);
  // Linear distance fog: 0 at the start distance, full at the end; alpha 0 in uFogColor turns it off.
  float fog = clamp((distance(vWorld, uCamera) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
  color = mix(color, uFogColor.rgb, fog * uFogColor.a);
  oColor = vec4(color * alpha, alpha);
}
)";

// The six planes of the view volume, pointing inwards (Gribb and Hartmann).
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

bool outside(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
  for (const glm::vec4& p : planes) {
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return true;
  }
  return false;
}

}  // namespace

MeshPass::MeshPass(const std::filesystem::path& programCache)
    : program_("mesh", kMeshVertexShader, kMeshFragmentShader, programCache) {
  uViewProjection_ = program_.uniform("uViewProjection");
  uLightDirection_ = program_.uniform("uLightDirection");
  uLightColor_ = program_.uniform("uLightColor");
  uAmbient_ = program_.uniform("uAmbient");
  uCamera_ = program_.uniform("uCamera");
  uFogColor_ = program_.uniform("uFogColor");
  uFogRange_ = program_.uniform("uFogRange");
  uTexture_ = program_.uniform("uTexture");
  glGenBuffers(1, &instanceBuffer_);
}

MeshPass::~MeshPass() {
  for (const GpuMesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
  }
  glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::sync(const MeshLibrary& library) {
  while (meshes_.size() < library.count()) {
    const MeshData& data = library.mesh(MeshId{std::uint32_t(meshes_.size() + 1)});
    GpuMesh gpu;
    gpu.indexCount = std::int32_t(data.indices.size());
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    constexpr auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, uv));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(MeshVertex, color));
    for (GLuint a = 4; a <= 8; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    meshes_.push_back(gpu);
  }
}

void MeshPass::collect(const RenderFrame& frame, const glm::mat4& viewProjection, const MeshLibrary& library,
                       const Textures& textures, FrameStats& stats) {
  const auto planes = frustumPlanes(viewProjection);
  visible_.clear();
  for (std::uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshInstance& m = frame.meshes[i];
    if (m.mesh.isNone()) continue;
    assert(library.contains(m.mesh) && "a MeshInstance names a mesh that is not in the renderer's library");
    const glm::vec3 centre(m.model[3]);
    const float scale = std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                  glm::length(glm::vec3(m.model[2]))});
    if (outside(planes, centre, library.boundingRadius(m.mesh) * scale)) {
      ++stats.culledInstances;
      continue;
    }
    const bool mirrored = glm::determinant(glm::mat3(m.model)) < 0.0f;
    const std::uint64_t key = std::uint64_t(m.transparent) << 63 | std::uint64_t(m.mesh.value) << 32 |
                              std::uint64_t(textures.glName(m.texture)) << 1 | std::uint64_t(mirrored);
    visible_.push_back({key, glm::distance(centre, frame.camera.position), i});
  }
  // Opaque by key (fewest state changes), then transparent far to near.
  std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
    const bool at = a.sortKey >> 63, bt = b.sortKey >> 63;
    if (at != bt) return !at;
    if (at) return a.distance > b.distance;
    return a.sortKey < b.sortKey;
  });
  instances_.clear();
  batches_.clear();
  for (const Visible& v : visible_) {
    const MeshInstance& m = frame.meshes[v.index];
    const Batch wanted{m.mesh.value, std::uint32_t((v.sortKey >> 1) & 0x7fffffffu), bool(v.sortKey & 1), m.transparent,
                       std::uint32_t(instances_.size()), 1};
    Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (last && last->mesh == wanted.mesh && last->texture == wanted.texture && last->mirrored == wanted.mirrored &&
        last->transparent == wanted.transparent) {
      ++last->count;
    } else {
      batches_.push_back(wanted);
    }
    instances_.push_back({m.model, m.color});
  }
}

void MeshPass::draw(const RenderFrame& frame, const glm::mat4& viewProjection, bool flipped, const MeshLibrary& library,
                    const Textures& textures, FrameStats& stats) {
  sync(library);
  collect(frame, viewProjection, library, textures, stats);
  if (instances_.empty()) return;

  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t bytes = instances_.size() * sizeof(Instance);
  if (bytes > instanceCapacity_) instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
  // A fresh store each time, so this upload never waits for the last draw from the old one.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances_.data());

  program_.use();
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::vec3 direction = glm::normalize(frame.light.direction);
  glUniform3fv(uLightDirection_, 1, glm::value_ptr(direction));
  const glm::vec3 lightColor = glm::vec3(frame.light.color) * frame.light.intensity;
  glUniform3fv(uLightColor_, 1, glm::value_ptr(lightColor));
  glUniform3fv(uAmbient_, 1, glm::value_ptr(glm::vec3(frame.light.ambient)));
  glUniform3fv(uCamera_, 1, glm::value_ptr(frame.camera.position));
  const glm::vec4 fogColor(glm::vec3(frame.fog.color), frame.fog.enabled ? 1.0f : 0.0f);
  glUniform4fv(uFogColor_, 1, glm::value_ptr(fogColor));
  glUniform2f(uFogRange_, frame.fog.start, frame.fog.end);
  glUniform1i(uTexture_, 0);
  glActiveTexture(GL_TEXTURE0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  drawBatches(false, flipped, stats);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  drawBatches(true, flipped, stats);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

void MeshPass::drawBatches(bool transparent, bool flipped, FrameStats& stats) const {
  constexpr auto stride = GLsizei(sizeof(Instance));
  for (const Batch& b : batches_) {
    if (b.transparent != transparent) continue;
    const GpuMesh& mesh = meshes_[b.mesh - 1];
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = std::size_t(b.first) * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
      glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + offsetof(Instance, color)));
    glBindTexture(GL_TEXTURE_2D, b.texture);
    // A mirroring model matrix turns its triangles' winding around, as does a flipped projection.
    glFrontFace(b.mirrored != flipped ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.count));
    ++stats.drawCalls;
  }
}

}  // namespace engine::gl
