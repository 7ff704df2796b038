/*
 * Renders frames to the window or to offscreen targets by running the sky, mesh and sprite passes
 * over one surface. Both render() overloads meet in Gl::draw(); afterwards the screen is
 * presented, while a target is resolved so that its texture can be sampled. Targets are found by
 * ids that count from 1. Screenshots and pixel reads come from the screen surface and work only
 * after a frame was drawn to it.
 */
#include "platform/render/gl_renderer.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <epoxy/gl.h>

#include <spdlog/spdlog.h>

#include "platform/render/gl/gl_surface.h"
#include "platform/render/gl/gl_textures.h"
#include "platform/render/gl/mesh_pass.h"
#include "platform/render/gl/resolve_pass.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/sprite_pass.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/window.h"

namespace engine {

struct GlRenderer::Gl {
  struct Target {
    std::unique_ptr<gl::Surface> surface;
    TextureId texture;
  };

  Gl(const Font& font, const RendererOptions& options, int samples, glm::ivec2 drawable)
      : atlas(font, options.cacheDir.empty() ? std::filesystem::path() : options.cacheDir / "glyph_fields.bin"),
        sky(options.cacheDir),
        meshes(options.cacheDir),
        sprites(font, atlas, options.cacheDir),
        resolver(samples > 0 && gl::multisampleTexturesSupported()
                     ? std::make_unique<gl::ResolvePass>(samples, options.cacheDir)
                     : nullptr),
        samples(samples),
        screen(drawable.x, drawable.y, samples, resolver.get()) {}

  // Members are built in this order and destroyed in reverse. The sprite pass keeps a reference to
  // the atlas, and the surfaces are given the resolver's pointer, so atlas must precede sprites
  // and resolver must precede screen and targets.
  gl::Textures textures;
  GlyphAtlas atlas;
  gl::SkyPass sky;
  gl::MeshPass meshes;
  gl::SpritePass sprites;
  std::unique_ptr<gl::ResolvePass> resolver;  // none without multisampling or multisampled textures
  int samples;
  gl::Surface screen;
  std::vector<Target> targets;  // by id - 1; no surface once destroyed
  bool drewScreen = false;

  // Sky, meshes, labels, then the UI, into `surface`.
  void draw(const RenderFrame& frame, gl::Surface& surface, bool flipped, const MeshLibrary& library,
            FrameStats& stats) {
    surface.bindForDrawing();
    // glClear obeys the scissor and the depth mask, so both are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& c = frame.clearColor;
    // Surfaces hold premultiplied colour: red 1 at alpha 0.5 is cleared to 0.5.
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glm::mat4 projection = frame.camera.projection;
    // Render targets keep their top row first, like every other texture.
    if (flipped) projection = glm::mat4(1.0f, 0, 0, 0, 0, -1.0f, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0, 1.0f) * projection;
    const glm::mat4 viewProjection = projection * frame.camera.view;
    if (frame.sky) sky.draw(*frame.sky, frame.camera, viewProjection, surface.size());
    // A view that mirrors the world (the scene camera shows +X on the right) turns winding around too.
    const bool mirroredView = glm::determinant(glm::mat3(frame.camera.view)) < 0.0f;
    // Each mirroring reverses the winding and two cancel out, so the mesh pass is told of a flip
    // only when exactly one applies.
    meshes.draw(frame, viewProjection, flipped != mirroredView, library, textures, stats);
    sprites.draw(frame, viewProjection, surface.size(), flipped, textures, stats);
  }

  // Null for the none id, an id beyond the list and a destroyed target.
  gl::Surface* target(RenderTargetId id) {
    if (id.isNone() || id.value > targets.size()) return nullptr;
    return targets[id.value - 1].surface.get();
  }
};

GlRenderer::GlRenderer(Window& window, const RendererOptions& options) : Renderer(options), window_(window) {
  spdlog::debug("[Renderer] OpenGL {} on {}", glVersion(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  // A sample count of 0 from here on means no multisampling, which also leaves the resolver out.
  gl_ = std::make_unique<Gl>(font(), options, gl::supportedSamples(options.msaaSamples), window.drawableSize());
  if (options.msaaSamples > 1 && gl_->samples == 0) spdlog::debug("[Renderer] No multisampling on this GL");
}

// Defined here, where Gl is complete, as its unique_ptr needs to delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::render(const RenderFrame& frame) {
  const glm::ivec2 drawable = window_.drawableSize();
  gl_->screen.resize(drawable.x, drawable.y);
  countFrame(frame);
  gl_->draw(frame, gl_->screen, false, meshes(), stats_);
  gl_->screen.present(drawable);
  gl_->drewScreen = true;
  gl_->atlas.saveCache();  // before the frame is shown, so even a start ended at its first frame keeps it
}

void GlRenderer::render(const RenderFrame& frame, RenderTargetId target) {
  gl::Surface* surface = gl_->target(target);
  if (!surface) {
    spdlog::error("[Renderer] No render target {}", target.value);
    return;
  }
  countFrame(frame);
  gl_->draw(frame, *surface, true, meshes(), stats_);
  surface->resolve();
}

bool GlRenderer::screenshot(const std::filesystem::path& path) {
  if (!gl_->drewScreen) {
    spdlog::error("[Renderer] Cannot take the screenshot {}: no frame was drawn yet", path.string());
    return false;
  }
  return writePng(gl_->screen.read(), path);
}

// Coordinates are checked against the surface as the last render() sized it, which may differ from
// the window's present size.
std::optional<Rgba8> GlRenderer::readPixel(int x, int y) {
  const glm::ivec2 size = gl_->screen.size();
  if (!gl_->drewScreen || x < 0 || y < 0 || x >= size.x || y >= size.y) return std::nullopt;
  return gl_->screen.readPixel(x, y);
}

glm::ivec2 GlRenderer::drawableSize() const { return window_.drawableSize(); }

glm::ivec2 GlRenderer::textureSize(TextureId texture) const { return gl_->textures.size(texture); }

int GlRenderer::msaaSamples() const { return gl_->samples; }

std::string GlRenderer::glVersion() const { return reinterpret_cast<const char*>(glGetString(GL_VERSION)); }

RenderTargetId GlRenderer::createRenderTarget(int width, int height) {
  auto surface = std::make_unique<gl::Surface>(width, height, gl_->samples, gl_->resolver.get());
  const TextureId texture = gl_->textures.lend(surface->colorTexture(), surface->size());
  gl_->targets.push_back({std::move(surface), texture});
  // The id is the entry's index plus one: the first target gets 1.
  return RenderTargetId{std::uint32_t(gl_->targets.size())};
}

// The entry is emptied, not erased, so other ids keep pointing at their own targets and this one
// is never handed out again. The lent texture id is released while the surface that owns the
// texture still exists.
void GlRenderer::destroyRenderTarget(RenderTargetId target) {
  if (!gl_->target(target)) return;
  Gl::Target& t = gl_->targets[target.value - 1];
  gl_->textures.release(t.texture);
  t = {};
}

// A destroyed target's entry holds a default id, so it answers as an unknown one does.
TextureId GlRenderer::targetTexture(RenderTargetId target) const {
  if (target.isNone() || target.value > gl_->targets.size()) return {};
  return gl_->targets[target.value - 1].texture;
}

TextureId GlRenderer::uploadTexture(const MipChain& chain) { return gl_->textures.create(chain); }

void GlRenderer::releaseTexture(TextureId texture) { gl_->textures.release(texture); }

}  // namespace engine
