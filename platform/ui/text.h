#pragma once
// Text: a label drawn in the game's display font inside its rectangle: `fontSize` in canvas units,
// aligned in the rectangle, in its colour, with an optional outline (width in canvas units). Lines
// break only at '\n'. Text is drawn upright: a rotation of its object does not turn it. Under a text
// scale above 1 (the player's text size) the label grows up to that factor, as far as it still
// fits its rectangle; it never shrinks below `fontSize`, so a scale of 1 draws exactly as designed.
// A label marked `fitToBox` (one whose text comes from data or numbers and may outgrow its box)
// also shrinks below `fontSize` as far as it must to fit.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/graphic.h"

namespace engine {

template <class T>
class TypeBuilder;
class Renderer;

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  static constexpr const char* TypeName = "Text";
  static void Reflect(TypeBuilder<Text>& t);

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }

  // The size the text needs, in canvas units: measured with the renderer's font when there is
  // one, else estimated from the number of characters (headless).
  glm::vec2 preferredSize(const Renderer* renderer) const;
  // The size the label is drawn at in a rectangle of `box` canvas units under `textScale`,
  // measured as preferredSize measures.
  float drawnFontSize(const Renderer* renderer, glm::vec2 box, float textScale) const;

  void emit(const UiDrawContext& ctx, const UiElement& element) const override;

  float fontSize = 48.0f;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;
  bool fitToBox = false;

 private:
  std::string text_;
};

}  // namespace engine
