#pragma once
// Whether the ledger screen will take a row that a calculation is about to hand back, asked
// before the calculation writes anything of its own.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace nencho {

struct MonthRowAmounts {
    std::int32_t pay = 0;
    std::int32_t socialInsurance = 0;
    std::int32_t afterSocialInsurance = 0;
    std::int32_t tax = 0;
};

// The ledger refuses a row whose month, bonus or grand totals would leave 32 bits. Reads the
// person's stored ledger (a missing one as empty) and puts this row in place of the month's. A
// ledger that cannot be read refuses every row: throws the Failure the clerk reads.
bool ledgerTakesMonthRow(const std::string& ledgerPath, int month, const MonthRowAmounts& row);

// The ledger's save writes every text of the ledger, as its boxes hold them now: when one cannot
// be stored, what the clerk reads (what was not saved, then the box and the character).
std::optional<QString> ledgerTextRefusal(const QString& notSaved);

}  // namespace nencho
