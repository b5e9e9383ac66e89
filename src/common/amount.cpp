/*
 * Turns whole-yen values into "#,###" text and reads typed numbers back. Both readers first map
 * full-width digits, minus and comma, and U+2212, to ASCII. readAmount is lenient: only spaces and
 * tabs are trimmed, separators need only sit between digits, and a fraction is rounded half to
 * even. readTypedNumber demands exact groups of three, trims full-width blanks too, and checks a
 * caller's range. The remaining functions wrap these two readings or turn a failed one into the
 * clerk's message or a TypedValueRefused.
 */
#include "common/amount.h"

#include <algorithm>
#include <limits>

#include "common/int32.h"

namespace nencho {

// Zero gives an empty text, so a blank box and a zero amount look the same. The unsigned magnitude
// avoids negating the most negative int64, which would overflow.
std::string formatAmount(std::int64_t yen) {
    if (yen == 0) return {};
    const bool negative = yen < 0;
    // Work in unsigned to cover the most negative value as well.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(yen) : static_cast<std::uint64_t>(yen);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    int count = 0;
    // Digits are walked from the right with a comma before every third one, then the result is
    // reversed. For example, 1234567 is built as "765,432,1" and becomes "1,234,567".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it, ++count) {
        if (count != 0 && count % 3 == 0) grouped.push_back(',');
        grouped.push_back(*it);
    }
    std::reverse(grouped.begin(), grouped.end());
    return negative ? "-" + grouped : grouped;
}

namespace {

// Input methods type full-width digits, minus and comma; they are read as their ASCII forms.
std::string withAsciiDigits(std::string_view text) {
    // Each matched three-byte UTF-8 form becomes one ASCII byte, and i skips its two trailing
    // bytes. Every other byte, including other multibyte characters, is copied unchanged and is
    // refused later by the digit checks.
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        if (i + 2 < text.size() && byte(i) == 0xEF && byte(i + 1) == 0xBC) {
            const unsigned char last = byte(i + 2);
            if (last >= 0x90 && last <= 0x99) {  // ０ to ９, U+FF10 to U+FF19
                ascii += static_cast<char>('0' + (last - 0x90));
                i += 2;
                continue;
            }
            if (last == 0x8D || last == 0x8C) {  // － U+FF0D, ， U+FF0C
                ascii += last == 0x8D ? '-' : ',';
                i += 2;
                continue;
            }
        }
        if (i + 2 < text.size() && byte(i) == 0xE2 && byte(i + 1) == 0x88 && byte(i + 2) == 0x92) {
            ascii += '-';  // − U+2212, the minus sign some input methods type
            i += 2;
            continue;
        }
        ascii += text[i];
    }
    return ascii;
}

// Only ASCII spaces and tabs are trimmed here, so an amount with a full-width blank around it
// keeps those bytes and readAmount refuses it as not a digit.
std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Separators are only accepted between digits of the whole part.
bool separatorsWellPlaced(std::string_view whole) {
    // An empty whole part is allowed so that ".5" reads. ",100", "100," and "1,,000" are refused,
    // but group sizes are not checked, so "1,0000" passes.
    if (whole.empty()) return true;
    if (whole.front() == ',' || whole.back() == ',') return false;
    for (std::size_t i = 1; i < whole.size(); ++i)
        if (whole[i] == ',' && whole[i - 1] == ',') return false;
    return true;
}

// Half- and full-width blanks and tabs around a typed text.
std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view kFullWidthBlank = "\u3000";
    for (std::size_t left = text.size(); left > 0; --left) {  // each round drops one blank
        if (text.starts_with(' ') || text.starts_with('\t'))
            text.remove_prefix(1);
        else if (text.starts_with(kFullWidthBlank))
            text.remove_prefix(kFullWidthBlank.size());
        else if (text.ends_with(' ') || text.ends_with('\t'))
            text.remove_suffix(1);
        else if (text.ends_with(kFullWidthBlank))
            text.remove_suffix(kFullWidthBlank.size());
        else
            break;
    }
    return text;
}

// An empty text is not all digits, so an empty group makes wellFormedWhole refuse "", "-" after
// its sign, and "1,,000".
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits alone, or a first group of one to three digits and then groups of three, each after a
// separator.
bool wellFormedWhole(std::string_view digits) {
    // Each round takes the group up to the next comma; a missing comma makes substr take the rest.
    // For "12,345", group 0 is "12" (at most three digits) and group 1 is "345", which ends on
    // exactly three, so the text is accepted. "1234,567" and "12,34" are refused. Digits with no
    // comma are accepted whatever their count.
    std::size_t start = 0;
    for (std::size_t group = 0; group <= digits.size(); ++group) {
        const std::size_t separator = digits.find(',', start);
        const std::string_view digitsOfGroup = digits.substr(start, separator - start);
        if (!allDigits(digitsOfGroup)) return false;
        if (separator == std::string_view::npos) return group == 0 || digitsOfGroup.size() == 3;
        if (digitsOfGroup.size() > 3 || (group > 0 && digitsOfGroup.size() != 3)) return false;
        start = separator + 1;
    }
    return false;
}

// A number in "#,###" with 0 as "0".
std::string formatNumber(std::int64_t value) {
    // formatAmount would give zero as an empty text, which would drop the 0 from a message such as
    // "0 から 99".
    return value == 0 ? "0" : formatAmount(value);
}

}  // namespace

std::optional<std::int32_t> parseAmount(std::string_view text) {
    return readAmount(text).value;
}

AmountReading readAmount(std::string_view typed) {
    const std::string ascii = withAsciiDigits(typed);
    std::string_view text = trimSpaces(ascii);
    if (text.empty()) return {};
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // A bare sign, a bare point or "+." gives no value and is not out of range.
    if (whole.empty() && fraction.empty()) return {};
    if (!separatorsWellPlaced(whole)) return {};

    // Beyond this the value is out of range whatever follows; the digits are still checked.
    constexpr std::int64_t kCap = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (char c : whole) {
        if (c == ',') continue;
        if (c < '0' || c > '9') return {};
        value = std::min(value * 10 + (c - '0'), kCap);
    }
    // Round half to even on the fraction's digits.
    if (!fraction.empty()) {
        for (char c : fraction)
            if (c < '0' || c > '9') return {};
        // The fraction rounds the magnitude before the sign is applied, so negatives round
        // symmetrically. "2.5" gives 2, "3.5" gives 4, "2.51" gives 3 and "2.49" gives 2. A
        // leading-point ".5" rounds 0 to 0, and "-3.5" gives -4.
        const char first = fraction.front();
        const bool restNonZero = fraction.find_first_not_of('0', 1) != std::string_view::npos;
        if (first > '5' || (first == '5' && restNonZero) || (first == '5' && (value % 2) == 1))
            ++value;
    }
    if (negative) value = -value;
    const auto fitted = fitInt32(value);
    // outOfRange is set exactly when fitInt32 gives no value. A clamped 2^32, either sign, never
    // fits, whereas "-2,147,483,648" fits as the least int32.
    return {fitted, !fitted};
}

TypedNumber readTypedNumber(std::string_view typed, NumberRange range) {
    const std::string ascii = withAsciiDigits(typed);
    std::string_view text = trimBlanks(ascii);
    if (text.empty()) return {};
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A fraction, 円, letters or a misplaced separator all stop here. A lone sign is NotANumber,
    // while a box of blanks returned Empty above.
    if (!wellFormedWhole(text)) return {TypedNumber::Kind::NotANumber};
    // Beyond this every range is left, however many digits follow.
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (char c : text)
        if (c != ',') value = std::min(value * 10 + (c - '0'), kCap);
    if (negative) value = -value;
    // The 2^40 cap lies beyond any int32 range, so a clamped value is always out of range. A value
    // inside the range fits the int32 cast. With kSigned16Range, "４０,０００" reads 40000 and is
    // OutOfRange.
    if (value < range.least || value > range.most) return {TypedNumber::Kind::OutOfRange};
    return {TypedNumber::Kind::Number, static_cast<std::int32_t>(value)};
}

std::string typedNumberRefusal(std::string_view box, const TypedNumber& reading,
                               NumberRange range) {
    // The "±2,147,483,647" wording is used only for the full int32 range. Every kind other than
    // OutOfRange, Empty included, gets the digits-only message, so callers deal with Empty first,
    // as takeTypedNumber does.
    const bool wholeRange =
        range.least == kSigned32Range.least && range.most == kSigned32Range.most;
    if (reading.kind == TypedNumber::Kind::OutOfRange && wholeRange)
        return std::string(box) + "の数が扱える範囲（±2,147,483,647）を超えています";
    if (reading.kind == TypedNumber::Kind::OutOfRange)
        return std::string(box) + "には " + formatNumber(range.least) + " から " +
               formatNumber(range.most) + " までの数を入力してください";
    return std::string(box) + "には数字だけを入力してください";
}

std::int32_t takeTypedNumber(std::string_view text, std::string_view box, NumberRange range,
                             std::int32_t empty) {
    const TypedNumber reading = readTypedNumber(text, range);
    if (reading.kind == TypedNumber::Kind::Empty) return empty;
    if (reading.kind != TypedNumber::Kind::Number)
        throw TypedValueRefused(typedNumberRefusal(box, reading, range));
    return reading.value;
}

// Text that is no number, an empty box and a number beyond 32 bits all give 0.
std::int32_t readAmountOrZero(std::string_view text) {
    return parseAmount(text).value_or(0);
}

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

std::optional<std::int16_t> readSmallNumber(std::string_view text) {
    const TypedNumber reading = readTypedNumber(text, kSigned16Range);
    if (reading.kind != TypedNumber::Kind::Number) return std::nullopt;
    // The cast cannot change the value: a Number reading lies within kSigned16Range.
    return static_cast<std::int16_t>(reading.value);
}

}  // namespace nencho
