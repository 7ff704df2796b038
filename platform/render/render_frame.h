#pragma once
// What one frame shows, independent of scene objects: the camera, the sky, fog and light, mesh
// instances, 3D text labels, and a UI draw list in screen pixels drawn after the 3D in order.
// Keep one RenderFrame and clear() it every frame: its lists and its text storage keep their
// capacity, so a steady frame allocates nothing.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/render_types.h"

namespace engine {

// A right-handed world with Y up; the view and projection are GL's (as glm::lookAt and
// glm::perspective make them).
struct Camera {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
};

// The background, by the direction of view: `top` straight up, `horizon` level, `bottom` straight down.
struct SkyGradient {
  Color top{0.33f, 0.62f, 0.95f, 1.0f};
  Color horizon{0.78f, 0.90f, 1.0f, 1.0f};
  Color bottom{0.55f, 0.72f, 0.90f, 1.0f};
};

// Linear distance fog: nothing before `start`, only fog from `end` on.
struct Fog {
  bool enabled = false;
  Color color{0.78f, 0.90f, 1.0f, 1.0f};
  float start = 40.0f;
  float end = 120.0f;
};

struct Lighting {
  glm::vec3 direction{-0.35f, -0.8f, -0.5f};  // the way the light travels
  Color color{1.0f};
  float intensity = 0.75f;
  Color ambient{0.45f, 0.45f, 0.5f, 1.0f};
};

struct MeshInstance {
  MeshId mesh;
  glm::mat4 model{1.0f};
  Color color{1.0f};
  TextureId texture;         // none: plain colour
  bool transparent = false;  // drawn after opaque meshes, far to near, blended
};

// A run of characters stored in the frame's text storage.
struct TextRange {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

struct Outline {
  Color color{0.0f, 0.0f, 0.0f, 1.0f};
  float width = 0.0f;  // in pixels for UI text, in world units for labels; 0: none
};

// Text that stands at a point of the world and always faces the camera, centred on it.
struct TextLabel {
  TextRange text;
  glm::vec3 position{0.0f};
  float height = 1.0f;  // font size in world units
  Color color{1.0f};
  Outline outline;
};

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: left/right for horizontal, bottom/top for vertical, and for radial the edge
// whose middle the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

struct UiQuad {
  Rect rect;                       // screen pixels, origin top-left, before rotation
  float rotation = 0.0f;           // radians, counter-clockwise as seen on screen
  glm::vec2 pivot{0.5f, 0.5f};     // inside the rect, (0, 0) its top-left corner
  Color color{1.0f};
  TextureId texture;               // none: plain colour
  float fillAmount = 1.0f;         // 0..1 of the picture shown
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool clockwise = true;           // radial fill direction
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct UiText {
  TextRange text;
  Rect rect;
  float pixelSize = 32.0f;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  Color color{1.0f};
  Outline outline;
};

using UiCommand = std::variant<UiQuad, UiText>;

struct UiItem {
  UiCommand command;
  std::optional<Rect> clip;  // screen pixels; nothing outside is drawn
};

struct RenderFrame {
  Camera camera;
  std::optional<SkyGradient> sky = SkyGradient{};
  Color clearColor{0.0f, 0.0f, 0.0f, 0.0f};  // the background where there is no sky
  Fog fog;
  Lighting light;
  std::vector<MeshInstance> meshes;
  std::vector<TextLabel> labels;
  std::vector<UiItem> ui;
  // The size of the UI's coordinate space, mapped onto the whole drawable; zero: drawable pixels.
  // Set it to the window size so UI pixels and pointer positions agree on high-DPI screens.
  glm::vec2 uiSize{0.0f};
  std::string textStorage;

  // Empties the lists for the next frame, keeping the camera, sky, fog and light.
  void clear();

  TextRange storeText(std::string_view text);
  std::string_view textOf(TextRange range) const { return std::string_view(textStorage).substr(range.offset, range.length); }

  void addMesh(const MeshInstance& instance) { meshes.push_back(instance); }
  void addLabel(std::string_view text, const TextLabel& label);
  void addQuad(const UiQuad& quad, std::optional<Rect> clip = std::nullopt);
  void addText(std::string_view text, const UiText& style, std::optional<Rect> clip = std::nullopt);
};

}  // namespace engine
