#pragma once
// The program's texts are UTF-8: read here one character at a time. A lead byte that begins no
// character, or one cut short at the end, counts as a character of its own.
#include <cstddef>
#include <string>
#include <string_view>

namespace nencho {

// The bytes of the character `utf8` starts with: 1 for an empty text or a broken character.
std::size_t characterLength(std::string_view utf8);

// The code point of the character `utf8` starts with (U+FFFD for an empty text); a broken one
// gives its first byte.
char32_t firstCodePoint(std::string_view utf8);

std::u32string codePoints(std::string_view utf8);

}  // namespace nencho
