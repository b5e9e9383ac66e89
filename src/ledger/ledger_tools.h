#pragma once
// The ledger's row tools that work on values: copying a month into the later months, and the
// cycle of pay-day presets behind the "日" button.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ledger/ledger_table.h"
#include "withholding/monthly_pay_record.h"

namespace nencho {

// The sheet with month `month`'s five columns copied into every later month; no value when
// the copied year would no longer sum within the signed 32-bit range.
std::optional<LedgerSheet> copiedForward(const LedgerSheet& sheet, int month);

// Where the calculation screens start for a person taken up anew, from that person's sheet:
// the pay of the month before a bonus, whose month is the bonus's month text (none when the
// text names no month of the year, the bonus falls in January or that month has no pay), and
// the number of dependants of the month before a month (0 for January and below 0).
std::optional<std::int32_t> payBeforeBonus(const LedgerSheet& sheet,
                                           std::string_view bonusMonthText);
std::int32_t dependantsBeforeMonth(const LedgerSheet& sheet, int month);

// Whether each insurance was deducted in the months a person's calculation was last made with;
// nothing where no month tells.
struct InsurancesTold {
    std::optional<bool> health;
    std::optional<bool> pension;
    std::optional<bool> employment;
    friend bool operator==(const InsurancesTold&, const InsurancesTold&) = default;
};
// The month's pay record, or none (never computed, or not to be read).
using PayRecordOfMonth = std::function<std::optional<MonthlyPayRecord>(int month)>;
// Looks back from the month before `month` while the months hold a pay. A month tells an
// insurance when its pay record is its own calculation (agrees with the month's line of the
// sheet) and its pay incurs that premium, so that a premium of 0 can only mean it was not
// deducted. A month entered by hand keeps no record of its own (or an older one that no longer
// agrees) and is passed over for the month before it.
InsurancesTold insurancesBeforeMonth(const LedgerSheet& sheet, int month,
                                     const PayRecordOfMonth& payRecordOf);

inline constexpr int kPayDayPresetSteps = 9;

// The step a press takes after the counter text: one more, back to 1 after 9. A counter that
// does not hold a step (empty, not a number, out of range) counts as 0.
int nextPayDayPresetStep(std::string_view counter);

// The twelve pay days (January to December) of preset step 1 to 9.
std::array<std::string, 12> payDayPreset(int step);

}  // namespace nencho
