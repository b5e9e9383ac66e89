/*
 * Builds the paths of company, person and year record files under the data root from codes and
 * keys, and also works backwards: ownerOfRecord splits a system path into its folder and file name
 * and tells whose record it is. A record's file name must be a number, in the form decimal()
 * writes, followed by ".txt". The folder decides how that number is read: as a company code, as a
 * person key, or as a year-folder number. For a year folder, the first three characters of the
 * folder name give the working year.
 */
#include "common/paths.h"

#include <cctype>
#include <charconv>

#include "common/amount.h"

namespace nencho {

namespace {

constexpr std::string_view kYearFolderSuffix = "年末調整";
constexpr std::string_view kRecordSuffix = ".txt";
constexpr int kLastMonth = 12;

// "H", the two digits of a year and "年末調整".
bool isYearFolderName(std::string_view name) {
    // The length is counted in bytes: "H" and two digits take three bytes and the suffix its UTF-8
    // bytes, so "H7年末調整" fails. The digit test casts to unsigned char because isdigit is undefined
    // for negative char values.
    return name.size() == 3 + kYearFolderSuffix.size() && name.ends_with(kYearFolderSuffix) &&
           name[0] == 'H' && std::isdigit(static_cast<unsigned char>(name[1])) &&
           std::isdigit(static_cast<unsigned char>(name[2]));
}

// The number a record file is named by, written as decimal() writes it.
std::optional<std::int32_t> recordNumber(std::string_view text) {
    std::int32_t number = 0;
    // The whole text must parse and print back unchanged, so each number has only one file name.
    // Any text that decimal() would not write for the parsed value names no record, and neither
    // does a value beyond 32 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || decimal(number) != text)
        return std::nullopt;
    return number;
}

// The person of a year folder's record: a year's record (the key and a kind) or a monthly pay
// record (the key and a month). The numbers of the two kinds never meet for keys of own codes.
std::optional<RecordOwner> ownerOfYearRecord(std::int32_t number) {
    // The number is first read as a year record, number = key × 10 + kind: key 1002 (company 10,
    // person 2) with Insurance gives 10021. A number whose last digit is no kind, or whose tenth
    // is no key of the company's own codes, falls through to the monthly reading.
    if (number % 10 < kYearFileKindCount) {
        if (const auto codes = ownCodesOfKey(number / 10))
            return RecordOwner{codes->companyCode, codes, std::nullopt,
                               static_cast<YearFileKind>(number % 10)};
    }
    // Read as key × 10000 + month: 10020003 fails the first reading (1002000 gives company 10020,
    // beyond 999) and here gives key 1002 and month 3.
    const std::int32_t month = number % 10000;
    if (month < 1 || month > kLastMonth) return std::nullopt;
    const auto codes = ownCodesOfKey(number / 10000);
    if (!codes) return std::nullopt;
    return RecordOwner{codes->companyCode, codes, std::nullopt, std::nullopt};
}

// Whose record a file of a folder of the data root is, told by the folder's and the file's names.
std::optional<RecordOwner> ownerOfRecordIn(std::string_view folder, std::string_view fileName) {
    if (!fileName.ends_with(kRecordSuffix)) return std::nullopt;
    const auto number = recordNumber(fileName.substr(0, fileName.size() - kRecordSuffix.size()));
    if (!number) return std::nullopt;
    // A company record is named by its company code alone, 1 to 999; a person record is named by
    // the person's key.
    if (folder == kCompanyFolderName) {
        if (*number < 1 || *number > kLastCompanyCode) return std::nullopt;
        return RecordOwner{*number, std::nullopt, std::nullopt, std::nullopt};
    }
    if (folder == kPersonFolderName) {
        const auto person = ownCodesOfKey(*number);
        if (!person) return std::nullopt;
        return RecordOwner{person->companyCode, person, std::nullopt, std::nullopt};
    }
    // Files of the withholding-book folder, and of any other folder, name no record here.
    if (!isYearFolderName(folder)) return std::nullopt;
    auto owner = ownerOfYearRecord(*number);
    // The year is the "H" and two digits the folder name starts with: "H17" from "H17年末調整".
    if (owner) owner->taxYearCode = std::string(folder.substr(0, 3));
    return owner;
}

}  // namespace

std::string dataRootFolder() {
    return withoutTrailingSeparator(kDataRoot);
}
std::string companyFolder() {
    return std::string(kDataRoot) + kCompanyFolderName + "\\";
}
std::string personFolder() {
    return std::string(kDataRoot) + kPersonFolderName + "\\";
}

std::string yearFolder(const std::string& taxYearCode) {
    return std::string(kDataRoot) + taxYearCode + std::string(kYearFolderSuffix) + "\\";
}

std::string companyFilePath(std::int64_t companyCode) {
    return companyFolder() + decimal(companyCode) + ".txt";
}

std::string personFilePath(std::int32_t personKey) {
    return personFolder() + decimal(personKey) + ".txt";
}

std::optional<std::string> yearFilePath(const std::string& taxYearCode, std::int32_t personKey,
                                        YearFileKind kind) {
    const auto number = yearFileNumber(personKey, kind);
    if (!number) return std::nullopt;
    return yearFolder(taxYearCode) + decimal(*number) + ".txt";
}

std::optional<std::string> monthlyPayRecordPath(const std::string& taxYearCode,
                                                std::int32_t personKey, int month) {
    const auto number = monthlyPayRecordNumber(personKey, month);
    if (!number) return std::nullopt;
    return yearFolder(taxYearCode) + decimal(*number) + ".txt";
}

std::string corporateTaxCompanyFilePath(std::int64_t companyCode) {
    return std::string(kCorporateTaxCompanyFolder) + decimal(companyCode) + ".txt";
}

bool isDataFolderName(std::string_view name) {
    return name == kCompanyFolderName || name == kPersonFolderName ||
           name == kWithholdingBookFolderName || isYearFolderName(name);
}

std::optional<RecordOwner> ownerOfRecord(std::string_view systemPath) {
    const std::string_view root = kDataRoot;
    // The comparison is byte for byte, so a path in another case or with "/" separators names no
    // record.
    if (!systemPath.starts_with(root)) return std::nullopt;
    const std::string_view rest = systemPath.substr(root.size());
    // Only the first separator after the root is cut. A file in a deeper folder keeps a separator
    // in its name, which then reads as no number.
    const std::size_t cut = rest.find('\\');
    if (cut == std::string_view::npos) return std::nullopt;
    return ownerOfRecordIn(rest.substr(0, cut), rest.substr(cut + 1));
}

bool isRecordFileName(std::string_view folderName, std::string_view fileName) {
    return ownerOfRecordIn(folderName, fileName).has_value();
}

std::string ownerHeading(const RecordOwner& owner, std::string_view personName) {
    std::string heading = std::string(kCompanyCodeName) + " " + decimal(owner.companyCode);
    if (!owner.person) return heading;
    heading += "　" + std::string(kPersonCodeName) + " " + decimal(owner.person->personCode);
    if (!personName.empty()) heading += "　" + std::string(personName);
    return heading;
}

std::string withoutTrailingSeparator(std::string path) {
    while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

}  // namespace nencho
