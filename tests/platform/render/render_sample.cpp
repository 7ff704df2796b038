// Draws the sample runner frame and writes it as a PNG: render_sample [out.png] [WxH] [window].
// Offscreen unless "window" is given (which needs a display, e.g. under xvfb-run).
#include <cstdio>
#include <string>

#include "platform/render/gl_renderer.h"
#include "platform/render/render_error.h"
#include "platform/render/window.h"
#include "tests/platform/render/sample_scene.h"

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "render_sample.png";
  engine::WindowOptions options;
  options.mode = engine::WindowMode::Offscreen;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &options.width, &options.height);
  if (argc > 3 && std::string(argv[3]) == "window") options.mode = engine::WindowMode::Window;
  try {
    engine::Window window(options);
    engine::GlRenderer renderer(window);
    const engine::SampleMeshes meshes = engine::registerSampleMeshes(renderer.meshes());
    engine::RenderFrame frame;
    engine::buildSampleScene(frame, renderer.meshes(), meshes, {3, 12, 8, 6}, glm::vec2(window.drawableSize()));
    renderer.render(frame);
    window.present();
    if (!renderer.screenshot(out)) return 1;
    std::printf("wrote %s (%d×%d, %d samples, video driver %s)\n", out.c_str(), renderer.drawableSize().x,
                renderer.drawableSize().y, renderer.msaaSamples(), window.videoDriver().c_str());
  } catch (const engine::RenderError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
