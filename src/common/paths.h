#pragma once
// The data folders and the record file names. Paths are in the system's own drive-letter
// form ("c:\年末調整\..."); the platform maps them to host folders.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/keys.h"

namespace nencho {

inline constexpr const char* kDataRoot = "c:\\年末調整\\";
inline constexpr const char* kCompanyFolderName = "年調法人名";
inline constexpr const char* kPersonFolderName = "個人名";
inline constexpr const char* kWithholdingBookFolderName = "源泉簿";
inline constexpr const char* kCorporateTaxCompanyFolder = "c:\\法人税\\法人名\\";

std::string dataRootFolder();  // "c:\年末調整", no final separator
std::string companyFolder();   // "c:\年末調整\年調法人名\"
std::string personFolder();    // "c:\年末調整\個人名\"
// DataRoot + TaxYearCode + "年末調整\"; an empty year gives DataRoot + "年末調整\".
std::string yearFolder(const std::string& taxYearCode);

std::string companyFilePath(std::int64_t companyCode);
std::string personFilePath(std::int32_t personKey);
std::optional<std::string> yearFilePath(const std::string& taxYearCode, std::int32_t personKey,
                                        YearFileKind kind);
std::optional<std::string> monthlyPayRecordPath(const std::string& taxYearCode,
                                                std::int32_t personKey, int month);
std::string corporateTaxCompanyFilePath(std::int64_t companyCode);

// Whether a folder of the data root bears a name the program gives its folders: the company and
// person folders, "源泉簿" and a year's folder ("H17年末調整": "H", the two digits of the year and
// "年末調整").
bool isDataFolderName(std::string_view name);

// Whose record a system path names, told by the file's name in its folder of the data root: a
// company record its company alone; a person record, a year's record or a monthly pay record the
// person too, the last two with their working year. None for any other file, and for a record
// whose key does not tell its codes (ownCodesOfKey).
struct RecordOwner {
    std::int32_t companyCode = 0;
    std::optional<TypedCodes> person;        // none for a company record
    std::optional<std::string> taxYearCode;  // "H17": the records of a year's folder
    std::optional<YearFileKind> kind;        // a year's record, not a monthly pay record
};
std::optional<RecordOwner> ownerOfRecord(std::string_view systemPath);
// Whether a file of a folder of the data root (told by the folder's own name, "個人名") bears a
// name the program gives a record there, as ownerOfRecord tells them.
bool isRecordFileName(std::string_view folderName, std::string_view fileName);

// Whom the clerk knows a record by: "会社コード 1", and for a person's record
// "会社コード 1　個人コード 2", then the person's name when it is known.
std::string ownerHeading(const RecordOwner& owner, std::string_view personName = {});

// The name of the person of a key, as the person's record gives it; empty when it cannot be read.
using PersonName = std::function<std::string(std::int32_t personKey)>;

// The path without its final separator, as folder operations take it.
std::string withoutTrailingSeparator(std::string path);

}  // namespace nencho
