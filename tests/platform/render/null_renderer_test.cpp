/*
 * Exercises NullRenderer and the RenderFrame passed to it, without opening a window. The tests
 * fill a frame and compare the statistics after a render, follow texture and target ids past their
 * destruction, and check that a frame owns its texts. Each test has its own renderer or frame, so
 * no state carries over.
 */
#include <gtest/gtest.h>

#include "platform/render/null_renderer.h"

namespace engine {
namespace {

TEST(NullRenderer, CountsWhatTheLastFrameHeld) {
  NullRenderer renderer;
  RenderFrame frame;
  frame.addMesh({renderer.meshes().box()});
  frame.addMesh({renderer.meshes().sphere()});
  // The final true marks this mesh transparent; it counts among the three instances and again as
  // the one transparent instance.
  frame.addMesh({renderer.meshes().quad(), glm::mat4(1.0f), {1, 1, 1, 0.5f}, {}, true});
  frame.addLabel("+5", {});
  frame.addQuad({});
  frame.addQuad({});
  frame.addText("PLAY", {});
  renderer.render(frame);
  const FrameStats& stats = renderer.lastFrameStats();
  EXPECT_EQ(stats.meshInstances, 3u);
  EXPECT_EQ(stats.transparentInstances, 1u);
  EXPECT_EQ(stats.labels, 1u);
  EXPECT_EQ(stats.uiQuads, 2u);
  EXPECT_EQ(stats.uiTexts, 1u);
  EXPECT_EQ(renderer.framesRendered(), 1u);

  frame.clear();
  // Statistics describe one frame and do not add up: after a cleared frame the count is 0, not
  // still 3.
  renderer.render(frame);
  EXPECT_EQ(renderer.lastFrameStats().meshInstances, 0u);
  EXPECT_EQ(renderer.lastFrameStats().uiTexts, 0u);
  EXPECT_FALSE(renderer.screenshot("never.png"));
  EXPECT_FALSE(std::filesystem::exists("never.png"));
}

TEST(NullRenderer, GivesTexturesAndTargetsIdsThatStayDeadOnceDestroyed) {
  NullRenderer renderer;
  // Four bytes for each of the 2 * 2 texels.
  const std::uint8_t texel[16] = {};
  const TextureId texture = renderer.createTexture(texel, 2, 2);
  EXPECT_EQ(renderer.textureSize(texture), glm::ivec2(2, 2));
  const RenderTargetId target = renderer.createRenderTarget(64, 32);
  EXPECT_EQ(renderer.textureSize(renderer.targetTexture(target)), glm::ivec2(64, 32));
  renderer.destroyTexture(texture);
  renderer.destroyRenderTarget(target);
  EXPECT_EQ(renderer.textureSize(texture), glm::ivec2(0, 0));
  EXPECT_TRUE(renderer.targetTexture(target).isNone());
  // Were ids reused, one held past its destruction would quietly name the new texture.
  EXPECT_NE(renderer.createTexture(texel, 2, 2), texture) << "ids are not reused";
}

TEST(RenderFrame, KeepsTextsInItsOwnStorageAcrossFrames) {
  RenderFrame frame;
  std::string temporary = "LEVEL 7";
  frame.addText(temporary, {});
  // A frame that kept only a view of the caller's string would now read the changed text.
  temporary = "changed";
  frame.addLabel("×2", {});
  EXPECT_EQ(frame.textOf(std::get<UiText>(frame.ui[0].command).text), "LEVEL 7");
  EXPECT_EQ(frame.textOf(frame.labels[0].text), "×2");
  const std::size_t capacity = frame.textStorage.capacity();
  frame.clear();
  EXPECT_TRUE(frame.ui.empty());
  // Clearing keeps the buffer, so the next frame's texts can fill it without a new allocation
  // while they fit.
  EXPECT_EQ(frame.textStorage.capacity(), capacity);
}

}  // namespace
}  // namespace engine
