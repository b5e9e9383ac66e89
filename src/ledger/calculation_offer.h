#pragma once
// What the monthly and the bonus calculation screens offer when the ledger hands them a row: the
// number of dependants, the insurances and the pay of the person's nearest computed month, taken
// from the person's records alone, so that the same keys give the same rows whatever person,
// start or nothing came between. The clerk may change any of it before computing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "ledger/ledger_table.h"
#include "withholding/monthly_pay_record.h"

namespace nencho {

// Whether each insurance was deducted, as the months tell it; nothing where no month tells.
struct InsurancesTold {
    std::optional<bool> health;
    std::optional<bool> pension;
    std::optional<bool> employment;
    friend bool operator==(const InsurancesTold&, const InsurancesTold&) = default;
};

// The month's pay record, or none (never computed, or not to be read).
using PayRecordOfMonth = std::function<std::optional<MonthlyPayRecord>(int month)>;

struct CalculationOffer {
    int month = 0;                // the computed month offered from; 0 when the person has none
    std::int32_t pay = 0;         // its pay: the bonus's previous month's pay
    std::int32_t dependants = 0;  // its number of dependants, 0 for a count below 0
    InsurancesTold insurances;
    friend bool operator==(const CalculationOffer&, const CalculationOffer&) = default;
};

// Where a bonus looks for its offer: before the month its month text names, or after the last
// month when the text names no month of the year (empty, or not a month as typed).
inline constexpr int kAfterLastMonth = kLastMonthRow + 1;
int offerMonthOfBonus(std::string_view bonusMonthText);

// The offer for a row of month `month` (1 to 12, or kAfterLastMonth). A month is computed when
// the ledger holds a pay for it, whether computed on the screen or entered by hand. The offer is
// the nearest computed month before `month`, looking back past empty months; with none before,
// the nearest from `month` on; with none, nothing (なし and unticked on the screens).
// Each insurance is told by the nearest computed month, in that same order from the month offered,
// whose pay record is its own calculation (agrees with the month's line of the ledger) and whose
// pay incurs that premium, so that a premium of 0 can only mean it was not deducted. A month
// entered by hand keeps no record of its own (or an older one that no longer agrees) and tells no
// insurance.
CalculationOffer calculationOffer(const LedgerSheet& sheet, int month,
                                  const PayRecordOfMonth& payRecordOf);

}  // namespace nencho
