/*
 * Tests reading and writing the company record file. A full record written by companyFileWriter
 * must load back equal through loadCompanyFile. Absent, truncated or mistyped files must throw
 * RecordError of the matching kind, and a Heading load reads only the leading lines. The file also
 * covers the older corporate-tax layout read by loadLegacyCompanyFile, the parsing of the
 * registration code box, and the text of the capital box. Each file test creates a
 * test::TempDrives before it touches any path.
 */
#include "records/company_file.h"

#include <gtest/gtest.h>

#include "common/paths.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "support/temp_drives.h"

namespace nencho {
namespace {

using test::writeLines;

// Builds a record that tests the round trip. It has a negative capital, a name with leading and
// trailing spaces and a comma, and an empty representative address. The round-trip equality check
// depends on each of these surviving the save and load.
CompanyRecord sampleRecord() {
    CompanyRecord record;
    record.code = 12;
    record.capital = -3000000;
    record.businessYearStart = {14, 4, 16};
    record.businessYearEnd = {15, 3, 31};
    record.settlement = {15, 5, 30};
    record.reading = "ヤマダショウジ";
    record.name = " 山田商事, 本店 ";
    record.taxPlace = "東京都千代田区神田1-2-3";
    record.representativeReading = "ヤマダタロウ";
    record.representativeName = "山田太郎";
    record.representativeAddress = "";
    record.businessType = "小売業";
    record.taxOffice = "神田";
    record.phone = "03-1234-5678";
    return record;
}

TEST(CompanyFile, ReadsBackWhatItStoresWithSpacesCommasAndSign) {
    test::TempDrives drives;
    // save writes into the company folder, so the data tree is created before the write.
    ensureDataTree("H17");
    const CompanyRecord record = sampleRecord();
    companyFileWriter(record).save(companyFilePath(record.code));
    // The load takes only the code and finds the same file that companyFilePath(record.code) named
    // for the save.
    EXPECT_EQ(loadCompanyFile(12), record);
    // 32 is also the line count of the full stored record used by the screen tests: 20 leading
    // fields plus twelve further quoted texts.
    EXPECT_EQ(companyFileWriter(record).fieldCount(), 32u);
}

TEST(CompanyFile, LoadFailsOnMissingShortOrMistypedFiles) {
    test::TempDrives drives;
    // Eight numbers (code, capital and the two three-part dates), then nine quoted texts and two
    // more numbers: 19 lines in all.
    std::vector<std::string> lines{"4", "0", "13", "1", "1", "13", "12", "31"};
    for (int i = 0; i < 9; ++i) lines.push_back("\"t\"");
    lines.insert(lines.end(), {"0", "0"});  // ends before line 20
    writeLines(companyFilePath(4), lines);
    // The copy gets a twentieth line, so its load passes the length check. Its second line, the
    // numeric capital, holds quoted text instead, so it fails on type rather than on length.
    std::vector<std::string> mistyped = lines;
    mistyped.push_back("0");
    mistyped[1] = "\"百万\"";
    writeLines(companyFilePath(5), mistyped);

    // No file is written for code 3.
    const std::pair<std::int64_t, FileErrorKind> cases[] = {
        {3, FileErrorKind::FileNotFound},
        {4, FileErrorKind::InputPastEnd},
        {5, FileErrorKind::TypeMismatch},
    };
    // Each load must throw. A load that returns is reported as a failure naming the code.
    for (const auto& [code, kind] : cases) {
        try {
            loadCompanyFile(code);
            ADD_FAILURE() << "company " << code << " loaded";
        } catch (const RecordError& error) {
            EXPECT_EQ(error.kind(), kind) << code;
        }
    }
}

// The heading the lists and the main menu read needs lines 1 to 10 only.
TEST(CompanyFile, TheHeadingIsReadFromARecordThatEndsAfterTheName) {
    // Ten lines are enough for a Heading load, but a full load of the same file throws. Nine
    // lines, which end before the name, fail even the Heading load.
    test::TempDrives drives;
    writeLines(companyFilePath(6),
               {"6", "0", "13", "1", "1", "13", "12", "31", "\"カイシャ\"", "\"六社\""});
    const CompanyRecord heading = loadCompanyFile(6, CompanyFields::Heading);
    EXPECT_EQ(heading.code, 6);
    EXPECT_EQ(heading.name, "六社");
    // Fields past the heading stay empty in the returned record.
    EXPECT_EQ(heading.taxPlace, "");
    EXPECT_THROW(loadCompanyFile(6), RecordError);
    writeLines(companyFilePath(7), {"7", "0", "13", "1", "1", "13", "12", "31", "\"カイシャ\""});
    EXPECT_THROW(loadCompanyFile(7, CompanyFields::Heading), RecordError);
}

// The legacy layout has 19 lines, with no representative name and with the settlement date last.
// Its fields therefore sit at other positions than in the company record.
TEST(LegacyCompanyLayout, ReadsNineteenLinesWithoutRepresentativeName) {
    test::TempDrives drives;
    writeLines(corporateTaxCompanyFilePath(7),
               {"21", "10000000", "14", "4", "1", "15", "3", "31", "\"カブシキガイシャアオバ\"",
                "\"株式会社青葉\"", "\"仙台市青葉区1-1\"", "\"アオバイチロウ\"",
                "\"仙台市泉区2-2\"", "\"製造業\"", "\"仙台北\"", "022 123 4567", "15", "5", "31"});
    const LegacyCompanyLayout values = loadLegacyCompanyFile(7);
    EXPECT_EQ(values.code, 21);
    EXPECT_EQ(values.capital, 10000000);
    EXPECT_EQ(values.businessYearStart, (CompanyDate{14, 4, 1}));
    EXPECT_EQ(values.businessYearEnd, (CompanyDate{15, 3, 31}));
    EXPECT_EQ(values.settlement, (CompanyDate{15, 5, 31}));
    EXPECT_EQ(values.representativeReading, "アオバイチロウ");
    EXPECT_EQ(values.representativeAddress, "仙台市泉区2-2");
    EXPECT_EQ(values.taxOffice, "仙台北");
    EXPECT_EQ(values.phone, "022 123 4567");  // an unquoted field is taken as it stands
}

// An empty box is no code: registration never stores one the clerk did not type.
TEST(CompanyCode, WhatIsNoCodeOfTheListsIsRefusedAnEmptyBoxToo) {
    // Only whole numbers from 1 to 999 are codes. Leading zeros and surrounding ASCII spaces are
    // accepted. A full-width space, words, fractions, separators, signs and a digit string too
    // long for 32 bits all give no code.
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"　", std::nullopt},
        {"abc", std::nullopt},
        {"7a", std::nullopt},
        {"12番", std::nullopt},
        {"007", 7},
        {" 12 ", 12},
        {"5.5", std::nullopt},
        {"999", 999},
        {"1", 1},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"1000", std::nullopt},
        {"1,000", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [box, code] : cases) EXPECT_EQ(registrationCode(box), code) << box;
}

TEST(CompanyCapital, ShowsTwoSpacesBeforeTheAmount) {
    // The text is two spaces, then the amount with comma grouping. Zero shows no digits at all,
    // only the two spaces.
    EXPECT_EQ(capitalBoxText(10000000), "  10,000,000");
    EXPECT_EQ(capitalBoxText(0), "  ");
}

}  // namespace
}  // namespace nencho
