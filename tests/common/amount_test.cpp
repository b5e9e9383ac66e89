/*
 * Pins down the amount and number readers. It covers formatAmount's display text; parseAmount and
 * readAmount, which round fractions in yen amounts; readAmountOrZero's fallback; readSmallNumber
 * for 16-bit codes and counts; and readTypedNumber with typedNumberRefusal for boxes checked
 * against a NumberRange. Each test is a table of inputs and expected results, with the input
 * echoed on failure.
 */
#include "common/amount.h"

#include <gtest/gtest.h>

namespace nencho {
namespace {

TEST(AmountFormat, GroupsThousandsAndShowsZeroAsEmpty) {
    // Zero shows as an empty string, and the 64-bit argument takes both 32-bit extremes.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, ""},
        {1, "1"},
        {999, "999"},
        {1000, "1,000"},
        {-1234, "-1,234"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {2147483647, "2,147,483,647"},
        {-2147483648LL, "-2,147,483,648"},
    };
    for (const auto& [yen, text] : cases) EXPECT_EQ(formatAmount(yen), text) << yen;
}

TEST(AmountReading, AcceptsSignSeparatorsAndRoundsFractionsHalfToEven) {
    // Rounding is half to even: 12.5 gives 12, 13.5 gives 14, -2.5 gives -2 and 0.5 gives 0, while
    // 12.51 is above half and gives 13. Commas must sit between digits (",12" and "1,,2" fail),
    // and anything outside 32 bits gives nullopt.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"1,234", 1234},
        {"1234", 1234},
        {" 56 ", 56},
        {"-1,000", -1000},
        {"+7", 7},
        {"12.5", 12},
        {"13.5", 14},
        {"12.51", 13},
        {"-2.5", -2},
        {"0.5", 0},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {",12", std::nullopt},
        {"1,,2", std::nullopt},
        {"-", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseAmount(text), expected) << text;
}

TEST(AmountReading, FullWidthDigitsMinusAndCommaReadAsTheirAsciiForms) {
    // Full-width digits, comma and minus, and U+2212, read as ASCII even when mixed with ASCII
    // digits. The same separator and range rules then apply.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"１２", 12},
        {"２５００００", 250000},
        {"２５０，０００", 250000},
        {"－１，０００", -1000},
        {"\u22121,000", -1000},  // the minus sign U+2212
        {"1２3", 123},
        {"２，，０", std::nullopt},
        {"１２ａ", std::nullopt},
        {"２１４７４８３６４８", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseAmount(text), expected) << text;
    // Eleven full-width nines exceed 32 bits, so readAmount flags outOfRange rather than plain
    // failure.
    EXPECT_TRUE(readAmount("９９９９９９９９９９９").outOfRange);
}

TEST(AmountReading, GuardedReadGivesZeroForAnythingElse) {
    // Empty text, non-numeric text and 3,000,000,000, which overflows 32 bits, all fall back to 0.
    EXPECT_EQ(readAmountOrZero(""), 0);
    EXPECT_EQ(readAmountOrZero("x"), 0);
    EXPECT_EQ(readAmountOrZero("3,000,000,000"), 0);
    EXPECT_EQ(readAmountOrZero("3,000"), 3000);
}

}  // namespace
}  // namespace nencho

namespace nencho {
namespace {

TEST(AmountReading, TellsANumberBeyondThirtyTwoBitsFromNoNumber) {
    const std::pair<const char*, bool> cases[] = {
        {"2147483648", true},
        {"-2,147,483,649", true},
        {"99999999999999999999", true},
        {"12a", false},
        {"", false},
        {"1,,2", false},
    };
    // No case yields a value. outOfRange separates a well-formed number too large for 32 bits from
    // text that is no number at all.
    for (const auto& [text, outOfRange] : cases) {
        const AmountReading reading = readAmount(text);
        EXPECT_FALSE(reading.value) << text;
        EXPECT_EQ(reading.outOfRange, outOfRange) << text;
    }
    // The smallest 32-bit value, -2,147,483,648, still reads.
    EXPECT_EQ(readAmount("-2,147,483,648").value, -2147483648LL);
}

TEST(SmallNumbers, FitSixteenBits) {
    // The range is -32768..32767. Unlike parseAmount, a fraction is refused rather than rounded,
    // and grouped digits must form full groups of three.
    EXPECT_EQ(readSmallNumber("12"), 12);
    EXPECT_EQ(readSmallNumber("-32768"), -32768);
    EXPECT_FALSE(readSmallNumber("32768"));
    EXPECT_FALSE(readSmallNumber(""));
    EXPECT_FALSE(readSmallNumber("x"));
    // A code or count is taken as typed: no fraction rounded, no separator misplaced.
    EXPECT_EQ(readSmallNumber("1,234"), 1234);
    EXPECT_FALSE(readSmallNumber("7.5"));
    EXPECT_FALSE(readSmallNumber("1,2"));
    EXPECT_FALSE(readSmallNumber("12番"));
}

TEST(TypedNumbers, ATypedBoxIsReadAsTypedOrRefused) {
    using Kind = TypedNumber::Kind;
    constexpr NumberRange kMonth{1, 12};
    struct Case {
        const char* text;
        NumberRange range;
        Kind kind;
        std::int32_t value;
    };
    // A box gives Number only after ASCII and ideographic spaces are trimmed and full-width forms
    // are read as ASCII, and each comma must be followed by exactly three digits. Blanks give
    // Empty. A well-formed number outside the range, including -5 for a month, gives OutOfRange,
    // not NotANumber. The minimum is written -2147483647 - 1 because 2147483648 does not fit in
    // int.
    const Case cases[] = {
        {"1,234", kSigned32Range, Kind::Number, 1234},
        {"1234", kSigned32Range, Kind::Number, 1234},
        {"1,234,567", kSigned32Range, Kind::Number, 1234567},
        {" 56\t", kSigned32Range, Kind::Number, 56},
        {"\u300012\u3000", kSigned32Range, Kind::Number, 12},
        {"１２", kSigned32Range, Kind::Number, 12},
        {"２５０，０００", kSigned32Range, Kind::Number, 250000},
        {"+7", kSigned32Range, Kind::Number, 7},
        {"-5", kSigned32Range, Kind::Number, -5},
        {"-2,147,483,648", kSigned32Range, Kind::Number, -2147483647 - 1},
        {"2147483647", kSigned32Range, Kind::Number, 2147483647},
        {"0", kSigned32Range, Kind::Number, 0},
        {"12", kMonth, Kind::Number, 12},
        {"", kSigned32Range, Kind::Empty, 0},
        {"  ", kMonth, Kind::Empty, 0},
        {"\u3000", kMonth, Kind::Empty, 0},
        {"60000円", kSigned32Range, Kind::NotANumber, 0},
        {"35万", kSigned32Range, Kind::NotANumber, 0},
        {"昭和50", kSigned32Range, Kind::NotANumber, 0},
        {"12番", kSigned32Range, Kind::NotANumber, 0},
        {"7.5", kSigned32Range, Kind::NotANumber, 0},
        {"12.0", kSigned32Range, Kind::NotANumber, 0},
        {"1,2", kSigned32Range, Kind::NotANumber, 0},
        {"12,34", kSigned32Range, Kind::NotANumber, 0},
        {"1234,567", kSigned32Range, Kind::NotANumber, 0},
        {"1,234,", kSigned32Range, Kind::NotANumber, 0},
        {",123", kSigned32Range, Kind::NotANumber, 0},
        {"1,,234", kSigned32Range, Kind::NotANumber, 0},
        {"1 2", kSigned32Range, Kind::NotANumber, 0},
        {"-", kSigned32Range, Kind::NotANumber, 0},
        {"--5", kSigned32Range, Kind::NotANumber, 0},
        {"1e3", kSigned32Range, Kind::NotANumber, 0},
        {"2147483648", kSigned32Range, Kind::OutOfRange, 0},
        {"99999999999999999999", kSigned32Range, Kind::OutOfRange, 0},
        {"-5", kMonth, Kind::OutOfRange, 0},
        {"13", kMonth, Kind::OutOfRange, 0},
        {"0", kMonth, Kind::OutOfRange, 0},
    };
    for (const Case& c : cases) {
        const TypedNumber reading = readTypedNumber(c.text, c.range);
        EXPECT_EQ(reading.kind, c.kind) << c.text;
        if (c.kind == Kind::Number) {
            EXPECT_EQ(reading.value, c.value) << c.text;
        }
    }
}

TEST(TypedNumbers, ARefusalNamesTheBoxAndWhatItTakes) {
    // Every refusal starts with the box name. Range refusals quote their bounds with thousands
    // separators (2,000), overflow names the ±2,147,483,647 limit, and a non-number asks for
    // digits only.
    EXPECT_EQ(typedNumberRefusal("誕生月", readTypedNumber("-5", {1, 12}), {1, 12}),
              "誕生月には 1 から 12 までの数を入力してください");
    EXPECT_EQ(typedNumberRefusal("支給金額", readTypedNumber("2147483648", kSigned32Range),
                                 kSigned32Range),
              "支給金額の数が扱える範囲（±2,147,483,647）を超えています");
    EXPECT_EQ(typedNumberRefusal("件数", readTypedNumber("-1", {0, 2000}), {0, 2000}),
              "件数には 0 から 2,000 までの数を入力してください");
    EXPECT_EQ(
        typedNumberRefusal("保険料", readTypedNumber("60000円", kSigned32Range), kSigned32Range),
        "保険料には数字だけを入力してください");
}

}  // namespace
}  // namespace nencho
