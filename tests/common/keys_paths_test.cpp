/*
 * These tests check how a company code and a person code combine into one record key, and how that
 * key names the program's files: the person file, the year files with a kind digit after the key,
 * the monthly pay records, and the company files. They also check the reverse direction. Typed
 * codes, read as code boxes, give a key or none, and a record path is read back to the person or
 * company who owns it. Any key or file number that would pass the signed 32-bit range gives no
 * value. The last tests cover code list rows, data folder names and year captions.
 */
#include <gtest/gtest.h>

#include "common/code_list.h"
#include "common/keys.h"
#include "common/paths.h"
#include "common/working_year.h"

namespace nencho {
namespace {

TEST(RecordNames, CompanyOnePersonTwo) {
    // The key is company times 100 plus person: 1*100+2 = 102. personKey returns an optional, so
    // later calls dereference it.
    const auto key = personKey(1, 2);
    ASSERT_EQ(key, 102);
    EXPECT_EQ(personFilePath(*key), "c:\\年末調整\\個人名\\102.txt");
    // The Ledger kind appends 0 to the key (102 gives 1020) and AdjustmentResult appends 3 (1023),
    // inside the folder for year H17.
    EXPECT_EQ(yearFilePath("H17", *key, YearFileKind::Ledger),
              "c:\\年末調整\\H17年末調整\\1020.txt");
    EXPECT_EQ(yearFilePath("H17", *key, YearFileKind::AdjustmentResult),
              "c:\\年末調整\\H17年末調整\\1023.txt");
    // The month is appended as four digits: key 102 and month 3 give 102*10000+3 = 1020003.
    EXPECT_EQ(monthlyPayRecordPath("H17", *key, 3), "c:\\年末調整\\H17年末調整\\1020003.txt");
    EXPECT_EQ(companyFilePath(1), "c:\\年末調整\\年調法人名\\1.txt");
    EXPECT_EQ(corporateTaxCompanyFilePath(7), "c:\\法人税\\法人名\\7.txt");
}

TEST(RecordNames, KeysBeyondSixteenBitsWork) {
    // 327*100+68 = 32768 is one past the largest signed 16-bit value, and the key is still
    // produced.
    const auto key = personKey(327, 68);
    ASSERT_EQ(key, 32768);
    EXPECT_EQ(yearFilePath("H17", *key, YearFileKind::Notes),
              "c:\\年末調整\\H17年末調整\\327684.txt");
    // 99999*10000+12 = 999,990,012 still fits below 2,147,483,647.
    EXPECT_EQ(monthlyPayRecordPath("H17", *personKey(999, 99), 12),
              "c:\\年末調整\\H17年末調整\\999990012.txt");
}

TEST(RecordNames, KeysOutsideThirtyTwoBitsHaveNoName) {
    // 30,000,000*100 = 3,000,000,000 is past the signed 32-bit maximum, so there is no key.
    EXPECT_FALSE(personKey(30'000'000, 0));
    // The key 99,999,999 exists, but adding four month digits would pass the 32-bit range.
    EXPECT_FALSE(monthlyPayRecordNumber(*personKey(999'999, 99), 1));
    // Appending a kind digit to 300,000,000 would give 3,000,000,000, which is too large.
    EXPECT_FALSE(yearFileNumber(300'000'000, YearFileKind::Ledger));
}

// Read as every code box is: a code beyond 16 bits is a code, one that is no number as typed or
// whose key leaves 32 bits gives none.
TEST(RecordNames, TypedCodesReadAsCodeBoxesGiveTheirKey) {
    struct Case {
        const char* company;
        const char* person;
        CodeRange range;
        std::optional<std::int32_t> key;
    };
    // Under Any, person 100 gives 1*100+100 = 200, the same key as company 2 person 0. Under Own,
    // 100 and 0 are refused while 99 gives 199. Blank, comma and decimal texts give no key, and
    // 21474837*100 = 2,147,483,700 leaves the range.
    const Case cases[] = {
        {"1", "2", CodeRange::Any, 102},
        {" 327 ", "68", CodeRange::Own, 32'768},
        {"1", "100", CodeRange::Any, 200},
        {"1", "100", CodeRange::Own, std::nullopt},
        {"1", "0", CodeRange::Own, std::nullopt},
        {"1", "99", CodeRange::Own, 199},
        {"", "2", CodeRange::Any, std::nullopt},
        {"1", "x", CodeRange::Any, std::nullopt},
        {"32767", "1", CodeRange::Any, 3'276'701},
        {"32768", "1", CodeRange::Any, 3'276'801},
        {"1,2", "1", CodeRange::Any, std::nullopt},
        {"1", "7.5", CodeRange::Any, std::nullopt},
        {"21474837", "0", CodeRange::Any, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typedPersonKey(c.company, c.person, c.range), c.key)
            << c.company << "/" << c.person;
        // typedCodes must agree with typedPersonKey on whether a key exists at all.
        const auto codes = typedCodes(c.company, c.person, c.range);
        ASSERT_EQ(codes.has_value(), c.key.has_value()) << c.company << "/" << c.person;
        if (codes) {
            EXPECT_EQ(codes->key, *c.key);
            // Rebuilding the key from the two returned codes (327*100+68 for " 327 "/"68") keeps
            // the codes and the key consistent.
            EXPECT_EQ(codes->companyCode * 100 + codes->personCode, *c.key);
        }
    }
}

// Every code box reads its code as typed: the number, or what the clerk is told of the box.
TEST(CodeBoxes, ACodeIsReadAsTypedOrRefusedByItsBox) {
    struct Case {
        const char* typed;
        std::optional<std::int32_t> code;
        const char* refusal;
    };
    const Case cases[] = {
        {"7", 7, ""},
        {" ０７\u3000", 7, ""},
        {"1.5", std::nullopt, "個人コードには数字を入力してください"},
        {"13.5", std::nullopt, "個人コードには数字を入力してください"},
        {"2番", std::nullopt, "個人コードには数字を入力してください"},
        {"1,2", std::nullopt, "個人コードには数字を入力してください"},
        {"", std::nullopt, "個人コードを入力してください"},
        {"\u3000 ", std::nullopt, "個人コードを入力してください"},
        {"99999999999", std::nullopt, "個人コードが大きすぎます"},
    };
    for (const Case& c : cases) {
        const CodeBoxReading reading = readCodeBox(c.typed, kPersonCodeName);
        EXPECT_EQ(reading.code, c.code) << c.typed;
        EXPECT_EQ(reading.refusal, c.refusal) << c.typed;
        // takeCode returns a readable code. For an empty box it returns the default it was given
        // (-1 here), and for anything else it throws TypedValueRefused.
        if (c.code) {
            EXPECT_EQ(takeCode(c.typed, kPersonCodeName), *c.code);
        } else if (reading.kind == TypedNumber::Kind::Empty) {
            EXPECT_EQ(takeCode(c.typed, kPersonCodeName, -1), -1);
        } else {
            EXPECT_THROW(takeCode(c.typed, kPersonCodeName), TypedValueRefused) << c.typed;
        }
    }
}

TEST(RecordNames, YearFolderWithAndWithoutYear) {
    EXPECT_EQ(yearFolder("H13"), "c:\\年末調整\\H13年末調整\\");
    // With no year text, the folder is the bare 年末調整 folder under the root.
    EXPECT_EQ(yearFolder(""), "c:\\年末調整\\年末調整\\");
}

// Whose record a path names, read back from the names the record paths are made with; any other
// file, or a key whose codes it does not tell, names no one.
TEST(RecordNames, TheOwnerOfARecordIsReadBackFromItsName) {
    const struct {
        std::string path;
        std::optional<std::pair<int, int>> owner;  // company, person (0: a company record)
    } cases[] = {
        {personFilePath(102), std::pair{1, 2}},
        {*yearFilePath("H17", 102, YearFileKind::Ledger), std::pair{1, 2}},
        {*yearFilePath("H13", 32'768, YearFileKind::SpouseHousing), std::pair{327, 68}},
        {*monthlyPayRecordPath("H17", 102, 1), std::pair{1, 2}},
        {*monthlyPayRecordPath("H17", 99'999, 12), std::pair{999, 99}},
        {companyFilePath(7), std::pair{7, 0}},
        {companyFilePath(0), std::nullopt},
        {personFilePath(200), std::nullopt},  // person code 100 of company 1, or 0 of company 2
        {*yearFilePath("H17", 102, YearFileKind::Ledger) + ".tmp-a1b2c3", std::nullopt},
        {"c:\\年末調整\\H17年末調整\\01020.txt", std::nullopt},
        {"c:\\年末調整\\H17年末調整\\x\\1020.txt", std::nullopt},
        {"c:\\年末調整\\link\\1020.txt", std::nullopt},
        {"c:\\年末調整\\1020.txt", std::nullopt},
        {corporateTaxCompanyFilePath(7), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A temp-file suffix, a leading zero, an extra or unknown folder, company 0, a corporate
        // tax path, or an ambiguous key such as 200 all give no owner.
        const auto owner = ownerOfRecord(c.path);
        ASSERT_EQ(owner.has_value(), c.owner.has_value());
        if (!owner) continue;
        EXPECT_EQ(owner->companyCode, c.owner->first);
        // A company record has no person, and the expected pair writes that as 0.
        EXPECT_EQ(owner->person ? owner->person->personCode : 0, c.owner->second);
    }
}

TEST(RecordNames, TheFoldersTheProgramMakesInTheDataRootAreKnownByName) {
    for (const char* name : {"年調法人名", "個人名", "源泉簿", "H17年末調整", "H13年末調整"})
        EXPECT_TRUE(isDataFolderName(name)) << name;
    // A year folder needs H followed by two digits and nothing after 年末調整, so H1, HH7 and H17年末調整x
    // are rejected.
    for (const char* name : {"link", "年末調整", "H1年末調整", "HH7年末調整", "H17年末調整x", ""})
        EXPECT_FALSE(isDataFolderName(name)) << name;
}

TEST(CodeLists, RowsAndCodesTakenBack) {
    // Codes below 100 are padded to two digits. codeFromListItem reads the leading number back,
    // and an empty item gives 0.
    EXPECT_EQ(codeListItem(5, "山田"), "05 : 山田");
    EXPECT_EQ(codeListItem(123, "佐藤"), "123 : 佐藤");
    EXPECT_EQ(codeFromListItem("05 : 山田"), 5);
    EXPECT_EQ(codeFromListItem("123 : 佐藤"), 123);
    EXPECT_EQ(codeFromListItem("00 : x"), 0);
    EXPECT_EQ(codeFromListItem(""), 0);
    // The spare field range is inclusive at both ends: 2 to 4 gives three names.
    EXPECT_EQ(spareFields(2, 4), (std::vector<std::string>{"予備2", "予備3", "予備4"}));
}

TEST(WorkingYears, CaptionsUseTheLastTwoCharacters) {
    // The year number in the caption is the last two characters of the year text, so H17 gives 17.
    EXPECT_EQ(mainWindowCaption("H17"), "平成 17 年分の給与計算システム");
    EXPECT_EQ(yearLabel("H13"), "平成 13 年分");
}

}  // namespace
}  // namespace nencho
