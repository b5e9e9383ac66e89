/*
 * Moves a person's dependants sheet between its stored record and the input of
 * computeDependantsDeduction, and steps the sheet's counters. restored rebuilds the person and
 * spouse amounts, the typed numbers and the grid marks from a stored record. It gives back to the
 * marks exactly the persons that the stored row totals counted beyond the typed numbers, so
 * computing again gives the same totals. computedRecord writes a computation back.
 * takenUpDependants chains these steps: restore, apply the person file's own condition, compute
 * and build the new record. The counter functions advance saved counts with wraparound and map
 * them to captions and spouse conditions.
 */
#include "yearend/dependants_sheet.h"

#include "common/amount.h"

namespace nencho {

namespace {

// nextMarkCount restarts once the count reaches 32,766, and nextSharedCount once it reaches
// 32,767.
constexpr std::int32_t kLastMarkCount = 32'766;
constexpr std::int32_t kLastSharedCount = 32'767;

// Only a sizeable stored amount counts as a chosen condition.
constexpr std::int32_t kChosenAbove = 10;

constexpr std::size_t index(ConditionRow row) {
    return static_cast<std::size_t>(row);
}

std::int32_t counted(std::string_view counterText) {
    return readAmountOrZero(counterText);
}

// The checks run R2, R3, R5, and each later match overwrites the earlier one. With R2 and R5 both
// above 10, the choice is SpecialWidow. R1 is never read, so Elderly is never chosen here.
std::optional<PersonCondition> storedPersonChoice(const PersonConditionAmounts& person) {
    std::optional<PersonCondition> choice;
    if (person.disabledWidowOrStudent > kChosenAbove)
        choice = PersonCondition::DisabledWidowOrStudent;
    if (person.speciallyDisabled > kChosenAbove) choice = PersonCondition::SpeciallyDisabled;
    if (person.specialWidow > kChosenAbove) choice = PersonCondition::SpecialWidow;
    return choice;
}

// Likewise the last spouse amount above 10 wins, so R9 takes precedence over all the others.
std::optional<SpouseCondition> storedSpouseChoice(const SpouseConditionAmounts& spouse) {
    std::optional<SpouseCondition> choice;
    if (spouse.disabledOrStudent > kChosenAbove) choice = SpouseCondition::DisabledOrStudent;
    if (spouse.speciallyDisabled > kChosenAbove) choice = SpouseCondition::SpeciallyDisabled;
    if (spouse.cohabitingSpeciallyDisabled > kChosenAbove)
        choice = SpouseCondition::CohabitingSpeciallyDisabled;
    if (spouse.elderly > kChosenAbove) choice = SpouseCondition::Elderly;
    return choice;
}

// The spouse's own amount of the condition of grid rows 1 to 4.
std::int32_t spouseOwnAmount(const SpouseConditionAmounts& spouse, std::size_t row) {
    const std::int32_t amounts[] = {spouse.disabledOrStudent, spouse.speciallyDisabled,
                                    spouse.cohabitingSpeciallyDisabled, spouse.elderly};
    return amounts[row];
}

// Hands the persons a stored row total counted beside the typed number back to the marks that
// count them, in the order the computation counts them.
void restoreRowMarks(RestoredConditions& restored, const DependantsRecord& record,
                     std::array<bool, 2> shownPersonMarks) {
    // marked starts as the persons the stored total counted beyond the typed number. Example: a
    // row-0 total of 3 with 1 typed gives 2. A person shown marked with an R2 of 0 takes one, and
    // a spouse with an R6 of 0 takes the other, leaving 0.
    const auto totals = rowTotals(record);
    ConditionMatrix& matrix = restored.matrix;
    const std::int32_t personOwn[] = {restored.person.disabledWidowOrStudent,
                                      restored.person.speciallyDisabled};
    for (std::size_t row = 0; row < 4; ++row) {
        std::int64_t marked = std::int64_t{totals[row]} - matrix.dependantCounts[row];
        const bool personRow = row < 2;
        // Mirrors personInRow: the person counts only in rows 0 and 1, and only while the own
        // amount there is 0.
        const bool personCanCount = personRow && personOwn[row] == 0;
        auto takePerson = [&] {
            matrix.personMarked[row] = true;
            --marked;
        };
        // A person the person file shows marked gets a counted place before the spouse. A person
        // not shown marked gets only what the spouse leaves, further down.
        if (personCanCount && shownPersonMarks[row] && marked > 0) takePerson();
        // Mirrors row 3 of the computation: a spouse with an elderly amount is counted whatever
        // the marks, so the mark is set and one is taken without checking what remains.
        const bool spouseAlwaysCounts =
            row == index(ConditionRow::ElderlyDependant) && restored.spouse.elderly > 0;
        if (spouseAlwaysCounts) {
            matrix.spouseMarked[row] = true;
            --marked;
        } else if (spouseOwnAmount(restored.spouse, row) == 0 && marked > 0) {
            // In the other rows the spouse is marked only without an own amount for the row,
            // matching the computation's rule that a chosen amount stops a mark from counting.
            matrix.spouseMarked[row] = true;
            --marked;
        }
        if (personCanCount && !shownPersonMarks[row] && marked > 0) takePerson();
        // A mark the person record shows where the own amount deducts it counts nothing.
        if (personRow && !personCanCount && shownPersonMarks[row]) matrix.personMarked[row] = true;
    }
}

RestoredConditions restored(const DependantsRecord& record, std::array<bool, 2> shownPersonMarks,
                            bool importing) {
    RestoredConditions result;
    // Aggregate order follows PersonConditionAmounts from R1 to R5, with reservedAmount as R4.
    result.person = {record.personElderly, record.personDisabledWidowOrStudent,
                     record.personSpeciallyDisabled, record.reservedAmount,
                     record.personSpecialWidow};
    result.spouse = {record.spouseDisabledOrStudent, record.spouseSpeciallyDisabled,
                     record.spouseCohabitingSpeciallyDisabled, record.spouseElderly};
    result.matrix.dependantCounts = typedCounts(record);
    // The marks are restored against the amounts the record was computed with.
    restoreRowMarks(result, record, shownPersonMarks);
    // Only an import turns an elderly amount above 10 into the Elderly choice, applied through
    // choosePersonCondition. An ordinary load picks the choice from R2, R3 and R5.
    if (importing && result.person.elderly > kChosenAbove) {
        choosePersonCondition(PersonCondition::Elderly, result.person);
        result.personChoice = PersonCondition::Elderly;
    } else {
        result.personChoice = storedPersonChoice(result.person);
    }
    result.spouseChoice = storedSpouseChoice(result.spouse);
    if (result.spouseChoice) {
        // SpouseCondition's order matches grid rows 0 to 3, so its value is the row. Row 3 may
        // already be marked by restoreRowMarks.
        const std::size_t row = static_cast<std::size_t>(*result.spouseChoice);
        result.matrix.spouseRestored[row] = true;
        result.matrix.spouseMarked[row] = true;
    }
    return result;
}

}  // namespace

// Copies through the member pointers in kDependantsLeadingNumbers: the 17 amounts first, then the
// first seven counts at positions 17 to 23. The spouse, dependants and income come from the table,
// untouched by the computation.
DependantsRecord computedRecord(const DependantsDeduction& result, const DependantTable& table) {
    DependantsRecord record;
    // R1 to R17 and C1 to C7 in the record's order; C8 is stored as 0.
    const auto& r = result.amounts.values;
    const auto& c = result.counts.values;
    for (std::size_t i = 0; i < r.size(); ++i) record.*kDependantsLeadingNumbers[i] = r[i];
    for (std::size_t i = 0; i + 1 < c.size(); ++i)
        record.*kDependantsLeadingNumbers[r.size() + i] = c[i];
    record.spouseConditionFlag = 0;
    record.spouse = table.spouse;
    record.dependants = table.dependants;
    record.spouseAnnualIncome = table.spouseAnnualIncome;
    const auto& typed = result.dependantCounts;
    record.typedCounts = {typed[0], typed[1], typed[2], typed[3], typed[4], typed[5]};
    return record;
}

std::array<std::int32_t, kConditionRowCount> typedCounts(const DependantsRecord& record) {
    const TypedConditionCounts& t = record.typedCounts;
    return {t.disabledOrStudent, t.speciallyDisabled, t.cohabitingSpeciallyDisabled,
            t.elderlyDependant,  t.specificDependant, t.cohabitingElderlyParent};
}

// The order follows ConditionRow, so index i is grid row i; restoreRowMarks relies on this for
// rows 0 to 3.
std::array<std::int32_t, kConditionRowCount> rowTotals(const DependantsRecord& record) {
    return {record.disabledCount,
            record.speciallyDisabledCount,
            record.cohabitingSpeciallyDisabledCount,
            record.elderlyDependantCount,
            record.specificDependantCount,
            record.cohabitingElderlyParentCount};
}

RestoredConditions restoredConditions(const DependantsRecord& record,
                                      std::array<bool, 2> shownPersonMarks) {
    return restored(record, shownPersonMarks, false);
}

RestoredConditions importedConditions(const DependantsRecord& record,
                                      std::array<bool, 2> shownPersonMarks) {
    return restored(record, shownPersonMarks, true);
}

// An otherwise default record whose spouse relation is preset to 妻.
DependantsRecord clearedSheetRecord() {
    DependantsRecord record;
    record.spouse.relation = "妻";
    return record;
}

// former is the earlier person entry, or null. Its choice is taken off the restored amounts only
// when the current entry shows no own condition. A current choice instead overwrites R1, R2, R3
// and R5 directly.
TakenUpDependants takenUpDependants(const DependantsRecord& stored, const PersonEntry& person,
                                    std::optional<std::int32_t> dependantsInAll,
                                    const PersonEntry* former) {
    TakenUpDependants taken;
    const auto shown = loadedOwnCondition(person);
    // The marks come from the load order of loadedOwnCondition, the choice from the display order
    // of displayedOwnCondition. A person holding no status gives two false marks.
    taken.restored = restoredConditions(stored, shown ? shown->marks : std::array<bool, 2>{});
    if (const auto own = displayedOwnCondition(person)) taken.ownChoice = own->choice;
    DependantsInput input;
    input.person = taken.restored.person;
    const auto formerOwn = former ? displayedOwnCondition(*former) : std::nullopt;
    if (formerOwn && formerOwn->choice && !taken.ownChoice)
        takeOffPersonCondition(*formerOwn->choice, input.person);
    if (taken.ownChoice) choosePersonCondition(*taken.ownChoice, input.person);
    input.spouse = taken.restored.spouse;
    input.matrix = taken.restored.matrix;
    // A given number of dependants replaces the stored one; none keeps the record's.
    input.dependantsInAll = dependantsInAll.value_or(stored.dependantsInAll);
    taken.result = computeDependantsDeduction(input);
    // The new record keeps the stored spouse, dependants and spouse income; only the computed
    // numbers and typed counts change.
    taken.record =
        computedRecord(taken.result, {stored.spouse, stored.dependants, stored.spouseAnnualIncome});
    return taken;
}

// The last held status supplies the word, but only the disability and student entries set marks.
// Example: Disabled and Widow held together give marks {true, false} under Widow's word. No held
// status gives none.
std::optional<OwnConditionDisplay> loadedOwnCondition(const PersonEntry& person) {
    struct Shown {
        PersonStatus status;
        std::optional<std::array<bool, 2>> marks;  // none leaves the marks as they are
    };
    // The load's order: the disabilities mark the grid, the widowhoods only name the word.
    const Shown order[] = {
        {PersonStatus::Disabled, std::array<bool, 2>{true, false}},
        {PersonStatus::WorkingStudent, std::array<bool, 2>{true, false}},
        {PersonStatus::SpecialDisabled, std::array<bool, 2>{false, true}},
        {PersonStatus::Widow, std::nullopt},
        {PersonStatus::SpecialWidow, std::nullopt},
        {PersonStatus::Widower, std::nullopt},
    };
    std::optional<OwnConditionDisplay> display;
    for (const Shown& shown : order) {
        if (!person.holds(shown.status)) continue;
        if (!display) display.emplace();
        display->word = std::string(statusWord(shown.status));
        if (shown.marks) display->marks = *shown.marks;
    }
    return display;
}

// Each held status replaces the whole display, so the last one held in this order wins. Example:
// SpecialDisabled and WorkingStudent held together give 勤労学生, marks {true, false} and
// DisabledWidowOrStudent.
std::optional<OwnConditionDisplay> displayedOwnCondition(const PersonEntry& person) {
    struct Shown {
        PersonStatus status;
        const char* word;
        std::array<bool, 2> marks;
        PersonCondition choice;
    };
    const Shown order[] = {
        {PersonStatus::SpecialDisabled,
         "特別障害者",
         {false, true},
         PersonCondition::SpeciallyDisabled},
        {PersonStatus::Disabled, "障害者", {true, false}, PersonCondition::DisabledWidowOrStudent},
        {PersonStatus::Elderly, "老年者", {false, false}, PersonCondition::Elderly},
        {PersonStatus::Widow, "寡  婦", {false, false}, PersonCondition::DisabledWidowOrStudent},
        {PersonStatus::SpecialWidow, "特別寡婦", {false, false}, PersonCondition::SpecialWidow},
        {PersonStatus::Widower, "寡  夫", {false, false}, PersonCondition::DisabledWidowOrStudent},
        {PersonStatus::WorkingStudent,
         "勤労学生",
         {true, false},
         PersonCondition::DisabledWidowOrStudent},
    };
    std::optional<OwnConditionDisplay> display;
    for (const Shown& shown : order) {
        if (!person.holds(shown.status)) continue;
        display = OwnConditionDisplay{shown.word, shown.marks, shown.choice};
    }
    return display;
}

// A negative or bound-reaching count restarts at 1 or 2, keeping the odd/even alternation that +1
// gives: 32,766 becomes 1 and 32,767 becomes 2.
std::int32_t nextMarkCount(std::string_view counterText) {
    const std::int32_t count = counted(counterText);
    if (count < 0 || count >= kLastMarkCount) return count % 2 != 0 ? 2 : 1;
    return count + 1;
}

// A negative count or one at 32,767 restarts at 1, so the sequence runs from 1 to 32,767 and back.
std::int32_t nextSharedCount(std::string_view counterText) {
    const std::int32_t count = counted(counterText);
    if (count < 0 || count >= kLastSharedCount) return 1;
    return count + 1;
}

// Cycles in threes: counts 1 and 4 give 老人, 2 and 5 give 特定, and 3 and 6 give no caption.
std::string markerCaption(std::int32_t sharedCount) {
    switch (sharedCount % 3) {
        case 1:
            return "老人";
        case 2:
            return "特定";
        default:
            return {};
    }
}

// Counts 1 to 4 are used as they are, and later counts are taken mod 5. So 5 and 10 give no
// condition, and 6 starts again at 障害者. Steps 1 and 2 choose the same condition under different
// words, and counts of 0 or below give none.
SpouseCycleStep spouseCycleStep(std::int32_t sharedCount) {
    const std::int32_t k = sharedCount <= 4 ? sharedCount : sharedCount % 5;
    switch (k) {
        case 1:
            return {SpouseCondition::DisabledOrStudent, "障害者"};
        case 2:
            return {SpouseCondition::DisabledOrStudent, "勤労学生"};
        case 3:
            return {SpouseCondition::SpeciallyDisabled, "特別障害者"};
        case 4:
            return {SpouseCondition::CohabitingSpeciallyDisabled, "同居特別障害者"};
        default:
            return {std::nullopt, {}};
    }
}

// Accepts H followed by one to three digits, with a year of at least 2; the result is padded to
// two digits. Examples: H12 gives H11, H10 gives H09 and H100 gives H99, while H1 and H1a give
// none.
std::optional<std::string> previousTaxYearCode(const std::string& taxYearCode) {
    if (taxYearCode.size() < 2 || taxYearCode.size() > 4 || taxYearCode[0] != 'H' ||
        taxYearCode.find_first_not_of("0123456789", 1) != std::string::npos)
        return std::nullopt;
    const auto year = parseAmount(std::string_view(taxYearCode).substr(1));
    if (!year || *year < 2) return std::nullopt;
    const std::int32_t previous = *year - 1;
    std::string code = "H";
    if (previous < 10) code += '0';
    code += std::to_string(previous);
    return code;
}

}  // namespace nencho
