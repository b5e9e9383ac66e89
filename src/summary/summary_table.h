#pragma once
// The summary table of one company and working year: the pay and the withholding tax of every
// ledger row summed over the company's persons 1 to 99, the same two sums for January to June
// and for July to December, and the net total of the persons' year-end balances.
// Code 100 would be person 0 of the next company, so it is never read.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/keys.h"
#include "ledger/ledger_table.h"

namespace nencho {

struct PayAndTax {
    std::int32_t pay = 0;
    std::int32_t tax = 0;
    bool operator==(const PayAndTax&) const = default;
};

// A person's ledger that is there but cannot be read; the person is left out of its sums.
struct UnreadableRecord {
    int personCode = 0;
    std::string systemPath;
    std::string reason;
    bool operator==(const UnreadableRecord&) const = default;
};

struct SummaryTable {
    // Index 1 to 18 the ledger rows as the persons' ledgers store them: rows 13, 17 and 18 add
    // up each person's own totals, not the rows above them. Index 0 is unused.
    std::array<PayAndTax, kLedgerRows + 1> rows{};
    PayAndTax firstHalf;   // rows 1 to 6
    PayAndTax secondHalf;  // rows 7 to 12
    // Above 0 the persons owe more tax in all than was withheld (不足); below 0 more was
    // withheld than owed (超過).
    std::int32_t balanceTotal = 0;
    int balancePersons = 0;  // the persons whose year-end result the total covers
    std::vector<UnreadableRecord> unreadable;

    const PayAndTax& row(int ledgerRow) const { return rows.at(ledgerRow); }
    bool operator==(const SummaryTable&) const = default;
};

inline constexpr int kFirstHalfLastRow = 6;

// The year-end balance of each person 1 to 99 of the company, as their stored decision made from
// their records as they stand gives it (yearend/adjustment_replay.h). Writes nothing.
struct CompanyResults {
    // The persons with a stored decision made, and the balance it gives, by person code.
    std::vector<std::pair<int, std::int32_t>> balances;
    // Why, for each person whose stored result could not be made, naming the person: their
    // balance is left out.
    std::vector<std::string> failures;
    // The persons whose records make their stored "年末調整実行" refuse, for the clerk to know.
    std::vector<std::string> notices;
};
CompanyResults companyYearEndResults(const std::string& taxYearCode, std::int16_t companyCode);

// Reads the ledger of each person 1 to 99 of the company in the year's folder through its one
// reader, and adds the balances given. A person without a ledger adds nothing to its sums; a
// ledger that cannot be read is listed in `unreadable` and adds nothing either. Throws a Failure
// naming the sum when a sum leaves the signed 32-bit range, and the RecordError (NotPutBackYet)
// of a record of work cut short that cannot be put back yet.
SummaryTable summarise(const std::string& taxYearCode, std::int16_t companyCode,
                       const CompanyResults& results);

// The message that names the records a summary left out.
std::string describeUnreadable(const std::vector<UnreadableRecord>& records);

}  // namespace nencho
