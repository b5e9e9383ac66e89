/*
 * Splits UTF-8 text into characters by the lead byte alone: characterLength picks the byte count,
 * firstCodePoint builds the value from it, and codePoints walks a text with both.
 */
#include "common/utf8.h"

namespace nencho {

std::size_t characterLength(std::string_view utf8) {
    if (utf8.empty()) return 1;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // Lead bytes 0xxxxxxx, 110xxxxx, 1110xxxx and 11110xxx start characters of 1 to 4 bytes. A
    // continuation byte, or a byte of 0xF8 or above, counts as one byte.
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 1;
    return length > utf8.size() ? 1 : length;
}

char32_t firstCodePoint(std::string_view utf8) {
    if (utf8.empty()) return 0xFFFD;
    const std::size_t length = characterLength(utf8);
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // 0x7F >> length keeps the lead byte's payload bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        value = (value << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    return value;
}

std::u32string codePoints(std::string_view utf8) {
    std::u32string result;
    for (std::size_t i = 0; i < utf8.size(); i += characterLength(utf8.substr(i)))
        result.push_back(firstCodePoint(utf8.substr(i)));
    return result;
}

}  // namespace nencho
