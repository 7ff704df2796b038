/*
 * Stands in for a GPU with two lists that only grow: a texture's id is its place in textureSizes_
 * plus one and a target's its place in targetTextures_ plus one, so 0 stays free for none. A
 * released entry is blanked, and its id is not given out again.
 */
#include "platform/render/null_renderer.h"

#include <spdlog/spdlog.h>

namespace engine {

NullRenderer::NullRenderer(const RendererOptions& options) : Renderer(options) {}

void NullRenderer::render(const RenderFrame& frame) {
  countFrame(frame);
  ++framesRendered_;
}

// Leaves framesRendered_ alone, so that number covers window frames only.
void NullRenderer::render(const RenderFrame& frame, RenderTargetId target) { countFrame(frame); }

bool NullRenderer::screenshot(const std::filesystem::path& path) {
  spdlog::error("[Renderer] Cannot take the screenshot {}: headless mode draws nothing", path.string());
  return false;
}

glm::ivec2 NullRenderer::textureSize(TextureId texture) const {
  if (texture.isNone() || texture.value > textureSizes_.size()) return {0, 0};
  return textureSizes_[texture.value - 1];
}

TextureId NullRenderer::uploadTexture(const MipChain& chain) {
  textureSizes_.push_back(chain.size());
  return TextureId{std::uint32_t(textureSizes_.size())};
}

void NullRenderer::releaseTexture(TextureId texture) {
  if (!texture.isNone() && texture.value <= textureSizes_.size()) textureSizes_[texture.value - 1] = {0, 0};
}

// A target takes a place in both lists: after two uploads, the first target gets texture id 3 and
// target id 1.
RenderTargetId NullRenderer::createRenderTarget(int width, int height) {
  textureSizes_.push_back({width, height});
  targetTextures_.push_back(TextureId{std::uint32_t(textureSizes_.size())});
  return RenderTargetId{std::uint32_t(targetTextures_.size())};
}

void NullRenderer::destroyRenderTarget(RenderTargetId target) {
  if (target.isNone() || target.value > targetTextures_.size()) return;
  releaseTexture(targetTextures_[target.value - 1]);
  // With the texture id blanked, destroying the target again releases nothing.
  targetTextures_[target.value - 1] = {};
}

TextureId NullRenderer::targetTexture(RenderTargetId target) const {
  if (target.isNone() || target.value > targetTextures_.size()) return {};
  return targetTextures_[target.value - 1];
}

}  // namespace engine
