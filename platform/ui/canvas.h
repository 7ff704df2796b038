#pragma once
// Canvas: the root of a UI tree drawn over the 3D scene. It fills the screen: its rectangle is the
// screen in canvas units (see CanvasScaler on the same object) and its Transform puts canvas units
// onto screen pixels with the origin at the lower-left corner. It lays its tree out and draws the
// whole tree in hierarchy order into the frame's UI list (later siblings on top). A canvas inside
// another canvas is an ordinary element of the outer one.
//
// Layout runs when the canvas is drawn, when the pointer presses or releases, for the queries of
// ui_queries.h, and in the late stage (attachCanvasLayout) whenever the layout stamp
// (layout_stamp.h), the screen size or the scale moved since the last, so headless runs see current
// rectangles, UI world positions and button tints too without a frame that changed none of them
// walking the tree.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/scene/drawable.h"
#include "platform/ui/ui_element.h"

namespace engine {

template <class T>
class TypeBuilder;
class World;

class Canvas : public Component, public Drawable {
 public:
  static constexpr const char* TypeName = "Canvas";
  static void Reflect(TypeBuilder<Canvas>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Lays the tree out for a screen of `screenSize` pixels.
  void updateLayout(glm::vec2 screenSize);
  // Whether the last layout's rectangles, UI Transforms and tints still hold for that screen: the
  // canvas was laid out, and neither the layout stamp, the screen size nor the scale moved since.
  bool layoutCurrent(glm::vec2 screenSize) const;
  float scaleFactor() const { return scaleFactor_; }
  glm::vec2 screenSize() const { return screenSize_; }
  glm::vec2 size() const { return screenSize_ / scaleFactor_; }  // canvas units
  // The elements of the last layout in drawing order; valid until objects are destroyed.
  const std::vector<UiElement>& elements() const { return elements_; }
  // The front-most element of the last layout that the pointer at `screenPoint` (pixels, origin
  // top-left) hits: a graphic that is a raycast target under canvas groups that block raycasts.
  const UiElement* raycast(glm::vec2 screenPoint) const;

  // Whether no canvas is above this one: only those lay out and draw.
  bool isRoot() const;
  void draw(RenderFrame& frame, const DrawContext& ctx) const override;

  // The enabled root canvases of `world` in hierarchy order: the last one is drawn in front.
  static void rootCanvases(const World& world, std::vector<Canvas*>& out);

 private:
  float scaleFactorFor(glm::vec2 screenSize) const;

  float scaleFactor_ = 1.0f;
  glm::vec2 screenSize_{0.0f};
  bool laidOut_ = false;
  std::uint64_t laidOutStamp_ = 0;
  std::vector<UiElement> elements_;
};

// Lays every root canvas whose layout is not current out at the late stage of each frame, on the
// world's screen size.
void attachCanvasLayout(World& world);

// The top-most canvas above (or on) `object`; none outside any canvas.
Canvas* rootCanvasOf(const GameObject& object);

}  // namespace engine
