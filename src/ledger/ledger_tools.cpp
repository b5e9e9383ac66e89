/*
 * Copies one month's row of a ledger sheet into every later month, and steps through the pay-day
 * presets. copiedForward works on a copy and uses sumsFit to refuse any result whose totals would
 * leave the signed 32-bit range. nextPayDayPresetStep turns the counter text into the next step,
 * and payDayPreset gives that step's twelve day texts.
 */
#include "ledger/ledger_tools.h"

#include <stdexcept>

#include "common/amount.h"
#include "ledger/ledger_totals.h"

namespace nencho {

std::optional<LedgerSheet> copiedForward(const LedgerSheet& sheet, int month) {
    // A month outside the month rows throws instead of returning no value.
    if (month < kFirstMonthRow || month > kLastMonthRow)
        throw std::out_of_range("copy of month " + std::to_string(month));
    LedgerSheet copied = sheet;
    for (int column = 1; column <= kLedgerColumns; ++column) {
        const auto c = static_cast<LedgerColumn>(column);
        // Only later months are written, and the month itself stays as it was; for December the
        // loop never runs, so the copy equals the sheet.
        for (int later = month + 1; later <= kLastMonthRow; ++later)
            copied.setCell(later, c, sheet.cell(month, c));
    }
    if (!sumsFit(copied)) return std::nullopt;
    return copied;
}

int nextPayDayPresetStep(std::string_view counter) {
    const auto step = parseAmount(counter);
    // For example, "3" gives 4, "9" gives 9 % 9 + 1 = 1, and "abc" or "10" count as 0 and give 1.
    const int current = step && *step >= 0 && *step <= kPayDayPresetSteps ? *step : 0;
    return current % kPayDayPresetSteps + 1;
}

std::array<std::string, 12> payDayPreset(int step) {
    static const char* const kSameDay[] = {"25", "20", "15", "10", "5", "1", ""};
    std::array<std::string, 12> days;
    switch (step) {
        case 1:
            days = {"31", "28", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};
            return days;
        case 2:
            days.fill("30");
            days[1] = "28";
            return days;
    }
    // Steps 3 to 9 index kSameDay from 0 to 6: step 3 fills every month with "25", and step 8 with
    // "1".
    if (step < 3 || step > kPayDayPresetSteps)
        throw std::out_of_range("pay-day preset " + std::to_string(step));
    days.fill(kSameDay[step - 3]);
    return days;
}

}  // namespace nencho
