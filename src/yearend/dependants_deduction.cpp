/*
 * Computes the deduction amounts R1 to R17 and the counts C1 to C8 from the person's and the
 * spouse's own condition amounts, the grid marks and the typed dependant numbers. rowTotals
 * combines, per grid row, at most one person, at most one spouse and the typed number, under the
 * rules in kRowRules. computeDependantsDeduction copies six of those totals into C1 to C6, sets C7
 * to the dependants in all, and checks the persons with conditions against the dependants plus the
 * person. fillAmounts then prices the counts. When the check fails, R10 to R17 come from a
 * computation of the person alone.
 */
#include "yearend/dependants_deduction.h"

#include <algorithm>

#include "common/failure.h"
#include "common/int32.h"

namespace nencho {

namespace {

using PersonAmount = std::int32_t PersonConditionAmounts::*;
using SpouseAmount = std::int32_t SpouseConditionAmounts::*;

// One row of kPersonChoices: the four amounts a PersonCondition writes into R1, R2, R3 and R5. The
// Elderly row is all 0.
struct PersonChoice {
    std::int32_t elderly;
    std::int32_t disabledWidowOrStudent;
    std::int32_t speciallyDisabled;
    std::int32_t specialWidow;
};

// By PersonCondition.
constexpr std::array<PersonChoice, 4> kPersonChoices = {{
    {0, 270'000, 0, 0},
    {0, 0, 400'000, 0},
    {0, 0, 0, 350'000},
    {0, 0, 0, 0},
}};

// By SpouseCondition.
constexpr std::array<SpouseConditionAmounts, 4> kSpouseChoices = {{
    {270'000, 0, 0, 0},
    {0, 400'000, 0, 0},
    {0, 0, 750'000, 0},
    {0, 0, 0, 100'000},
}};

// How the person and the spouse count in each grid row.
struct RowRule {
    PersonAmount personAmount;  // the person's own amount of the row's condition, if any
    SpouseAmount spouseAmount;  // the spouse's own amount of the row's condition, if any
    bool spouseChoiceCounts;    // the spouse's choice counts in the row beside its own amount
};

// Indexed by ConditionRow. Rows 2 and 3 count only the spouse beside the typed number, and rows 4
// and 5 count only the typed number. Only row 3 lets the spouse's own amount count by itself, so a
// spouse with an elderly amount is counted there even without a mark.
constexpr std::array<RowRule, kConditionRowCount> kRowRules = {{
    {&PersonConditionAmounts::disabledWidowOrStudent, &SpouseConditionAmounts::disabledOrStudent,
     false},
    {&PersonConditionAmounts::speciallyDisabled, &SpouseConditionAmounts::speciallyDisabled, false},
    {nullptr, &SpouseConditionAmounts::cohabitingSpeciallyDisabled, false},
    {nullptr, &SpouseConditionAmounts::elderly, true},
    {nullptr, nullptr, false},
    {nullptr, nullptr, false},
}};

// C1 to C6: the grid row each counts and the amount per person counted (R10 to R15).
struct CountedCondition {
    ConditionRow row;
    std::int32_t amountEach;
};

// Listed in C order, not grid order: C4 is the specific-dependant row (grid row 4) and C5 the
// elderly row (grid row 3). Example: a C1 of 2 gives R10 = 2 × 270,000 = 540,000.
constexpr std::array<CountedCondition, 6> kCountedConditions = {{
    {ConditionRow::DisabledOrStudent, 270'000},
    {ConditionRow::SpeciallyDisabled, 400'000},
    {ConditionRow::CohabitingSpeciallyDisabled, 750'000},
    {ConditionRow::SpecificDependant, 250'000},
    {ConditionRow::ElderlyDependant, 100'000},
    {ConditionRow::CohabitingElderlyParent, 200'000},
}};

constexpr std::int32_t kBasicDeductionEach = 380'000;

// Checking own for null first keeps personMarked.at from being reached for rows 2 to 5, where the
// two-element array would throw. The person counts only when marked and the own amount for the row
// is 0, so a condition already deducted through R2 or R3 is not counted again.
int personInRow(const DependantsInput& input, std::size_t row) {
    const PersonAmount own = kRowRules[row].personAmount;
    if (own == nullptr || !input.matrix.personMarked.at(row)) return 0;
    return input.person.*own > 0 ? 0 : 1;
}

// The null check likewise keeps the four-element spouse arrays from being indexed for rows 4 and
// 5. Example: in row 0, a mark with spouse.disabledOrStudent at 270,000 gives 0. In row 3, an
// elderly amount of 100,000 gives 1 with or without a mark.
int spouseInRow(const DependantsInput& input, std::size_t row) {
    const RowRule& rule = kRowRules[row];
    if (rule.spouseAmount == nullptr) return 0;
    const bool marked = input.matrix.spouseMarked.at(row) || input.matrix.spouseRestored.at(row);
    const bool chosen = input.spouse.*rule.spouseAmount > 0;
    return rule.spouseChoiceCounts ? (marked || chosen) : (marked && !chosen);
}

[[noreturn]] void failOutOfRange() {
    throw Failure(
        "人数または控除額が 2,147,483,647 を超えるため計算できません。\n"
        "入力した人数を確かめてください。");
}

// fitSum and fitInt32 give no value when the result leaves the int32 range, and that becomes the
// Failure instead of a wrapped number.
std::int32_t inRange(std::optional<std::int32_t> value) {
    if (!value) failOutOfRange();
    return *value;
}

// Each total is the person (0 or 1), the spouse (0 or 1) and the typed number. A typed
// 2,147,483,647 plus one counted person therefore fails rather than wraps.
std::array<std::int32_t, kConditionRowCount> rowTotals(const DependantsInput& input) {
    std::array<std::int32_t, kConditionRowCount> totals{};
    for (std::size_t row = 0; row < kConditionRowCount; ++row) {
        totals[row] = inRange(fitSum(
            {personInRow(input, row), spouseInRow(input, row), input.matrix.dependantCounts[row]}));
    }
    return totals;
}

// Any one of R6 to R9 above 0 counts the spouse once, whichever condition it is.
bool spouseHasCondition(const SpouseConditionAmounts& spouse) {
    return spouse.disabledOrStudent > 0 || spouse.speciallyDisabled > 0 ||
           spouse.cohabitingSpeciallyDisabled > 0 || spouse.elderly > 0;
}

// The persons with conditions: the spouse with a condition of her own, and the row totals that
// C1 to C6 count.
std::int64_t personsWithConditions(const DependantsInput& input, const KindCounts& counts) {
    // Summed in 64 bits, so six counts near the int32 limit plus the spouse cannot overflow the
    // comparison.
    std::int64_t withConditions = spouseHasCondition(input.spouse) ? 1 : 0;
    for (std::size_t i = 0; i < kCountedConditions.size(); ++i) withConditions += counts.values[i];
    return withConditions;
}

// Fills R1 to R9 from the conditions, R10 to R15 from C1 to C6, R16 from C7 and R17.
void fillAmounts(const DependantsInput& input, const KindCounts& counts,
                 DependantsDeductionAmounts& amounts) {
    const PersonConditionAmounts& p = input.person;
    const SpouseConditionAmounts& s = input.spouse;
    auto& r = amounts.values;
    r[0] = p.elderly;
    r[1] = p.disabledWidowOrStudent;
    r[2] = p.speciallyDisabled;
    r[3] = p.reserved;
    r[4] = p.specialWidow;
    r[5] = s.disabledOrStudent;
    r[6] = s.speciallyDisabled;
    r[7] = s.cohabitingSpeciallyDisabled;
    r[8] = s.elderly;
    for (std::size_t i = 0; i < kCountedConditions.size(); ++i) {
        // Each product is formed in 64 bits and only then range-checked. A C3 of 3,000 gives
        // 2,250,000,000, which fails.
        r[9 + i] =
            inRange(fitInt32(std::int64_t{counts.values[i]} * kCountedConditions[i].amountEach));
    }
    // The +1 is the person's own basic deduction: a C7 of 2 gives (2 + 1) × 380,000 = 1,140,000.
    r[15] = inRange(fitInt32((std::int64_t{counts.c(7)} + 1) * kBasicDeductionEach));
    // R4 (values[3]) is left out of R17. Example: R2 270,000, R10 540,000 and R16 760,000 give an
    // R17 of 1,570,000.
    r[16] = inRange(fitSum({r[0], r[1], r[2], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11],
                            r[12], r[13], r[14], r[15]}));
}

// The person's own amounts and the person's basic deduction: R1 to R5, R16 and R17.
DependantsDeduction personOnlyDeduction(const DependantsInput& input) {
    // A fresh input keeps only the person's amounts, and the counts stay 0. So R10 to R15 are 0,
    // R16 is 380,000, and R17 is R1, R2, R3 and R5 plus 380,000.
    DependantsInput reset;
    reset.person = input.person;
    DependantsDeduction result;
    result.countExceeded = true;
    fillAmounts(reset, result.counts, result.amounts);
    return result;
}

}  // namespace

void choosePersonCondition(PersonCondition condition, PersonConditionAmounts& amounts) {
    // The enum's value indexes the table, and at() throws std::out_of_range for a value outside
    // the four conditions.
    const PersonChoice& choice = kPersonChoices.at(static_cast<std::size_t>(condition));
    amounts.elderly = choice.elderly;
    amounts.disabledWidowOrStudent = choice.disabledWidowOrStudent;
    amounts.speciallyDisabled = choice.speciallyDisabled;
    amounts.specialWidow = choice.specialWidow;
}

void takeOffPersonCondition(PersonCondition condition, PersonConditionAmounts& amounts) {
    const PersonChoice& choice = kPersonChoices.at(static_cast<std::size_t>(condition));
    // An amount is cleared only while it still equals what the condition brings, so a different
    // typed or loaded amount stays. Example: taking off DisabledWidowOrStudent clears an R2 of
    // 270,000 but keeps one of 300,000.
    const auto takeOff = [](std::int32_t brought, std::int32_t& amount) {
        if (brought != 0 && amount == brought) amount = 0;
    };
    takeOff(choice.elderly, amounts.elderly);
    takeOff(choice.disabledWidowOrStudent, amounts.disabledWidowOrStudent);
    takeOff(choice.speciallyDisabled, amounts.speciallyDisabled);
    takeOff(choice.specialWidow, amounts.specialWidow);
}

// Each row sets a single amount: 270,000, 400,000, 750,000 or 100,000, in R6, R7, R8 or R9
// respectively.
SpouseConditionAmounts spouseConditionAmounts(SpouseCondition condition) {
    return kSpouseChoices.at(static_cast<std::size_t>(condition));
}

DependantsDeduction computeDependantsDeduction(const DependantsInput& input) {
    const auto totals = rowTotals(input);
    DependantsDeduction result;
    result.rowTotals = totals;
    for (std::size_t i = 0; i < kCountedConditions.size(); ++i) {
        result.counts.values[i] = totals[static_cast<std::size_t>(kCountedConditions[i].row)];
    }
    // C7 is the given number of dependants as it stands; C8 is never set and stays 0.
    result.counts.values[6] = input.dependantsInAll;
    const std::int64_t withConditions = personsWithConditions(input, result.counts);
    // Example: dependantsInAll of 1 and a typed 3 in the disabled row give a C1 of 3. Those 3
    // persons with conditions exceed the 2 allowed, so R10 to R17 become the person's alone.
    const std::int64_t allowed = std::int64_t{input.dependantsInAll} + 1;
    if (withConditions > allowed) {
        // Everything stays as computed but the deduction itself, R10 to R17: the person's alone.
        DependantsDeduction leftOut;
        leftOut.countExceeded = true;
        leftOut.rowTotals = totals;
        leftOut.counts = result.counts;
        // Filling from the full input first keeps R1 to R9, including the spouse's amounts; only
        // values[9] to values[16] are then overwritten. grandTotal stays 0 in this branch.
        fillAmounts(input, leftOut.counts, leftOut.amounts);
        const DependantsDeductionAmounts personOnly = personOnlyDeduction(input).amounts;
        for (std::size_t i = 9; i < 17; ++i) leftOut.amounts.values[i] = personOnly.values[i];
        leftOut.dependantCounts = input.matrix.dependantCounts;
        leftOut.personsWithConditions = withConditions;
        leftOut.personsAllowed = allowed;
        return leftOut;
    }

    // The plain sum of the six row totals, range-checked like them.
    result.grandTotal =
        inRange(fitSum({totals[0], totals[1], totals[2], totals[3], totals[4], totals[5]}));
    fillAmounts(input, result.counts, result.amounts);
    result.dependantCounts = input.matrix.dependantCounts;
    return result;
}

// Gives the same amounts R10 to R17 as the exceeded branch, but with the counts, row totals and
// spouse amounts all 0.
DependantsDeduction countResetDeduction(const DependantsInput& input) {
    return personOnlyDeduction(input);
}

}  // namespace nencho
