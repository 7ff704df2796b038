/*
 * Sets a label's text and scales its font to the box width.
 */
#include "game/ui/screens/fitted_text.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

void SetFittedText(engine::Text& label, std::string text, float designedFontSize) {
  label.setText(std::move(text));
  label.fontSize = designedFontSize;
  const auto* box = label.GetComponent<engine::RectTransform>();
  const float width = box ? box->rect().width : 0.0f;
  const float needed = label.preferredSize(nullptr).x;
  // With a box 200 wide, text needing 250 at size 40 drops to 32; a missing box leaves the
  // designed size.
  if (width > 0.0f && needed > width) label.fontSize = designedFontSize * width / needed;
}

}  // namespace game
