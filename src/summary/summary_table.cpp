/*
 * Totals each person's ledger rows of pay and tax for one company and year, together with the
 * year-end balances, into a SummaryTable. companyYearEndResults first gathers each person's stored
 * year-end result. summarise then runs a SummaryRun that reads each ledger file and adds it row by
 * row into 64-bit sums, narrowing every sum to 32 bits only at the end and throwing a Failure that
 * names the first sum that does not fit. Unreadable ledgers are listed rather than ending the run,
 * and describeUnreadable turns that list into the message shown.
 */
#include "summary/summary_table.h"

#include <optional>

#include "common/amount.h"
#include "common/failure.h"
#include "common/int32.h"
#include "common/paths.h"
#include "ledger/ledger_file.h"
#include "platform/record_error.h"
#include "yearend/adjustment_replay.h"

namespace nencho {

namespace {

// The sums of one run, wide enough that no 99 signed 32-bit values can pass their range.
struct WideSums {
    // Sized kLedgerRows + 1 so the index is the row number; index 0 is unused.
    std::array<std::int64_t, kLedgerRows + 1> pay{};
    std::array<std::int64_t, kLedgerRows + 1> tax{};
    std::int64_t balance = 0;
};

// Names a row for the messages that report an overflowing sum. For example, row 3 gives "3月", and
// kFirstBonusRow gives "賞与1". Any row past kBonusTotalRow is named "総計".
std::string rowName(int row) {
    if (row <= kLastMonthRow) return decimal(row) + "月";
    if (row == kMonthTotalRow) return "月の合計";
    if (row <= kLastBonusRow) return "賞与" + decimal(row - kFirstBonusRow + 1);
    if (row == kBonusTotalRow) return "賞与の合計";
    return "総計";
}

[[noreturn]] void failOutOfRange(const std::string& sumName) {
    throw Failure(sumName + "が扱える金額の範囲を超えるため、集計できません。");
}

// Narrows a 64-bit sum to 32 bits, or throws a Failure naming the sum when it does not fit.
std::int32_t checkedSum(std::int64_t sum, const std::string& sumName) {
    const auto fitted = fitInt32(sum);
    if (!fitted) failOutOfRange(sumName);
    return *fitted;
}

class SummaryRun {
  public:
    // Holds a reference to taxYearCode, so the run must not outlive the string passed in.
    SummaryRun(const std::string& taxYearCode, std::int16_t companyCode)
        : taxYearCode_(taxYearCode), companyCode_(companyCode) {}

    SummaryTable run(const CompanyResults& results) {
        // Every person code in the range is tried, whether or not a ledger exists for that person.
        for (int person = kFirstPersonCode; person <= kLastPersonCode; ++person) addLedger(person);
        for (const auto& [person, balance] : results.balances) {
            sums_.balance += balance;
            ++table_.balancePersons;
        }
        return checkedTable();
    }

  private:
    void addLedger(int person) {
        const auto path = ledgerFilePath(taxYearCode_, {companyCode_, person});
        try {
            // When no path can be formed the error kind is Overflow, and path.value_or("") below
            // lets that person be listed with an empty path.
            if (!path) fail(FileErrorKind::Overflow);
            const LedgerSheet sheet = readLedgerFile(*path).sheet;
            for (int row = 1; row <= kLedgerRows; ++row) {
                sums_.pay[row] += sheet.cell(row, LedgerColumn::Pay);
                sums_.tax[row] += sheet.cell(row, LedgerColumn::Tax);
            }
        } catch (const RecordError& error) {
            // A record of work cut short that cannot be put back yet ends the sum: no total
            // counts a person part old, part new, and the clerk reads of it by the person.
            if (error.kind() == FileErrorKind::NotPutBackYet) throw;
            // A missing file is skipped without being listed, so a person with no ledger adds
            // nothing. Any other read error is recorded as unreadable, and the run goes on.
            if (!error.isMissingFile())
                table_.unreadable.push_back({person, path.value_or(""), describe(error.kind())});
        }
    }

    SummaryTable checkedTable() {
        // All pay rows are checked before any tax row, so when both overflow, a pay sum is the one
        // reported.
        for (int row = 1; row <= kLedgerRows; ++row)
            table_.rows[row].pay = checkedSum(sums_.pay[row], rowName(row) + "の給与支給額の合計");
        for (int row = 1; row <= kLedgerRows; ++row)
            table_.rows[row].tax =
                checkedSum(sums_.tax[row], rowName(row) + "の源泉所得税額の合計");
        // Must follow the row checks, because the half-years add the rows' narrowed values.
        table_.firstHalf = halfYear(1, kFirstHalfLastRow, "１月から６月まで");
        table_.secondHalf = halfYear(kFirstHalfLastRow + 1, kLastMonthRow, "７月から１２月まで");
        table_.balanceTotal = checkedSum(sums_.balance, "年末調整の超過・不足の合計額");
        return table_;
    }

    // The half-year adds the row totals as shown, so its figures always match the rows.
    PayAndTax halfYear(int firstRow, int lastRow, const std::string& name) const {
        // Kept in 64 bits because six 32-bit row values can together pass the 32-bit range before
        // the check.
        std::int64_t pay = 0;
        std::int64_t tax = 0;
        for (int row = firstRow; row <= lastRow; ++row) {
            pay += table_.rows[row].pay;
            tax += table_.rows[row].tax;
        }
        return {checkedSum(pay, name + "の給与支給額の計"),
                checkedSum(tax, name + "の源泉所得税額の計")};
    }

    const std::string& taxYearCode_;
    std::int16_t companyCode_;
    WideSums sums_;
    SummaryTable table_;
};

}  // namespace

CompanyResults companyYearEndResults(const std::string& taxYearCode, std::int16_t companyCode) {
    CompanyResults company;
    for (int person = kFirstPersonCode; person <= kLastPersonCode; ++person) {
        // Only persons with a year-end owner are looked at. A stored result adds to the balances
        // only when it has actually run, while its failure and notice texts are collected either
        // way.
        const auto owner = yearEndOwner(taxYearCode, companyCode, person);
        if (!owner) continue;
        const ResultForShowing showing = storedResultForShowing(*owner);
        if (!showing.failure.empty()) company.failures.push_back(showing.failure);
        if (!showing.notice.empty()) company.notices.push_back(showing.notice);
        if (showing.result && showing.result->ran())
            company.balances.emplace_back(person,
                                          showing.result->made.result[AdjustmentValue::Balance]);
    }
    return company;
}

SummaryTable summarise(const std::string& taxYearCode, std::int16_t companyCode,
                       const CompanyResults& results) {
    // A fresh SummaryRun per call starts its sums and table from zero.
    return SummaryRun(taxYearCode, companyCode).run(results);
}

std::string describeUnreadable(const std::vector<UnreadableRecord>& records) {
    std::string text = "次の記録が読めないため、集計に含めていません。";
    // One line per record, each giving the person code, the path and the reason.
    for (const UnreadableRecord& record : records) {
        text += "\n個人コード " + decimal(record.personCode) + " の源泉徴収簿（" +
                record.systemPath + "）：" + record.reason;
    }
    return text;
}

}  // namespace nencho
