/*
 * Builds a frame's text labels and UI as triangles on the CPU, then draws them with a single
 * program. draw() empties the vertex and range lists, collectLabels() and collectUi() fill them,
 * upload() sends changed glyph rows and the vertices to GL, and drawRanges() issues a draw call
 * per range. uiRanges_ splits the range list: labels before it, with depth test and fog, then the
 * UI in screen space. Upload follows collection because building text geometry can add glyphs to
 * the atlas the draws read.
 */
#include "platform/render/gl/sprite_pass.h"

#include <algorithm>
#include <numeric>

#include <epoxy/gl.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/font.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/gl/vertex_layout.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/text_geometry.h"
#include "platform/render/ui_geometry.h"

namespace engine::gl {

namespace {

// The attribute locations follow the order of the list given to describeVertices() in the
// constructor, so the two change together.
constexpr const char* kSpriteVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in vec2 aParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutlineColor;
out vec2 vParams;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  vOutlineColor = aOutlineColor;
  vParams = aParams;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// vParams.x: 0 a picture (premultiplied texels), 1 distance-field text; vParams.y: outline width.
constexpr const char* kSpriteFragmentShader = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutlineColor;
in vec2 vParams;
uniform sampler2D uTexture;  // pictures
uniform sampler2D uGlyphs;   // the glyph fields
uniform vec3 uCamera;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
layout(location = 0) out vec4 oColor;
const float kEdge = 128.0 / 255.0;
vec4 premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }
void main() {
  vec4 color;
  if (vParams.x < 0.5) {
    color = texture(uTexture, vUv) * premultiplied(vColor);
  } else {
    float d = texture(uGlyphs, vUv).r;
    float smoothing = max(fwidth(d) * 0.75, 0.002);
    float fill = smoothstep(kEdge - smoothing, kEdge + smoothing, d);
    float outer = smoothstep(kEdge - vParams.y - smoothing, kEdge - vParams.y + smoothing, d);
    vec4 face = premultiplied(vColor) * fill;
    color = face + premultiplied(vOutlineColor) * outer * (1.0 - face.a);
  }
  float fog = clamp((distance(vWorld, uCamera) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
  color.rgb = mix(color.rgb, uFogColor.rgb * color.a, fog * uFogColor.a);
  oColor = color;
}
)";

}  // namespace

// Keeps references to the font and the atlas, so both must outlive the pass. A GL context must be
// current.
SpritePass::SpritePass(const Font& font, GlyphAtlas& atlas, const std::filesystem::path& programCache)
    : font_(font), atlas_(atlas), program_("sprite", kSpriteVertexShader, kSpriteFragmentShader, programCache) {
  uViewProjection_ = program_.uniform("uViewProjection");
  uCamera_ = program_.uniform("uCamera");
  uFogColor_ = program_.uniform("uFogColor");
  uFogRange_ = program_.uniform("uFogRange");
  uTexture_ = program_.uniform("uTexture");
  uGlyphs_ = program_.uniform("uGlyphs");

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array records these pointers along with the buffer bound now, so drawing needs only
  // the vertex array. The two floats from mode on become aParams: the picture or text switch, then
  // the outline width.
  describeVertices(sizeof(SpriteVertex), {{3, Component::Float, offsetof(SpriteVertex, position)},
                                         {2, Component::Float, offsetof(SpriteVertex, uv)},
                                         {4, Component::UnitByte, offsetof(SpriteVertex, color)},
                                         {4, Component::UnitByte, offsetof(SpriteVertex, outlineColor)},
                                         {2, Component::Float, offsetof(SpriteVertex, mode)}});
  glBindVertexArray(0);

  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Rows of one-byte texels lie packed; GL's default alignment of 4 would expect padding after any
  // row whose width is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas_.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

SpritePass::~SpritePass() {
  glDeleteTextures(1, &atlasTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void SpritePass::uploadAtlas() {
  const GlyphAtlas::ChangedRows rows = atlas_.takeChanged();
  if (!rows) return;
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Only the rows that changed: the whole picture is a megabyte, a new glyph's shelf a few rows.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, GlyphAtlas::kSize, rows.count, GL_RED, GL_UNSIGNED_BYTE,
                  atlas_.pixels().data() + std::size_t(rows.first) * GlyphAtlas::kSize);
}

// Text passes picture 0 and fits any range. With equal clips, text, a quad of texture 7 and more
// text become one range with picture 7; a quad of texture 9 then opens another. Nothing is added
// for an item without vertices.
void SpritePass::addRange(std::size_t first, std::uint32_t picture, std::optional<glm::ivec4> scissor) {
  const auto count = std::uint32_t(vertices_.size() - first);
  if (count == 0) return;
  // Ranges below uiRanges_ belong to the labels, which are drawn with another transform, so the
  // first UI item never joins them.
  if (ranges_.size() > uiRanges_) {
    Range& last = ranges_.back();
    if (last.scissor == scissor && last.first + last.count == first &&
        (last.picture == picture || last.picture == 0 || picture == 0)) {
      last.count += count;
      if (picture != 0) last.picture = picture;
      return;
    }
  }
  ranges_.push_back({std::uint32_t(first), count, picture, scissor});
}

void SpritePass::draw(const RenderFrame& frame, const glm::mat4& viewProjection, glm::ivec2 drawable, bool flipped,
                      const Textures& textures, FrameStats& stats) {
  vertices_.clear();
  ranges_.clear();
  uiRanges_ = 0;
  collectLabels(frame);
  uiRanges_ = ranges_.size();
  collectUi(frame, drawable, flipped, textures);
  if (vertices_.empty()) return;
  upload();
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shader's output is premultiplied, so the source factor is one; multiplying by alpha again
  // would darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (uiRanges_ > 0) {
    // Labels are hidden by nearer meshes yet leave the depth buffer as it is, so overlapping glyph
    // quads do not cut holes in one another.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    const glm::vec4 fog(glm::vec3(frame.fog.color), frame.fog.enabled ? 1.0f : 0.0f);
    drawRanges(0, uiRanges_, viewProjection, frame.camera.position, fog, {frame.fog.start, frame.fog.end}, stats);
    glDepthMask(GL_TRUE);
  }
  if (ranges_.size() > uiRanges_) {
    glDisable(GL_DEPTH_TEST);
    const glm::vec2 uiSize = frame.uiSize.x > 0.0f && frame.uiSize.y > 0.0f ? frame.uiSize : glm::vec2(drawable);
    // UI y runs downwards from the top. Unflipped, y = 0 lands at the top of clip space; flipped,
    // at the bottom, which is the first row of the target's texture.
    const glm::mat4 projection = flipped ? glm::ortho(0.0f, uiSize.x, 0.0f, uiSize.y, -1.0f, 1.0f)
                                         : glm::ortho(0.0f, uiSize.x, uiSize.y, 0.0f, -1.0f, 1.0f);
    drawRanges(uiRanges_, ranges_.size(), projection, glm::vec3(0.0f), glm::vec4(0.0f), {0.0f, 1.0f}, stats);
    // The last range may have left its clip on, which would cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
  }
  glBindVertexArray(0);
}

void SpritePass::collectLabels(const RenderFrame& frame) {
  const glm::mat4& view = frame.camera.view;
  // The rows of the view's rotation are the camera's axes in world space; glm indexes columns
  // first, hence view[0][0], view[1][0], view[2][0] for the right axis.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  // Blended without depth writes, so they are drawn farthest first: a near label covers the one
  // behind it, never the other way round.
  labelOrder_.resize(frame.labels.size());
  std::iota(labelOrder_.begin(), labelOrder_.end(), 0u);
  const auto distance = [&](std::uint32_t i) {
    const glm::vec3 d = frame.labels[i].position - frame.camera.position;
    return glm::dot(d, d);
  };
  std::sort(labelOrder_.begin(), labelOrder_.end(), [&](std::uint32_t a, std::uint32_t b) { return distance(a) > distance(b); });
  for (const std::uint32_t index : labelOrder_) {
    const TextLabel& label = frame.labels[index];
    glyphs_.clear();
    layoutText(font_, frame.textOf(label.text), label.height, Rect{}, HAlign::Center, VAlign::Middle, glyphs_);
    const std::size_t first = vertices_.size();
    // Text is laid out with y downwards, so its second axis is the camera's down and the label
    // stands upright.
    appendTextGeometry(atlas_, glyphs_, label.height, label.color, label.outline, {label.position, right, -up},
                       vertices_);
    if (vertices_.size() > first) {
      // All labels share one range without clip or picture, opened by the first that yields
      // vertices; their vertices are contiguous because nothing else is appended meanwhile.
      if (ranges_.empty()) ranges_.push_back({std::uint32_t(first), 0, 0, std::nullopt});
      ranges_.back().count += std::uint32_t(vertices_.size() - first);
    }
  }
}

void SpritePass::collectUi(const RenderFrame& frame, glm::ivec2 drawable, bool flipped, const Textures& textures) {
  const glm::vec2 uiSize = frame.uiSize.x > 0.0f && frame.uiSize.y > 0.0f ? frame.uiSize : glm::vec2(drawable);
  const glm::vec2 scale = glm::vec2(drawable) / uiSize;
  for (const UiItem& item : frame.ui) {
    std::optional<glm::ivec4> scissor;
    if (item.clip) {
      const Rect& c = *item.clip;
      // Clips are measured in UI units from the top, scissors in pixels from the bottom. For a UI
      // of 960x540 on 1920x1080 pixels, a clip at y 100 of height 50 starts at 1080 - 150 * 2 =
      // 780, or at 200 when flipped.
      const float bottom = flipped ? c.y * scale.y : float(drawable.y) - (c.y + c.height) * scale.y;
      scissor = glm::ivec4(int(c.x * scale.x), int(bottom), int(c.width * scale.x), int(c.height * scale.y));
    }
    const std::size_t first = vertices_.size();
    if (const auto* quad = std::get_if<UiQuad>(&item.command)) {
      appendQuadGeometry(*quad, vertices_);
      addRange(first, textures.glName(quad->texture), scissor);
    } else {
      const UiText& text = std::get<UiText>(item.command);
      glyphs_.clear();
      layoutText(font_, frame.textOf(text.text), text.pixelSize, text.rect, text.hAlign, text.vAlign, glyphs_);
      appendTextGeometry(atlas_, glyphs_, text.pixelSize, text.color, text.outline, {}, vertices_);
      addRange(first, 0, scissor);
    }
  }
}

void SpritePass::upload() {
  uploadAtlas();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const std::size_t bytes = vertices_.size() * sizeof(SpriteVertex);
  if (bytes > vertexCapacity_) {
    // The capacity at least doubles: from 1000 bytes, a need of 1200 gives 2000 and one of 5000
    // gives 5000.
    vertexCapacity_ = std::max(bytes, vertexCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices_.data());
}

void SpritePass::drawRanges(std::size_t from, std::size_t to, const glm::mat4& transform, const glm::vec3& camera,
                            const glm::vec4& fog, glm::vec2 fogRange, FrameStats& stats) {
  program_.use();
  glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(transform));
  glUniform3fv(uCamera_, 1, glm::value_ptr(camera));
  glUniform4fv(uFogColor_, 1, glm::value_ptr(fog));
  glUniform2f(uFogRange_, fogRange.x, fogRange.y);
  glUniform1i(uTexture_, 0);
  glUniform1i(uGlyphs_, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Unit 0 stays active, so the picture binds in the loop leave the glyph atlas on unit 1.
  glActiveTexture(GL_TEXTURE0);
  for (std::size_t i = from; i < to; ++i) {
    const Range& r = ranges_[i];
    if (r.scissor) {
      glEnable(GL_SCISSOR_TEST);
      // GL rejects a negative width or height and would keep the previous scissor; zero draws
      // nothing.
      glScissor(r.scissor->x, r.scissor->y, std::max(r.scissor->z, 0), std::max(r.scissor->w, 0));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    if (r.picture != 0) glBindTexture(GL_TEXTURE_2D, r.picture);
    glDrawArrays(GL_TRIANGLES, GLint(r.first), GLsizei(r.count));
    ++stats.drawCalls;
  }
}

}  // namespace engine::gl
