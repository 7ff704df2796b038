#pragma once
// Labels whose text may grow past their box (a level number near the integer limit): the text is
// set and the font shrinks below its designed size just enough for the text to fit the box's
// width. The width is measured with the headless estimate of the display font, which is no
// narrower than the font itself.
#include <string>

namespace engine {
class Text;
}

namespace game {

void SetFittedText(engine::Text& label, std::string text, float designedFontSize);

}  // namespace game
