/*
 * Tests the scans that list stored company and person codes, and the list rows built from them. A
 * file counts only if the record paths would write it for a code in range: companies 1 to 999, and
 * a company's own persons 1 to 99, keyed as company times 100 plus person. Codes come back in
 * ascending order. The row builders skip a record that is too short to name anyone or that stores
 * another code. The fixture's TempDrives member is constructed before SetUp runs, so the data tree
 * is made on the scratch drives.
 */
#include "records/list_entries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/selection.h"
#include "common/paths.h"
#include "platform/file_system.h"
#include "records/person_fixture.h"

namespace nencho {
namespace {

class StoredCodesTest : public ::testing::Test {
  protected:
    void SetUp() override { ensureDataTree("H17"); }

    // Writes exactly the ten lines a heading read needs: the code, seven zeros for capital and
    // dates, an empty reading and the quoted name.
    void writeCompany(int code, const std::string& name) {
        std::vector<std::string> lines{std::to_string(code)};
        for (int line = 2; line <= 8; ++line) lines.push_back("0");
        lines.push_back(test::quoted(""));
        lines.push_back(test::quoted(name));
        test::writeLines(companyFilePath(code), lines);
    }
    // A single line holding 0 is too short to be read as any record.
    void writeStray(const std::string& systemPath) { test::writeBytes(systemPath, "0\r\n"); }

    test::TempDrives drives;
};

TEST_F(StoredCodesTest, TakeOnlyTheNamesTheRecordPathsWrite) {
    for (int code : {999, 5, 12, 1}) writeCompany(code, "社");
    // Names no probe of codes 1 to 999 would open.
    for (const char* stray : {"0.txt", "012.txt", "1000.txt", "7.tmp", "abc.txt", "8.txt.tmp",
                              "-3.txt", "+4.txt", ".txt"})
        writeStray(companyFolder() + stray);
    // A folder whose name looks like a code must not be counted as a stored company.
    std::filesystem::create_directory(drives.host(companyFolder() + "9.txt"));
    // The result is sorted, whatever the write order (999, 5, 12, 1).
    EXPECT_EQ(storedCompanyCodes(), (std::vector<std::int64_t>{1, 5, 12, 999}));
}

TEST_F(StoredCodesTest, PersonCodesAreTheCompanysOwnOneToNinetyNine) {
    for (int person : {1, 2, 4, 99}) test::writePerson(5, person, "人");
    test::writePerson(4, 99, "前の会社");    // key 499
    test::writePerson(6, 1, "次の会社");     // key 601, which code 101 of company 5 would name
    writeStray(personFolder() + "500.txt");  // code 0 of company 5
    // Only keys 501 to 599 belong to company 5. This shuts out the neighbouring keys 499 and 601
    // and the stray 500.
    EXPECT_EQ(storedPersonCodes(5), (std::vector<std::int64_t>{1, 2, 4, 99}));
    EXPECT_EQ(storedPersonCodes(7), std::vector<std::int64_t>{});
    EXPECT_EQ(storedPersonCodes(30'000'000), std::vector<std::int64_t>{});  // no 32-bit key
}

TEST_F(StoredCodesTest, AMissingFolderHoldsNoRecords) {
    std::filesystem::remove_all(drives.host(companyFolder()));
    std::filesystem::remove_all(drives.host(personFolder()));
    EXPECT_TRUE(storedCompanyCodes().empty());
    EXPECT_TRUE(storedPersonCodes(1).empty());
    EXPECT_TRUE(companyListRows().empty());
    EXPECT_TRUE(personListRows(1).empty());
}

TEST_F(StoredCodesTest, ListsShowTheRowsOfTheStoredCodes) {
    writeCompany(12, "十二社");
    writeCompany(3, "三社");
    writeStray(companyFilePath(7));  // too short to name a company: left out
    // Each row is the code, " : " and the name, in code order, and each code shows with one
    // leading zero: 3 as 03, 12 as 012. Code 7 has no row, since its file holds only one line.
    EXPECT_EQ(companyListRows(), (std::vector<std::string>{"03 : 三社", "012 : 十二社"}));

    test::writePerson(3, 1, "一郎");
    test::writePerson(3, 2, "二郎");
    test::writePerson(3, 3, "三郎", {{1, "8"}});  // stores another code: passed over
    test::writePerson(3, 5, "五郎");
    // Person rows also take a leading zero.
    EXPECT_EQ(personListRows(3), (std::vector<std::string>{"01 : 一郎", "02 : 二郎", "05 : 五郎"}));
}

}  // namespace
}  // namespace nencho
