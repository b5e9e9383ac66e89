/*
 * Tests computeDependantsDeduction, countResetDeduction and the condition helpers. Each test
 * builds a DependantsInput field by field and checks the R1 to R17 amounts, the kind counts, the
 * row totals and the count-check flag of the result. Most expected numbers come from per-head
 * amounts: R16 takes 380,000 for the person plus 380,000 for each of dependantsInAll, and the row
 * amounts multiply their counts by a per-row figure. choosePersonCondition edits a
 * PersonConditionAmounts in place, while spouseConditionAmounts returns a fresh set, so both run
 * before the computation. The last test expects a Failure once a count, an amount or R17 leaves
 * int32 range.
 */
#include "yearend/dependants_deduction.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/failure.h"

namespace nencho {
namespace {

// Upper bound of int32, used to push the row totals past their range.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Turns a ConditionRow into the index used by the matrix arrays, so tests set rows by name and not
// by position.
constexpr std::size_t row(ConditionRow r) {
    return static_cast<std::size_t>(r);
}

DependantsDeduction computed(const DependantsInput& input) {
    return computeDependantsDeduction(input);
}

TEST(DependantsDeduction, NothingEnteredGivesThePersonsBasicDeduction) {
    // An empty input: no conditions and a dependantsInAll of zero, so only R16 (1 × 380,000) and
    // R17 (the same sum) are non-zero.
    const DependantsDeduction result = computed({});
    for (int n = 1; n <= 17; ++n) {
        EXPECT_EQ(result.amounts.r(n), n >= 16 ? 380'000 : 0) << "R" << n;
    }
    EXPECT_EQ(result.counts, KindCounts{});
    EXPECT_EQ(result.grandTotal, 0);
    EXPECT_FALSE(result.countExceeded);
}

TEST(DependantsDeduction, EachCountedConditionHasItsAmount) {
    DependantsInput input;
    // Indexed by ConditionRow; row 3 holds 4 and row 4 holds 5, which is why C4 reads 5 and C5
    // reads 4 below.
    input.matrix.dependantCounts = {1, 2, 3, 4, 5, 6};
    input.dependantsInAll = 20;
    const DependantsDeduction result = computed(input);

    // C4 counts the 特定扶養家族 row and C5 the 老人扶養 row.
    EXPECT_EQ(result.counts, (KindCounts{{1, 2, 3, 5, 4, 6, 20, 0}}));
    // Worked from the counts: R10 = 1 × 270,000, R11 = 2 × 400,000, R12 = 3 × 750,000, R13 = 5 ×
    // 250,000, R14 = 4 × 100,000, R15 = 6 × 200,000, R16 = (20 + 1) × 380,000, and R17 is their
    // sum, 14,150,000.
    const std::pair<int, std::int32_t> amounts[] = {
        {10, 270'000}, {11, 800'000},   {12, 2'250'000}, {13, 1'250'000},
        {14, 400'000}, {15, 1'200'000}, {16, 7'980'000}, {17, 14'150'000},
    };
    // amounts.r(n) is 1-based, so R10 to R17 are checked by their sheet numbers.
    for (const auto& [n, amount] : amounts) EXPECT_EQ(result.amounts.r(n), amount) << "R" << n;
    EXPECT_EQ(result.rowTotals, input.matrix.dependantCounts);
    EXPECT_EQ(result.dependantCounts, input.matrix.dependantCounts);
    // grandTotal sums the six typed counts, 1 + 2 + 3 + 4 + 5 + 6 = 21, and does not add
    // dependantsInAll.
    EXPECT_EQ(result.grandTotal, 21);
}

TEST(DependantsDeduction, ASpecificDependantAnElderlySpouseAndANegativeCount) {
    struct Case {
        const char* what;
        DependantsInput input;
        std::int32_t r17;
    };
    // One specific dependant among two: R13 = 250,000 and R16 = 3 × 380,000 = 1,140,000, so R17 =
    // 1,390,000.
    DependantsInput specific;
    specific.dependantsInAll = 2;
    specific.matrix.dependantCounts[row(ConditionRow::SpecificDependant)] = 1;

    // R9 = 100,000 from the choice, R14 = 100,000 from the row mark and R16 = 2 × 380,000 make R17
    // = 960,000.
    DependantsInput elderlySpouse;  // the spouse's 老人 marker chooses 老人 and marks row 4
    elderlySpouse.dependantsInAll = 1;
    elderlySpouse.spouse = spouseConditionAmounts(SpouseCondition::Elderly);
    elderlySpouse.matrix.spouseMarked[row(ConditionRow::ElderlyDependant)] = true;

    // A negative count drives R16 to (−1 + 1) × 380,000 = 0, so R17 is zero with nothing else
    // entered.
    DependantsInput negativeCount;
    negativeCount.dependantsInAll = -1;

    const Case cases[] = {
        {"one specific dependant", specific, 1'390'000},
        {"elderly spouse", elderlySpouse, 960'000},
        {"count of -1", negativeCount, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(computed(c.input).amounts.r(17), c.r17) << c.what;

    const DependantsDeduction specificDeduction = computed(specific);
    EXPECT_EQ(specificDeduction.counts.c(4), 1);
    EXPECT_EQ(specificDeduction.amounts.r(13), 250'000);
    EXPECT_EQ(specificDeduction.amounts.r(16), 1'140'000);
    const DependantsDeduction elderly = computed(elderlySpouse);
    EXPECT_EQ(elderly.amounts.r(9), 100'000);
    EXPECT_EQ(elderly.counts.c(5), 1);
    EXPECT_EQ(elderly.amounts.r(14), 100'000);
    EXPECT_EQ(elderly.amounts.r(16), 760'000);
    EXPECT_EQ(elderly.counts.c(8), 0);  // the spouse flag is only used by the count check
}

TEST(DependantsDeduction, ConditionChoicesSetTheirAmounts) {
    struct PersonCase {
        PersonCondition condition;
        PersonConditionAmounts amounts;
    };
    // R1 and R4 start loaded from an older record: a choice clears R1 and keeps R4.
    const PersonCase personCases[] = {
        {PersonCondition::DisabledWidowOrStudent, {0, 270'000, 0, 7, 0}},
        {PersonCondition::SpeciallyDisabled, {0, 0, 400'000, 7, 0}},
        {PersonCondition::SpecialWidow, {0, 0, 0, 7, 350'000}},
        {PersonCondition::Elderly, {0, 0, 0, 7, 0}},
    };
    for (const PersonCase& c : personCases) {
        // Every field starts non-zero, so the expected values show what each choice zeroes, sets
        // and leaves alone.
        PersonConditionAmounts amounts{500'000, 270'000, 400'000, 7, 350'000};
        choosePersonCondition(c.condition, amounts);
        EXPECT_EQ(amounts, c.amounts) << static_cast<int>(c.condition);
    }
    // Each spouse choice fills exactly one of its four amounts (R6 to R9) and leaves the other
    // three zero.
    const std::pair<SpouseCondition, SpouseConditionAmounts> spouseCases[] = {
        {SpouseCondition::DisabledOrStudent, {270'000, 0, 0, 0}},
        {SpouseCondition::SpeciallyDisabled, {0, 400'000, 0, 0}},
        {SpouseCondition::CohabitingSpeciallyDisabled, {0, 0, 750'000, 0}},
        {SpouseCondition::Elderly, {0, 0, 0, 100'000}},
    };
    for (const auto& [condition, amounts] : spouseCases) {
        EXPECT_EQ(spouseConditionAmounts(condition), amounts) << static_cast<int>(condition);
    }
}

// R17 = 500,000 from R1 plus the person's 380,000; the 123 in R4 is carried into the result but
// not added.
TEST(DependantsDeduction, LoadedElderlyAmountIsAddedAndTheReservedOneIsKeptOnly) {
    DependantsInput input;
    input.person.elderly = 500'000;
    input.person.reserved = 123;
    const DependantsDeduction result = computed(input);
    EXPECT_EQ(result.amounts.r(1), 500'000);
    EXPECT_EQ(result.amounts.r(4), 123);
    EXPECT_EQ(result.amounts.r(17), 880'000);
}

// The sheet as the user enters it, and as loading the stored record shows it again: the load
// marks the person's own disability in the grid and restores the spouse's condition both as the
// choice and as a mark with its restore flag.
struct ReloadCase {
    const char* what;
    DependantsInput entered;
    DependantsInput reloaded;
    std::int32_t r17;
};

// Each case pairs a sheet with the same sheet after a load adds its marks; r17 is the total both
// must give.
std::vector<ReloadCase> reloadCases() {
    std::vector<ReloadCase> cases;
    const auto disabledRow = row(ConditionRow::DisabledOrStudent);
    const auto elderlyRow = row(ConditionRow::ElderlyDependant);
    {
        // R2 = 270,000 plus R16 = 380,000; the load's own mark in the disabled row must not add a
        // second 270,000.
        ReloadCase c{"disabled person", {}, {}, 650'000};
        choosePersonCondition(PersonCondition::DisabledWidowOrStudent, c.entered.person);
        c.reloaded = c.entered;
        c.reloaded.matrix.personMarked[disabledRow] = true;
        cases.push_back(c);
    }
    {
        ReloadCase c{"specially disabled person", {}, {}, 780'000};
        choosePersonCondition(PersonCondition::SpeciallyDisabled, c.entered.person);
        c.entered.matrix.personMarked[row(ConditionRow::SpeciallyDisabled)] = true;
        c.reloaded = c.entered;
        cases.push_back(c);
    }
    {
        // spouseRestored flags the mark as restored by the load, so the reloaded sheet must keep
        // the entered R14 and counts.
        ReloadCase c{"elderly spouse", {}, {}, 960'000};
        c.entered.dependantsInAll = 1;
        c.entered.spouse = spouseConditionAmounts(SpouseCondition::Elderly);
        c.entered.matrix.spouseMarked[elderlyRow] = true;
        c.reloaded = c.entered;
        c.reloaded.matrix.spouseRestored[elderlyRow] = true;
        cases.push_back(c);
    }
    {
        // The user took the row mark off before storing, but the load puts it back with its
        // restore flag; the total must not move.
        ReloadCase c{"elderly spouse with the grid mark taken off", {}, {}, 960'000};
        c.entered.dependantsInAll = 1;
        c.entered.spouse = spouseConditionAmounts(SpouseCondition::Elderly);
        c.reloaded = c.entered;
        c.reloaded.matrix.spouseMarked[elderlyRow] = true;
        c.reloaded.matrix.spouseRestored[elderlyRow] = true;
        cases.push_back(c);
    }
    {
        // R6 = 270,000 plus R16 = 2 × 380,000 = 1,030,000; the restored disabled-row mark must not
        // add the row's 270,000 again.
        ReloadCase c{"disabled spouse", {}, {}, 1'030'000};
        c.entered.dependantsInAll = 1;
        c.entered.spouse = spouseConditionAmounts(SpouseCondition::DisabledOrStudent);
        c.reloaded = c.entered;
        c.reloaded.matrix.spouseMarked[disabledRow] = true;
        c.reloaded.matrix.spouseRestored[disabledRow] = true;
        cases.push_back(c);
    }
    return cases;
}

TEST(DependantsDeduction, ReloadingGivesTheAmountsOfTheEnteredConditions) {
    for (const ReloadCase& c : reloadCases()) {
        const DependantsDeduction entered = computed(c.entered);
        const DependantsDeduction reloaded = computed(c.reloaded);
        EXPECT_EQ(entered.amounts.r(17), c.r17) << c.what;
        // Both the full amount set and the kind counts must match, not only R17.
        EXPECT_EQ(reloaded.amounts, entered.amounts) << c.what;
        EXPECT_EQ(reloaded.counts, entered.counts) << c.what;
    }
}

// With no own amount for either condition, the marks count: C2 from the person and C3 from the
// spouse give R11 = 400,000 and R12 = 750,000, and with R16 = 760,000, R17 = 1,910,000.
TEST(DependantsDeduction, GridMarksCountWhereNoOwnAmountDeductsTheCondition) {
    DependantsInput input;
    input.dependantsInAll = 1;
    input.matrix.personMarked[row(ConditionRow::SpeciallyDisabled)] = true;
    input.matrix.spouseMarked[row(ConditionRow::CohabitingSpeciallyDisabled)] = true;
    const DependantsDeduction result = computed(input);
    EXPECT_EQ(result.counts.c(2), 1);
    EXPECT_EQ(result.counts.c(3), 1);
    EXPECT_EQ(result.amounts.r(11), 400'000);
    EXPECT_EQ(result.amounts.r(12), 750'000);
    EXPECT_EQ(result.amounts.r(17), 1'910'000);
    EXPECT_EQ(result.grandTotal, 2);
}

// Persons with conditions are the typed row counts plus the person's mark plus one for a chosen
// spouse condition; they are checked against dependantsInAll + 1. For example, 1 typed plus the
// mark is 2, against 2 allowed, while 2 typed plus the mark is 3, which exceeds 2.
TEST(DependantsDeduction, CountCheckComparesPersonsWithConditionsWithThoseCounted) {
    struct Case {
        const char* what;
        std::int32_t dependantsInAll;
        std::int32_t typedDisabled;
        bool personMarked;
        bool spouseChosen;
        bool exceeded;
    };
    const Case cases[] = {
        {"as many as counted", 1, 1, true, false, false},
        {"one more than counted", 1, 2, true, false, true},
        {"the spouse's condition counts", 0, 0, true, true, true},
        {"the spouse's condition alone", 0, 0, false, true, false},
        {"the spouse's condition with one typed", 0, 1, false, true, true},
        {"person marked and two typed with none counted", 0, 2, true, false, true},
    };
    // Only the disabled-row count, the person's specially disabled mark and the spouse's choice
    // vary, so each row isolates one term of the check.
    for (const Case& c : cases) {
        DependantsInput input;
        input.dependantsInAll = c.dependantsInAll;
        input.matrix.dependantCounts[row(ConditionRow::DisabledOrStudent)] = c.typedDisabled;
        input.matrix.personMarked[row(ConditionRow::SpeciallyDisabled)] = c.personMarked;
        if (c.spouseChosen) {
            input.spouse = spouseConditionAmounts(SpouseCondition::DisabledOrStudent);
        }
        EXPECT_EQ(computed(input).countExceeded, c.exceeded) << c.what;
    }
}

// The spouse's elderly choice and its row mark are both counted, so with dependantsInAll at 0 the
// two heads exceed the one allowed, and at 1 they fit.
TEST(DependantsDeduction, ElderlySpouseCountsInItsRowAndAsTheSpousesCondition) {
    DependantsInput input;
    input.spouse = spouseConditionAmounts(SpouseCondition::Elderly);
    input.matrix.spouseMarked[row(ConditionRow::ElderlyDependant)] = true;
    EXPECT_TRUE(computed(input).countExceeded);
    input.dependantsInAll = 1;
    EXPECT_FALSE(computed(input).countExceeded);
}

// The deduction is the person's alone, but the conditions stay as they were entered, so that a
// load shows them again and they count once the number of dependants allows.
TEST(DependantsDeduction, FailedCountCheckDeductsOnlyThePersonsOwnAndKeepsTheConditions) {
    DependantsInput input;
    choosePersonCondition(PersonCondition::SpecialWidow, input.person);
    input.spouse = spouseConditionAmounts(SpouseCondition::DisabledOrStudent);
    input.matrix.personMarked[row(ConditionRow::SpeciallyDisabled)] = true;
    input.matrix.dependantCounts[row(ConditionRow::DisabledOrStudent)] = 2;
    const DependantsDeduction result = computed(input);

    ASSERT_TRUE(result.countExceeded);
    // The person is allowed with dependantsInAll at 0, giving 1 allowed against 4 with conditions.
    EXPECT_EQ(result.personsWithConditions, 4);  // the spouse, the person and two typed
    EXPECT_EQ(result.personsAllowed, 1);
    DependantsDeductionAmounts expected;
    expected.values[4] = 350'000;   // R5
    expected.values[5] = 270'000;   // R6: kept, not deducted
    expected.values[15] = 380'000;  // R16: the person alone
    expected.values[16] = 730'000;  // R17
    // values is 0-based, so values[n - 1] holds Rn; R6 stays as entered but R17 = 350,000 +
    // 380,000 leaves it out.
    EXPECT_EQ(result.amounts, expected);
    EXPECT_EQ(result.counts, (KindCounts{{2, 1, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(result.rowTotals, (std::array<std::int32_t, kConditionRowCount>{2, 1}));
    EXPECT_EQ(result.dependantCounts, (std::array<std::int32_t, kConditionRowCount>{2}));
    EXPECT_EQ(result.grandTotal, 0);

    // Once the number of dependants allows them, they count.
    input.dependantsInAll = 3;
    // With 4 allowed, every condition is deducted: R5, R6, 2 × 270,000 typed, 400,000 for the
    // person's mark, and 4 × 380,000 in R16, for 3,080,000 in all.
    const DependantsDeduction allowed = computed(input);
    EXPECT_FALSE(allowed.countExceeded);
    EXPECT_EQ(allowed.amounts.r(17), 350'000 + 270'000 + 2 * 270'000 + 400'000 + 4 * 380'000);
}

// What the clerk's own reset of the sheet leaves: the person's own deductions and basic
// deduction, nothing else.
TEST(DependantsDeduction, TheCountResetKeepsOnlyThePersonsOwnDeductions) {
    DependantsInput input;
    choosePersonCondition(PersonCondition::SpecialWidow, input.person);
    input.spouse = spouseConditionAmounts(SpouseCondition::DisabledOrStudent);
    input.matrix.personMarked[row(ConditionRow::SpeciallyDisabled)] = true;
    input.matrix.dependantCounts[row(ConditionRow::DisabledOrStudent)] = 2;
    // A negative count is also ignored by the reset, which uses none of the spouse, grid or count
    // entries.
    input.dependantsInAll = -3;
    const DependantsDeduction result = countResetDeduction(input);

    DependantsDeductionAmounts expected;
    expected.values[4] = 350'000;   // R5
    expected.values[15] = 380'000;  // R16: the person alone
    expected.values[16] = 730'000;  // R17
    EXPECT_EQ(result.amounts, expected);
    EXPECT_EQ(result.counts, KindCounts{});
    EXPECT_EQ(result.rowTotals, (std::array<std::int32_t, kConditionRowCount>{}));
    EXPECT_EQ(result.dependantCounts, (std::array<std::int32_t, kConditionRowCount>{}));
    EXPECT_EQ(result.grandTotal, 0);
}

// Each input passes the count check, so the throw comes from the arithmetic range checks.
TEST(DependantsDeduction, CountsOrAmountsBeyondTheRangeAreAFailure) {
    DependantsInput rowTotalTooHigh;
    rowTotalTooHigh.dependantsInAll = kMax;
    rowTotalTooHigh.matrix.dependantCounts[0] = kMax;
    // kMax typed plus the person's mark makes a row total one past int32.
    rowTotalTooHigh.matrix.personMarked[0] = true;

    DependantsInput amountTooHigh;
    amountTooHigh.dependantsInAll = 10'000;
    // 3,000 × 750,000 = 2,250,000,000 is already past kMax = 2,147,483,647.
    amountTooHigh.matrix.dependantCounts[row(ConditionRow::CohabitingSpeciallyDisabled)] = 3'000;

    DependantsInput basicTooHigh;
    basicTooHigh.dependantsInAll = 6'000;  // 6,001 × 380,000

    DependantsInput totalTooHigh;  // each amount in range, R17 beyond it
    // 5,000 × 400,000 = 2,000,000,000 and 5,001 × 380,000 = 1,900,380,000 each fit, but their sum
    // in R17 does not.
    totalTooHigh.dependantsInAll = 5'000;
    totalTooHigh.matrix.dependantCounts[row(ConditionRow::SpeciallyDisabled)] = 5'000;

    for (const DependantsInput& input :
         {rowTotalTooHigh, amountTooHigh, basicTooHigh, totalTooHigh}) {
        EXPECT_THROW(computeDependantsDeduction(input), Failure);
    }
}

}  // namespace
}  // namespace nencho
