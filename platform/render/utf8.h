#pragma once
// UTF-8 decoding for text drawing: malformed bytes read as U+FFFD, one per bad byte, never more.
#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads the code point at `pos` and moves `pos` past it; `pos` must be before the end.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace engine
