#include "common/utf8.h"

#include <gtest/gtest.h>

namespace nencho {
namespace {

// One to four bytes a character, and a broken byte or a character cut short read as one byte.
TEST(Utf8, ReadsEachCharacterWholeAndABrokenByteAsOne) {
    const struct {
        std::string text;
        std::u32string points;
    } cases[] = {
        {"a", U"a"},
        {"é漢😀", U"é漢😀"},
        {"\u200b", U"\u200b"},
        {"\xE6\xBC", {0xE6, 0xBC}},  // a three-byte character cut short
        {"\x80x", {0x80, U'x'}},     // a byte that begins no character
        {"", U""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codePoints(c.text), c.points) << c.text;
        if (!c.text.empty()) {
            EXPECT_EQ(firstCodePoint(c.text), c.points.front()) << c.text;
        }
    }
    EXPECT_EQ(characterLength("漢字"), 3u);
    EXPECT_EQ(characterLength("😀"), 4u);
    EXPECT_EQ(firstCodePoint(""), U'\uFFFD');
}

}  // namespace
}  // namespace nencho
