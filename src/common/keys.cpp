/*
 * Builds and reads the numeric keys that tie a company and a person to their records. A person key
 * is the company code times 100 plus the person code; year-file numbers add one digit for the file
 * kind, and monthly pay record numbers add four for the month. Each is computed in 64 bits and
 * kept only if it fits int32. Typed or carried codes are read by readTypedNumber over the full
 * int32 range, and refused texts become the clerk's messages. ownCodesOfKey splits a key back into
 * its two codes.
 */
#include "common/keys.h"

#include "common/amount.h"
#include "common/int32.h"

namespace nencho {

namespace {

constexpr std::int64_t kCodeLimit = std::int64_t{1} << 40;

}  // namespace

bool isOwnPersonCode(std::int64_t personCode) {
    return personCode >= kFirstPersonCode && personCode <= kLastPersonCode;
}

std::optional<std::int32_t> personKey(std::int64_t companyCode, std::int64_t personCode) {
    // The ±2^40 limits keep companyCode * 100 + personCode within int64 before fitInt32 checks it.
    // Company 12 and person 34 give 1234. Codes are not checked against 1 to 99 here; typedCodes
    // does that for CodeRange::Own.
    if (companyCode > kCodeLimit || companyCode < -kCodeLimit || personCode > kCodeLimit ||
        personCode < -kCodeLimit)
        return std::nullopt;
    return fitInt32(companyCode * 100 + personCode);
}

std::optional<TypedCodes> typedCodes(std::string_view companyText, std::string_view personText,
                                     CodeRange range) {
    const auto company = carriedCode(companyText);
    const auto person = carriedCode(personText);
    if (!company || !person) return std::nullopt;
    if (range == CodeRange::Own && !isOwnPersonCode(*person)) return std::nullopt;
    const auto key = personKey(*company, *person);
    if (!key) return std::nullopt;
    return TypedCodes{*company, *person, *key};
}

std::optional<std::int32_t> typedPersonKey(std::string_view companyText,
                                           std::string_view personText, CodeRange range) {
    const auto codes = typedCodes(companyText, personText, range);
    if (!codes) return std::nullopt;
    return codes->key;
}

std::string codeBoxRefusal(std::string_view box, std::string_view typed) {
    const std::string text(box);
    // "12.5" or letters give the digits message, and a number beyond int32 gives "が大きすぎます". Number
    // is listed only to complete the switch, since readCodeBox asks for a refusal only when no
    // number was read.
    switch (readTypedNumber(typed, kSigned32Range).kind) {
        case TypedNumber::Kind::Empty:  // blanks, half- and full-width, count as nothing typed
            return text + "を入力してください";
        case TypedNumber::Kind::OutOfRange:
            return text + "が大きすぎます";
        case TypedNumber::Kind::Number:
        case TypedNumber::Kind::NotANumber:
            break;
    }
    return text + "には数字を入力してください";
}

CodeBoxReading readCodeBox(std::string_view typed, std::string_view box) {
    const TypedNumber reading = readTypedNumber(typed, kSigned32Range);
    // Any int32 is a code here, including 0 and negatives; callers check ranges such as
    // isOwnPersonCode.
    if (reading.kind == TypedNumber::Kind::Number) return {reading.value, reading.kind, {}};
    return {std::nullopt, reading.kind, codeBoxRefusal(box, typed)};
}

std::optional<std::int32_t> carriedCode(std::string_view text) {
    return readCodeBox(text, {}).code;
}

std::int32_t takeCode(std::string_view typed, std::string_view box, std::int32_t empty) {
    const CodeBoxReading reading = readCodeBox(typed, box);
    if (reading.code) return *reading.code;
    // An empty or blank box gives the caller's default rather than a refusal.
    if (reading.kind == TypedNumber::Kind::Empty) return empty;
    throw TypedValueRefused(reading.refusal);
}

std::string companyCodeTooLarge() {
    return std::string(kCompanyCodeName) + "が大きすぎます";
}

std::string unregisteredCompany(std::int64_t companyCode) {
    return "会社コード " + decimal(companyCode) + " の会社は登録されていません";
}

std::string unregisteredPerson(std::int64_t personCode) {
    return "個人コード " + decimal(personCode) + " の人は登録されていません";
}

std::optional<std::int32_t> yearFileNumber(std::int32_t key, YearFileKind kind) {
    // The multiplication is done in 64 bits, so only the final key can fail to fit. Key 1234 with
    // a kind of value 2 gives 12342.
    return fitInt32(std::int64_t{key} * 10 + static_cast<int>(kind));
}

std::optional<std::int32_t> monthlyPayRecordNumber(std::int32_t key, int month) {
    return fitInt32(std::int64_t{key} * 10000 + month);
}

std::optional<TypedCodes> ownCodesOfKey(std::int32_t key) {
    // Key 1234 splits into company 12 and person 34. A key below 100 gives company 0 and is
    // refused, as is any negative key.
    const std::int32_t company = key / 100;
    const std::int32_t person = key % 100;
    if (company < 1 || company > kLastCompanyCode || !isOwnPersonCode(person)) return std::nullopt;
    return TypedCodes{company, person, key};
}

}  // namespace nencho
