/*
 * Builds the offer for a ledger row by walking the person's months in lookingOrder. The first
 * month with a pay gives the month, the pay and the dependants. Later months, in the same order,
 * fill in whichever insurances are still untold, but only from pay records that agree with the
 * ledger line.
 */
#include "ledger/calculation_offer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/amount.h"
#include "ledger/pay_statement.h"
#include "withholding/social_insurance.h"

namespace nencho {

namespace {

// The months in the order an offer looks at them: those before `month`, nearest first, then
// `month` itself and those after it.
std::vector<int> lookingOrder(int month) {
    std::vector<int> order;
    // Month 4 gives 3, 2, 1, 4, 5 … 12; kAfterLastMonth gives 12 down to 1 and nothing after.
    for (int before = month - 1; before >= kFirstMonthRow; --before) order.push_back(before);
    for (int after = month; after <= kLastMonthRow; ++after) order.push_back(after);
    return order;
}

bool allTold(const InsurancesTold& told) {
    return told.health && told.pension && told.employment;
}

// What the month's own calculation tells of the insurances not told yet.
void tellInsurances(InsurancesTold& told, const MonthlyPayRecord& record) {
    const int grade = standardGrade(record.pay);
    // An insurance is told only by a pay whose grade or amount incurs a premium, so a recorded 0
    // there means the insurance was not deducted. Health is judged without nursing care.
    if (!told.health && healthPremium(grade, NursingCare::Without) > 0)
        told.health = record.health != 0;
    if (!told.pension && pensionPremium(grade) > 0) told.pension = record.pension != 0;
    if (!told.employment && employmentPremium(record.pay) > 0)
        told.employment = record.employment != 0;
}

}  // namespace

int offerMonthOfBonus(std::string_view bonusMonthText) {
    const auto month = readSmallNumber(bonusMonthText);  // as typed: "5.5" names no month
    if (!month || *month < kFirstMonthRow || *month > kLastMonthRow) return kAfterLastMonth;
    return *month;
}

CalculationOffer calculationOffer(const LedgerSheet& sheet, int month,
                                  const PayRecordOfMonth& payRecordOf) {
    if (month < kFirstMonthRow || month > kAfterLastMonth)
        throw std::out_of_range("offer for month " + std::to_string(month));
    CalculationOffer offer;
    for (const int computed : lookingOrder(month)) {
        const std::int32_t pay = sheet.cell(computed, LedgerColumn::Pay);
        // Any nonzero pay marks the month as computed, even one entered by hand or one below 0.
        if (pay == 0) continue;
        if (offer.month == 0) {
            offer.month = computed;
            offer.pay = pay;
            offer.dependants = std::max(sheet.cell(computed, LedgerColumn::Dependants), 0);
        }
        const auto record = payRecordOf(computed);
        if (record && payRecordAgrees(*record, sheet, computed))
            tellInsurances(offer.insurances, *record);
        // The walk stops once all three insurances are known; until then, insurances may come from
        // months after the one offered.
        if (allTold(offer.insurances)) break;
    }
    return offer;
}

}  // namespace nencho
