/*
 * These tests check the ledger's three total rows, months, bonuses and grand, and the feed read
 * from a sheet. Each form function returns false and leaves the sheet exactly as it was when a sum
 * would pass the signed 32-bit range. sumsFit checks months, bonuses and the two together without
 * writing anything. Grand totals add the stored month and bonus total rows, not the rows
 * themselves, so the first test forms those rows first. December's number of dependants is
 * reported only when December holds at least one cell.
 */
#include "ledger/ledger_totals.h"

#include <gtest/gtest.h>

#include <limits>

#include "known_ledger.h"

namespace nencho {
namespace {

// These are the limits the overflow cases step one past in each direction.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(LedgerTotals, SumMonthsBonusesAndBothOfAKnownLedger) {
    LedgerSheet sheet = test::knownLedgerMonthsAndBonuses();
    ASSERT_TRUE(formMonthTotals(sheet));
    ASSERT_TRUE(formBonusTotals(sheet));
    ASSERT_TRUE(formGrandTotals(sheet));
    const int rows[] = {kMonthTotalRow, kBonusTotalRow, kGrandTotalRow};
    // kAmountColumns lists the four summed columns, and kKnownTotals holds the expected value for
    // each total row and column.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(sheet.cell(rows[r], kAmountColumns[c]), test::kKnownTotals[r][c])
                << rows[r] << "," << c + 1;
    // The number of dependants has no totals.
    for (int row : rows) EXPECT_EQ(sheet.cell(row, LedgerColumn::Dependants), 0);

    const LedgerFeed feed = feedOf(sheet);
    // The known sums add up: 3,066,000 + 900,000 = 3,966,000 for pay, and 60,780 + 36,000 = 96,780
    // for tax.
    EXPECT_EQ(feed.monthPay, 3066000);
    EXPECT_EQ(feed.monthTax, 60780);
    EXPECT_EQ(feed.bonusPay, 900000);
    EXPECT_EQ(feed.bonusTax, 36000);
    EXPECT_EQ(feed.grandPay, 3966000);
    EXPECT_EQ(feed.grandTax, 96780);
    EXPECT_EQ(feed.grandInsurance, 468078);
    EXPECT_EQ(feed.decemberDependants, 0);
}

// December's number of dependants is told once December holds anything, 0 too; an empty
// December tells none.
TEST(LedgerTotals, OnlyAComputedDecemberTellsTheNumberOfDependants) {
    struct Case {
        const char* what;
        std::vector<std::pair<LedgerColumn, std::int32_t>> december;
        std::optional<std::int32_t> told;
    };
    const Case cases[] = {
        {"empty", {}, std::nullopt},
        {"computed with なし", {{LedgerColumn::Pay, 250'000}, {LedgerColumn::Tax, 5'000}}, 0},
        {"computed with 2人", {{LedgerColumn::Pay, 250'000}, {LedgerColumn::Dependants, 2}}, 2},
        {"no pay, 1人", {{LedgerColumn::Dependants, 1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LedgerSheet sheet;
        // September holds a different count, 3, so a feed that read the wrong month would show up.
        sheet.setCell(9, LedgerColumn::Pay, 300'000);
        sheet.setCell(9, LedgerColumn::Dependants, 3);
        for (const auto& [column, value] : c.december) sheet.setCell(12, column, value);
        EXPECT_EQ(feedOf(sheet).decemberDependants, c.told);
    }
}

TEST(LedgerTotals, GrandTotalsAddTheStoredTotalsNotTheRows) {
    LedgerSheet sheet;
    sheet.setCell(1, LedgerColumn::Pay, 100);
    // The month total 7 plus the bonus total 5 gives 12, and row 1's 100 is never counted.
    sheet.setCell(kMonthTotalRow, LedgerColumn::Pay, 7);
    sheet.setCell(kBonusTotalRow, LedgerColumn::Pay, 5);
    ASSERT_TRUE(formGrandTotals(sheet));
    EXPECT_EQ(sheet.cell(kGrandTotalRow, LedgerColumn::Pay), 12);
}

// A sum beyond the signed 32-bit range is refused and the sheet stays as it was.
TEST(LedgerTotals, RefuseSumsBeyondThirtyTwoBits) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int, LedgerColumn, std::int32_t>> cells;
        bool (*form)(LedgerSheet&);
    };
    // Each case steps just outside the range: kMax+1, kMin-1, two bonus insurance values of kMax,
    // and month plus bonus totals of kMax+1.
    const Case cases[] = {
        {"month pay", {{1, LedgerColumn::Pay, kMax}, {2, LedgerColumn::Pay, 1}}, formMonthTotals},
        {"month tax below the range",
         {{3, LedgerColumn::Tax, kMin}, {4, LedgerColumn::Tax, -1}},
         formMonthTotals},
        {"bonus insurance",
         {{14, LedgerColumn::SocialInsurance, kMax}, {16, LedgerColumn::SocialInsurance, kMax}},
         formBonusTotals},
        {"grand after insurance",
         {{kMonthTotalRow, LedgerColumn::AfterInsurance, kMax},
          {kBonusTotalRow, LedgerColumn::AfterInsurance, 1}},
         formGrandTotals},
    };
    for (const Case& c : cases) {
        LedgerSheet sheet;
        for (const auto& [row, column, value] : c.cells) sheet.setCell(row, column, value);
        const LedgerSheet before = sheet;
        EXPECT_FALSE(c.form(sheet)) << c.what;
        // A refused sum must write no cell, not even the totals that still fit.
        EXPECT_EQ(sheet, before) << c.what;
        // The grand case holds values only in the total rows, so sumsFit is checked only for the
        // month and bonus cases.
        if (c.form != formGrandTotals) {
            EXPECT_FALSE(sumsFit(sheet)) << c.what;
        }
    }
    // Exactly the largest value is still a sum.
    LedgerSheet sheet;
    // (kMax-1)+1 reaches the maximum exactly and is still accepted.
    sheet.setCell(1, LedgerColumn::Pay, kMax - 1);
    sheet.setCell(12, LedgerColumn::Pay, 1);
    EXPECT_TRUE(formMonthTotals(sheet));
    EXPECT_EQ(sheet.cell(kMonthTotalRow, LedgerColumn::Pay), kMax);
}

TEST(LedgerTotals, SumsFitLooksAtMonthsBonusesAndBothTogether) {
    LedgerSheet sheet;
    // 2,000,000,000 in a month and 2,000,000,000 in a bonus each fit alone, but together make
    // 4,000,000,000. With the bonus lowered to 100,000,000 the sum is 2,100,000,000, which fits.
    sheet.setCell(1, LedgerColumn::Pay, 2000000000);
    sheet.setCell(14, LedgerColumn::Pay, 2000000000);
    EXPECT_FALSE(sumsFit(sheet));  // each part fits, both together do not
    sheet.setCell(14, LedgerColumn::Pay, 100000000);
    EXPECT_TRUE(sumsFit(sheet));
}

}  // namespace
}  // namespace nencho
