#include "ledger/calculation_offer.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

namespace nencho {
namespace {

// How a month stands in the person's records.
enum class Entered {
    Computed,  // its pay record is its own calculation
    ByHand,    // the ledger's line differs from its pay record
    NoRecord,  // the ledger holds it, and there is no pay record
};

struct Month {
    int month;
    std::int32_t pay, health, pension, employment, dependants;
    Entered entered = Entered::Computed;
};

// 250,000 incurs all three premiums: deducted (true) or not, as the record's premiums say.
Month month(int number, std::int32_t dependants, bool health, bool pension, bool employment,
            Entered entered = Entered::Computed) {
    return {number,     250'000, health ? 10'660 : 0, pension ? 17'654 : 0, employment ? 1'754 : 0,
            dependants, entered};
}

// The person's nearest computed month before the month entered, past empty months; with none
// before, the nearest from it on; a bonus with no month, the last. A month entered by hand
// offers its count and pay and leaves each insurance to the nearest month whose own calculation
// tells it.
TEST(CalculationOffer, IsThePersonsNearestComputedMonthAsItsRecordsTellIt) {
    const InsurancesTold all{true, true, true};
    const InsurancesTold none{false, false, false};
    struct Case {
        const char* what;
        std::vector<Month> months;
        int month;
        CalculationOffer offer;
    };
    const Case cases[] = {
        {"nothing computed", {}, 6, {}},
        {"the month before", {month(5, 2, true, true, true)}, 6, {5, 250'000, 2, all}},
        {"past empty months",
         {month(1, 2, false, false, true), month(6, 2, false, false, true)},
         12,
         {6, 250'000, 2, {false, false, true}}},
        {"between two computed months, the one before",
         {month(1, 2, true, true, true), month(3, 1, false, false, false)},
         2,
         {1, 250'000, 2, all}},
        {"none before: the nearest after",
         {month(3, 2, true, true, true), month(5, 1, false, false, false)},
         1,
         {3, 250'000, 2, all}},
        {"none before: the month itself before those after",
         {month(4, 3, false, true, false), month(6, 1, true, true, true)},
         4,
         {4, 250'000, 3, {false, true, false}}},
        {"a bonus without its month: the last computed month",
         {month(2, 2, true, true, true), month(9, 1, false, false, false)},
         kAfterLastMonth,
         {9, 250'000, 1, none}},
        {"a month by hand offers its count; the month before tells the insurances",
         {month(4, 1, false, true, true), month(5, 3, true, true, true, Entered::ByHand)},
         6,
         {5, 250'000, 3, {false, true, true}}},
        {"a month without its record tells no insurance",
         {month(4, 0, true, false, false), month(5, 0, true, true, true, Entered::NoRecord)},
         6,
         {5, 250'000, 0, {true, false, false}}},
        {"only months by hand before: the months after tell the insurances",
         {month(2, 2, true, true, true, Entered::ByHand), month(7, 1, false, true, false)},
         4,
         {2, 250'000, 2, {false, true, false}}},
        {"no month tells",
         {month(5, 2, true, true, true, Entered::ByHand)},
         6,
         {5, 250'000, 2, {}}},
        {"a pay below every employment premium tells only the others",
         {month(4, 0, true, true, true), {5, 80'000, 0, 6'654, 0, 0}},
         6,
         {5, 80'000, 0, {false, true, true}}},
        {"a count below 0 offers none", {month(5, -1, true, true, true)}, 6, {5, 250'000, 0, all}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LedgerSheet sheet;
        std::map<int, MonthlyPayRecord> records;
        for (const Month& m : c.months) {
            const std::int32_t insurance = m.health + m.pension + m.employment;
            const bool byHand = m.entered == Entered::ByHand;
            sheet.setCell(m.month, LedgerColumn::Pay, m.pay);
            sheet.setCell(m.month, LedgerColumn::SocialInsurance, insurance + (byHand ? 1 : 0));
            sheet.setCell(m.month, LedgerColumn::Tax, 5000);
            sheet.setCell(m.month, LedgerColumn::Dependants, m.dependants);
            if (m.entered != Entered::NoRecord)
                records[m.month] = {m.month, m.pay, m.health, m.pension, m.employment, 5000, 0, 0};
        }
        const auto payRecordOf = [&](int month) -> std::optional<MonthlyPayRecord> {
            const auto found = records.find(month);
            if (found == records.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(calculationOffer(sheet, c.month, payRecordOf), c.offer);
    }
    const auto noRecords = [](int) -> std::optional<MonthlyPayRecord> { return std::nullopt; };
    for (int wrong : {0, 14})
        EXPECT_THROW(calculationOffer({}, wrong, noRecords), std::out_of_range);
}

// A bonus looks before the month its month text names, as typed; a text that names no month of
// the year looks before the end of the year.
TEST(CalculationOffer, ABonusLooksBeforeTheMonthItsTextNames) {
    const std::pair<const char*, int> texts[] = {
        {"6", 6},   {"1", 1},  {"12", 12}, {"６", 6},   {"", kAfterLastMonth},
        {"13", 13}, {"0", 13}, {"-3", 13}, {"5.5", 13}, {"x", kAfterLastMonth},
    };
    for (const auto& [text, month] : texts) EXPECT_EQ(offerMonthOfBonus(text), month) << text;
}

}  // namespace
}  // namespace nencho
