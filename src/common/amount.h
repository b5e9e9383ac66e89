#pragma once
// Whole-yen amounts: the "#,###" display and the lenient reading of a typed box.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/failure.h"

namespace nencho {

// The longest amount the screens show whole, with its separators: eight digits and a minus sign.
// A year's pay beyond it is more than the year-end adjustment takes (20,000,000 yen).
inline constexpr std::int64_t kLongestShownAmount = -99'999'999;

// "#,###": thousands separators, no decimals, zero shows as an empty text.
std::string formatAmount(std::int64_t yen);

// Reads a typed amount: optional sign, digits with or without thousands separators and an
// optional decimal fraction rounded to the nearest yen (a half to the even yen). Surrounding
// spaces are allowed; full-width digits, minus and comma read as their ASCII forms. Empty
// text, any other text or a value outside the signed 32-bit range gives no value.
std::optional<std::int32_t> parseAmount(std::string_view text);

// A month, a bonus number or a small count read as typed (readTypedNumber), a whole number of the
// signed 16-bit range; no value when empty, not a number as written or beyond 16 bits. (A code
// box is read by readCodeBox, common/keys.h.)
std::optional<std::int16_t> readSmallNumber(std::string_view text);

// Why a typed amount gave no value: the text is no number, or a number beyond 32 bits.
struct AmountReading {
    std::optional<std::int32_t> value;
    bool outOfRange = false;  // a well-formed number outside the signed 32-bit range
};
AmountReading readAmount(std::string_view text);

// The guarded read of one box: whatever does not read as an amount is 0.
std::int32_t readAmountOrZero(std::string_view text);

// The whole numbers a box's record holds, least and most.
struct NumberRange {
    std::int32_t least = 0;
    std::int32_t most = 0;
};
inline constexpr NumberRange kSigned32Range{-2'147'483'647 - 1, 2'147'483'647};
inline constexpr NumberRange kSigned16Range{-32'768, 32'767};

// A number the clerk typed, read as typed: optional sign, then digits, either without
// separators or with a separator before every group of three; full-width digits, minus and
// comma read as their ASCII forms, blanks around it are allowed. Anything else (letters, 円 or
// 万, an era, a fraction, a misplaced separator) is no number; a number outside the range is
// refused as such. A box of blanks is empty.
struct TypedNumber {
    enum class Kind { Number, Empty, NotANumber, OutOfRange };
    Kind kind = Kind::Empty;
    std::int32_t value = 0;  // the number, for Kind::Number
};
TypedNumber readTypedNumber(std::string_view text, NumberRange range);
// What the clerk is told of a typed box that gives no number, naming the box by its caption:
// "<box>には数字だけを入力してください" for what is no number (nor empty),
// "<box>には <least> から <most> までの数を入力してください" for a number out of range, and
// "<box>の数が扱える範囲（±2,147,483,647）を超えています" beyond 32 bits where all of them are
// taken.
std::string typedNumberRefusal(std::string_view box, const TypedNumber& reading, NumberRange range);

// A typed box that gives no number, told by typedNumberRefusal.
class TypedValueRefused : public Failure {
  public:
    using Failure::Failure;
};
// The number typed in a box, `empty` for an empty box; a TypedValueRefused naming the box for
// anything else, so that an action reading its boxes first stops before it writes anything.
std::int32_t takeTypedNumber(std::string_view text, std::string_view box,
                             NumberRange range = kSigned32Range, std::int32_t empty = 0);

// Plain decimal digits, "-" before a negative number: how numbers go into paths and records.
std::string decimal(std::int64_t value);

}  // namespace nencho
