#include "ledger/ledger_tools.h"

#include <stdexcept>

#include "common/amount.h"
#include "ledger/ledger_totals.h"
#include "ledger/pay_statement.h"
#include "withholding/social_insurance.h"

namespace nencho {

std::optional<LedgerSheet> copiedForward(const LedgerSheet& sheet, int month) {
    if (month < kFirstMonthRow || month > kLastMonthRow)
        throw std::out_of_range("copy of month " + std::to_string(month));
    LedgerSheet copied = sheet;
    for (int column = 1; column <= kLedgerColumns; ++column) {
        const auto c = static_cast<LedgerColumn>(column);
        for (int later = month + 1; later <= kLastMonthRow; ++later)
            copied.setCell(later, c, sheet.cell(month, c));
    }
    if (!sumsFit(copied)) return std::nullopt;
    return copied;
}

std::optional<std::int32_t> payBeforeBonus(const LedgerSheet& sheet,
                                           std::string_view bonusMonthText) {
    const auto month = readSmallNumber(bonusMonthText);  // as typed: "5.5" names no month
    if (!month || *month <= kFirstMonthRow || *month > kLastMonthRow) return std::nullopt;
    const std::int32_t pay = sheet.cell(*month - 1, LedgerColumn::Pay);
    if (pay == 0) return std::nullopt;
    return pay;
}

std::int32_t dependantsBeforeMonth(const LedgerSheet& sheet, int month) {
    if (month <= kFirstMonthRow || month > kLastMonthRow) return 0;
    const std::int32_t count = sheet.cell(month - 1, LedgerColumn::Dependants);
    return count < 0 ? 0 : count;
}

InsurancesTold insurancesBeforeMonth(const LedgerSheet& sheet, int month,
                                     const PayRecordOfMonth& payRecordOf) {
    InsurancesTold told;
    if (month <= kFirstMonthRow || month > kLastMonthRow) return told;
    for (int before = month - 1; before >= kFirstMonthRow; --before) {
        if (sheet.cell(before, LedgerColumn::Pay) == 0) break;
        const auto record = payRecordOf(before);
        if (!record || !payRecordAgrees(*record, sheet, before)) continue;
        const int grade = standardGrade(record->pay);
        if (!told.health && healthPremium(grade, NursingCare::Without) > 0)
            told.health = record->health != 0;
        if (!told.pension && pensionPremium(grade) > 0) told.pension = record->pension != 0;
        if (!told.employment && employmentPremium(record->pay) > 0)
            told.employment = record->employment != 0;
        if (told.health && told.pension && told.employment) break;
    }
    return told;
}

int nextPayDayPresetStep(std::string_view counter) {
    const auto step = parseAmount(counter);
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
    if (step < 3 || step > kPayDayPresetSteps)
        throw std::out_of_range("pay-day preset " + std::to_string(step));
    days.fill(kSameDay[step - 3]);
    return days;
}

}  // namespace nencho
