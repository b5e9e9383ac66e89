/*
 * Turns what the main menu's boxes hold into checked company and person codes, reads the heading
 * lines of the chosen records, and builds the rows of the company and person lists. Every failure
 * leaves as a RecordError: a person code beyond the 16-bit range as Overflow, and an unregistered
 * or mismatching record as FileNotFound through refuse, so the menu handles each refusal like a
 * missing record. The list builders pass over any code whose entry cannot be read rather than
 * stopping there.
 */
#include "app/selection.h"

#include <limits>

#include "common/amount.h"
#include "common/code_list.h"
#include "common/keys.h"
#include "common/paths.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "records/company_file.h"
#include "records/list_entries.h"
#include "records/person_file.h"

namespace nencho {

namespace {

// One message serves two cases: the Overflow of a code that does not fit 16 bits, and the refusal
// of a code that fits but lies outside the own person range.
const std::string kOwnPersonCodes = "個人コードは " + decimal(kFirstPersonCode) + " から " +
                                    decimal(kLastPersonCode) + " までです。";

// The check is made on the 64-bit value before narrowing, so 40000 is refused as Overflow instead
// of wrapping to a negative code.
std::int16_t toPersonCode(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw RecordError(FileErrorKind::Overflow, kOwnPersonCodes);
    return static_cast<std::int16_t>(value);
}

// personKey gives no value when the two codes cannot be combined into one key, which is reported
// as a company code too large.
std::int32_t requirePersonKey(std::int64_t companyCode, std::int64_t personCode) {
    const auto key = personKey(companyCode, personCode);
    if (!key) throw RecordError(FileErrorKind::Overflow, companyCodeTooLarge());
    return *key;
}

// Every refusal is given the missing-file kind, so callers that already handle a missing record
// need no other case.
[[noreturn]] void refuse(const std::string& description) {
    throw RecordError(FileErrorKind::FileNotFound, description);
}

}  // namespace

std::int32_t readCompanyCodeBox(std::string_view text) {
    return requireCode(text, kCompanyCodeName);
}

std::int16_t readPersonCodeBox(std::string_view text) {
    return toPersonCode(requireCode(text, kPersonCodeName));
}

// The sum is made in 64 bits: stepping 32767 up by one gives 32768, which toPersonCode refuses as
// Overflow.
std::int16_t steppedPersonCode(std::int16_t code, int step) {
    return toPersonCode(std::int64_t{code} + step);
}

CompanyHeading readCompanyHeading(std::int64_t companyCode) {
    try {
        const CompanyRecord company = loadCompanyFile(companyCode, CompanyFields::Heading);
        return {company.code, company.name};
    } catch (const RecordError& error) {
        // Only a missing file becomes the unregistered-company refusal; any other read error is
        // thrown on unchanged.
        if (error.isMissingFile()) refuse(unregisteredCompany(companyCode));
        throw;
    }
}

PersonHeading readPersonHeading(std::int32_t companyCode, std::int16_t personCode,
                                bool throughBirthDate) {
    // The range is checked before any key is made or file read, so an out-of-range code never
    // reaches the person file.
    if (!isOwnPersonCode(personCode)) refuse(kOwnPersonCodes);
    const std::int32_t key = requirePersonKey(companyCode, personCode);
    PersonEntry person;
    try {
        person = PersonFile::load(
            key, throughBirthDate ? PersonFile::Fields::BirthDate : PersonFile::Fields::Name);
    } catch (const RecordError& error) {
        if (!error.isMissingFile()) throw;
        // The person of a company not registered is told of as that company.
        if (!fileExists(companyFilePath(companyCode))) refuse(unregisteredCompany(companyCode));
        refuse(unregisteredPerson(personCode));
    }
    if (person.personCode != personCode)
        refuse("個人コード " + decimal(personCode) + " の記録には別の個人コード " +
               decimal(person.personCode) + " が記録されています。\n" + PersonFile::path(key));
    return {personCode, person.name};
}

std::vector<std::string> companyListRows() {
    std::vector<std::string> rows;
    for (std::int64_t code : storedCompanyCodes()) {
        if (const auto entry = readCompanyListEntry(code))
            rows.push_back(codeListItem(entry->code, entry->name));
    }
    return rows;
}

std::vector<std::string> personListRows(std::int32_t companyCode) {
    std::vector<std::string> rows;
    for (std::int64_t code : storedPersonCodes(companyCode)) {
        const auto entry = readPersonListEntry(companyCode, code);
        // Unlike the company list, a person row also needs its stored code to equal the listed
        // code; a record holding another code is left out.
        if (entry && entry->code == code) rows.push_back(codeListItem(entry->code, entry->name));
    }
    return rows;
}

}  // namespace nencho
