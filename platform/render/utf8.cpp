/*
 * Decodes one code point per call: the lead byte gives the length, and each continuation byte adds
 * six bits. Every failure moves on by a single byte, so a caller's loop always advances and can
 * pick up at the next good character.
 */
#include "platform/render/utf8.h"

#include <cassert>

namespace engine {

char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  assert(pos < text.size() && "decodeUtf8 past the end");
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) { ++pos; return lead; }
  if ((lead & 0xE0) == 0xC0) { length = 2; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { length = 3; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { length = 4; cp = lead & 0x07; }
  else { ++pos; return kReplacementCharacter; }
  if (pos + length > text.size()) { ++pos; return kReplacementCharacter; }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) { ++pos; return kReplacementCharacter; }
    // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 AF decodes to 0x2F, below the 0x80 that two bytes must reach, so it is refused.
  const bool overlong = cp < kSmallest[length];
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  if (overlong || surrogate || cp > 0x10FFFF) { ++pos; return kReplacementCharacter; }
  pos += length;
  return cp;
}

}  // namespace engine
