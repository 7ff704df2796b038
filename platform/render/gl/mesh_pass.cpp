/*
 * Draws a frame's mesh instances in as few GL calls as their order allows. draw runs the steps in
 * order: sync brings new meshes to the GL, collect culls, sorts and groups instances into batches,
 * upload cuts batches into draws and writes their instance data to a uniform buffer, and
 * drawBatches issues the opaque draws and then the transparent ones. The lists passed between the
 * steps are members, cleared and refilled each time.
 */
#include "platform/render/gl/mesh_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/gl/gl_textures.h"

namespace engine::gl {

namespace {

// Instance data is found by dividing the vertex number: with 36 corners a copy, vertex 75 belongs
// to instance 2 of the draw. The Instance struct must match the C++ one byte for byte, as upload
// copies it raw.
constexpr const char* kMeshVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
struct Instance {
  mat4 model;
  vec4 color;
};
layout(std140) uniform Instances {
  Instance uInstances[INSTANCES_PER_DRAW];
};
// Of one copy of the mesh: the draw's vertices are copies back to back, one per instance.
uniform int uCorners;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  mat4 model = uInstances[gl_VertexID / uCorners].model;
  vec4 instanceColor = uInstances[gl_VertexID / uCorners].color;
  vec4 world = model * vec4(aPosition, 1.0);
  // The inverse transpose of a rotation-and-scale matrix, without inverting: M * S^-2.
  mat3 linear = mat3(model);
  vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vec3 normal = normalize(linear * (aNormal / squaredScale));
  // Faces are flat, so lighting per vertex is lighting per face.
  float diffuse = max(dot(normal, -uLightDirection), 0.0);
  vec3 light = uAmbient + uLightColor * diffuse;
  vColor = vec4(aColor.rgb * instanceColor.rgb * light, aColor.a * instanceColor.a);
  vUv = aUv;
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// Texels arrive with colour already multiplied by alpha. They are divided back so that light and
// fog act on the plain colour, and the output is multiplied again to suit the blend function in
// draw. The small lower bound avoids dividing by zero on clear texels.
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

// The array size in the shader comes from the same constant that sizes the bound ranges, so the
// two cannot drift apart. Program puts the version line ahead of this define.
std::string vertexShader(std::size_t instancesPerDraw) {
  return "#define INSTANCES_PER_DRAW " + std::to_string(instancesPerDraw) + "\n" + kMeshVertexBody;
}

// Rounds up to a multiple: with alignment 256, 240 becomes 256 and 256 stays. The alignment must
// not be zero.
std::size_t alignedUp(std::size_t offset, std::size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

// The six planes of the view volume, pointing inwards (Gribb and Hartmann).
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
  // glm stores columns, so after transposing, t[i] is row i of the matrix. A point is inside when
  // -w <= x <= w, and likewise for y and z; each plane is one of those six conditions.
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // With unit normals the plane equation gives a true distance, which can be compared with a
  // radius.
  for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
  return planes;
}

// A sphere is rejected only when it lies wholly behind one plane. One near a corner of the view
// may pass while invisible, which costs a draw but loses nothing.
bool outside(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
  for (const glm::vec4& p : planes) {
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return true;
  }
  return false;
}

}  // namespace

MeshPass::MeshPass(const std::filesystem::path& programCache)
    : program_("mesh", vertexShader(kInstancesPerDraw), kMeshFragmentShader, programCache) {
  // A mat4 takes 64 bytes and a vec4 16; std140 adds no padding between such array elements.
  static_assert(sizeof(Instance) == 80, "the uniform block's std140 layout of Instance");
  uViewProjection_ = program_.uniform("uViewProjection");
  uLightDirection_ = program_.uniform("uLightDirection");
  uLightColor_ = program_.uniform("uLightColor");
  uAmbient_ = program_.uniform("uAmbient");
  uCamera_ = program_.uniform("uCamera");
  uFogColor_ = program_.uniform("uFogColor");
  uFogRange_ = program_.uniform("uFogRange");
  uTexture_ = program_.uniform("uTexture");
  uCorners_ = program_.uniform("uCorners");
  // Binding point 0 is the one drawBatches binds its ranges to.
  glUniformBlockBinding(program_.handle(), glGetUniformBlockIndex(program_.handle(), "Instances"), 0);
  GLint alignment = 0;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  // The start of each bound uniform range must be a multiple of this, so upload spaces its draws
  // by it.
  if (alignment > 0) blockAlignment_ = std::size_t(alignment);
  // These are just names; upload gives each buffer storage when it first needs it.
  glGenBuffers(GLsizei(kRingSize), instanceBuffers_);
}

MeshPass::~MeshPass() { glDeleteBuffers(GLsizei(kRingSize), instanceBuffers_); }

void MeshPass::sync(const MeshLibrary& library) { meshes_.sync(library); }

void MeshPass::collect(const RenderFrame& frame, const glm::mat4& viewProjection, const MeshLibrary& library,
                       const Textures& textures, FrameStats& stats) {
  const auto planes = frustumPlanes(viewProjection);
  visible_.clear();
  for (std::uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshInstance& m = frame.meshes[i];
    if (m.mesh.isNone()) continue;
    assert(library.contains(m.mesh) && "a MeshInstance names a mesh that is not in the renderer's library");
    const glm::vec3 centre(m.model[3]);
    // The sphere is centred on the model's origin and grows with the largest axis scale, so it
    // still covers an unevenly scaled mesh: radius 0.5 under scales 1, 3 and 2 becomes 1.5.
    const float scale = std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                  glm::length(glm::vec3(m.model[2]))});
    if (outside(planes, centre, library.boundingRadius(m.mesh) * scale)) {
      ++stats.culledInstances;
      continue;
    }
    // A negative determinant means the matrix mirrors the mesh, which reverses its triangles'
    // winding.
    const bool mirrored = glm::determinant(glm::mat3(m.model)) < 0.0f;
    // From the top: one bit for transparency, 31 for the mesh, 31 for the texture name and one for
    // mirroring. Mesh 2 with texture 5, mirrored, gives 2 << 32 | 11 in the lower bits. The GL
    // name is used, not the id, so instances falling back to white share a batch.
    const std::uint64_t key = std::uint64_t(m.transparent) << 63 | std::uint64_t(m.mesh.value) << 32 |
                              std::uint64_t(textures.glName(m.texture)) << 1 | std::uint64_t(mirrored);
    visible_.push_back({key, glm::distance(centre, frame.camera.position), i});
  }
  // Opaque by key (fewest state changes), then transparent far to near.
  std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
    const bool at = a.sortKey >> 63, bt = b.sortKey >> 63;
    if (at != bt) return !at;
    // Blending depends on order, so distance outranks the state changes that grouping would save.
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
    // Only the batch before is considered, so the sorted order survives: transparent instances
    // using meshes A, A, B, A make three batches, not two.
    if (last && last->mesh == wanted.mesh && last->texture == wanted.texture && last->mirrored == wanted.mirrored &&
        last->transparent == wanted.transparent) {
      ++last->count;
    } else {
      batches_.push_back(wanted);
    }
    instances_.push_back({m.model, m.color});
  }
}

void MeshPass::upload(const MeshLibrary& library) {
  draws_.clear();
  staged_.clear();
  for (std::uint32_t b = 0; b < batches_.size(); ++b) {
    const Batch& batch = batches_[b];
    // reserve answers at least one, so the loop below moves forward even for a mesh too large to
    // be repeated.
    const std::size_t perDraw = std::min<std::size_t>(kInstancesPerDraw, meshes_.reserve(MeshId{batch.mesh}, batch.count, library));
    for (std::uint32_t done = 0; done < batch.count;) {
      // A batch of 450 with 200 a draw becomes draws of 200, 200 and 50.
      const auto count = std::uint32_t(std::min<std::size_t>(perDraw, batch.count - done));
      // Three instances take 240 bytes; at an alignment of 256 the next draw starts at 256 and the
      // gap is unused.
      const std::size_t offset = alignedUp(staged_.size(), blockAlignment_);
      staged_.resize(offset + count * sizeof(Instance));
      std::memcpy(staged_.data() + offset, instances_.data() + batch.first + done, count * sizeof(Instance));
      draws_.push_back({b, count, offset});
      done += count;
    }
  }
  // Moving to the next buffer each time keeps from overwriting data the GPU may still be reading
  // for an earlier draw.
  ring_ = (ring_ + 1) % kRingSize;
  glBindBuffer(GL_UNIFORM_BUFFER, instanceBuffers_[ring_]);
  // Every bound range is a whole block long, so the last one reaches past the staged bytes.
  const std::size_t bytes = staged_.size() + kInstancesPerDraw * sizeof(Instance);
  if (bytes > instanceCapacity_[ring_]) {
    // Growing at least twofold keeps reallocations rare when the instance count creeps up.
    instanceCapacity_[ring_] = std::max(bytes, instanceCapacity_[ring_] * 2);
    glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(instanceCapacity_[ring_]), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(staged_.size()), staged_.data());
}

void MeshPass::draw(const RenderFrame& frame, const glm::mat4& viewProjection, bool flipped, const MeshLibrary& library,
                    const Textures& textures, FrameStats& stats) {
  sync(library);
  collect(frame, viewProjection, library, textures, stats);
  // With everything culled the program, blend and depth state stay untouched; the culled count is
  // already in the stats.
  if (instances_.empty()) return;
  upload(library);

  program_.use();
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  // The shader takes this as a unit vector. The frame's direction must not be zero, which cannot
  // be normalised.
  const glm::vec3 direction = glm::normalize(frame.light.direction);
  glUniform3fv(uLightDirection_, 1, glm::value_ptr(direction));
  const glm::vec3 lightColor = glm::vec3(frame.light.color) * frame.light.intensity;
  glUniform3fv(uLightColor_, 1, glm::value_ptr(lightColor));
  glUniform3fv(uAmbient_, 1, glm::value_ptr(glm::vec3(frame.light.ambient)));
  glUniform3fv(uCamera_, 1, glm::value_ptr(frame.camera.position));
  // Alpha serves as the fog switch: at 0 the shader's mix leaves the colour as it is.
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
  // Opaque meshes go first and fill the depth buffer, so transparent ones behind them are hidden.
  drawBatches(false, flipped, stats);
  // Transparent meshes are tested against depth but do not write it, so they do not hide one
  // another.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The source factor is one because the fragment shader has already multiplied the colour by
  // alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  drawBatches(true, flipped, stats);
  // Clearing the depth buffer obeys this mask too, so leaving it off would make a later depth
  // clear do nothing.
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

void MeshPass::drawBatches(bool transparent, bool flipped, FrameStats& stats) const {
  for (const Draw& d : draws_) {
    const Batch& b = batches_[d.batch];
    if (b.transparent != transparent) continue;
    const MeshCopies::Mesh& mesh = meshes_.mesh(MeshId{b.mesh});
    // An empty mesh has nothing to show, and its zero must not become the shader's divisor.
    if (mesh.corners == 0) continue;
    glBindVertexArray(mesh.vao);
    // The range must cover the whole block the shader declares, even when the draw has fewer
    // instances; upload leaves room for this after the last draw.
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, instanceBuffers_[ring_], GLintptr(d.offset),
                      GLsizeiptr(kInstancesPerDraw * sizeof(Instance)));
    glUniform1i(uCorners_, mesh.corners);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    // A mirroring model matrix turns its triangles' winding around, as does a flipped projection.
    glFrontFace(b.mirrored != flipped ? GL_CW : GL_CCW);
    // The count stays within the copies uploaded, because upload limited it by reserve and copies
    // never shrink.
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(mesh.corners * std::int32_t(d.count)));
    ++stats.drawCalls;
  }
}

}  // namespace engine::gl
