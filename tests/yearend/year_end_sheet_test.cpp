/*
 * Checks how a year-end sheet finds its owner, its annual tax caption and its amounts: sheetOwner
 * turns company and person codes into one 32-bit person key, and loadSheetRecords reads that
 * person's files, which sheetInput turns into an AdjustmentInput. The fixture builds the H17 data
 * tree on temporary drives before each test. The ledger saved under ledgerFilePath("H17", {1, 2})
 * is the one the fixture's owner loads.
 */
#include "yearend/year_end_sheet.h"

#include <gtest/gtest.h>

#include "ledger/ledger_file.h"
#include "platform/file_system.h"
#include "support/temp_drives.h"

namespace nencho {
namespace {

TEST(SheetOwner, NamesOnlyACompanysOwnPersonWithCodesAsTyped) {
    struct Case {
        const char* company;
        const char* person;
        // The key is company times 100 plus person, so "32767"/"99" gives 3'276'799. A company of
        // "21474837" would give 2'147'483'701, which is past INT32_MAX, so it gets no owner.
        std::optional<std::int32_t> key;
    };
    const Case cases[] = {
        {"1", "2", 102},
        {"327", "68", 32'768},  // the key is formed in 32 bits
        {"32767", "99", 3'276'799},
        {"", "2", std::nullopt},
        {"1", "", std::nullopt},
        {"1", "乙", std::nullopt},
        {"32768", "1", 3'276'801},
        {"1,2", "1", std::nullopt},
        {"21474837", "1", std::nullopt},  // the key would leave 32 bits
        {"1", "0", std::nullopt},         // no person of the company's own
        {"1", "100", std::nullopt},       // would be person 0 of company 2
    };
    for (const Case& c : cases) {
        const auto owner = sheetOwner("H17", c.company, c.person);
        // A missing owner maps to nullopt so it can be compared against the expected key in one
        // check.
        EXPECT_EQ(owner ? std::optional(owner->personKey) : std::nullopt, c.key)
            << c.company << "/" << c.person;
    }
}

TEST(AnnualTaxCaption, FollowsTheWorkingYear) {
    EXPECT_EQ(annualTaxCaption("H13"), "平成１３年分年税額");
    EXPECT_EQ(annualTaxCaption("H14"), "平成１４年分年税額");
    EXPECT_EQ(annualTaxCaption("H17"), "平成１７年分年税額");
    EXPECT_FALSE(annualTaxCaption("").has_value());
    // An empty year and a year past those listed give no caption, not an empty one.
    EXPECT_FALSE(annualTaxCaption("H18").has_value());
}

class SheetLoadTest : public ::testing::Test {
  protected:
    // Members are built before SetUp runs, so the temporary drives exist when the data tree is
    // created.
    void SetUp() override { ensureDataTree("H17"); }
    test::TempDrives drives;
    // Company 1 and person 2 give key 102, which the first case shows is valid, so the dereference
    // holds.
    const SheetOwner owner = *sheetOwner("H17", "1", "2");
};

TEST_F(SheetLoadTest, APersonWithoutRecordsReadsAsEmpty) {
    const SheetLoad load = loadSheetRecords(owner);
    EXPECT_TRUE(load.damaged.empty());
    const AdjustmentInput input = sheetInput(load.records);
    EXPECT_EQ(input.payInAll, 0);
    EXPECT_EQ(input.taxWithheld, 0);
    EXPECT_EQ(input.deductions.dependantsDeduction, 0);
    EXPECT_EQ(load.records.person.name, "");
}

TEST_F(SheetLoadTest, TheLedgerTotalsAreTheSheetsPayAndTax) {
    LedgerRecord ledger;
    // The grand total row is set apart from the month and bonus rows; payInAll and taxWithheld
    // come from it, not from summing those rows.
    ledger.sheet.setCell(kMonthTotalRow, LedgerColumn::Pay, 4'200'000);
    ledger.sheet.setCell(kBonusTotalRow, LedgerColumn::Pay, 800'000);
    ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Pay, 5'000'000);
    ledger.sheet.setCell(kMonthTotalRow, LedgerColumn::Tax, 146'000);
    ledger.sheet.setCell(kBonusTotalRow, LedgerColumn::Tax, 4'000);
    ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::Tax, 150'000);
    ledger.sheet.setCell(kGrandTotalRow, LedgerColumn::SocialInsurance, 600'000);
    ledgerFileWriter(ledger).save(*ledgerFilePath("H17", {1, 2}));

    const AdjustmentInput input = sheetInput(loadSheetRecords(owner).records);
    EXPECT_EQ(input.monthPay, 4'200'000);
    EXPECT_EQ(input.bonusPay, 800'000);
    EXPECT_EQ(input.payInAll, 5'000'000);
    EXPECT_EQ(input.monthTax, 146'000);
    EXPECT_EQ(input.bonusTax, 4'000);
    EXPECT_EQ(input.taxWithheld, 150'000);
    EXPECT_EQ(input.socialInsuranceFromPay, 600'000);
}

TEST_F(SheetLoadTest, ADamagedLedgerReadsAsEmptyAndIsNamed) {
    // These lines do not form a readable ledger, so the load lists it as damaged and its amounts
    // fall back to zero.
    test::writeLines(*ledgerFilePath("H17", {1, 2}), {"100", "abc"});
    const SheetLoad load = loadSheetRecords(owner);
    ASSERT_EQ(load.damaged.size(), 1u);
    EXPECT_NE(load.damaged[0].find("源泉徴収簿"), std::string::npos);
    EXPECT_EQ(sheetInput(load.records).monthPay, 0);
}

TEST_F(SheetLoadTest, DamagedRecordsTheSheetTakesNoAmountFromAreNotReported) {
    // This name file belongs to key 102 and is malformed, yet it is not reported as damaged.
    test::writeLines("c:\\年末調整\\個人名\\102.txt", {"2", "\"ヨミ\""});
    test::writeLines("c:\\年末調整\\H17年末調整\\1024.txt", {"\"一行\""});
    EXPECT_TRUE(loadSheetRecords(owner).damaged.empty());
}

}  // namespace
}  // namespace nencho
