/*
 * Forms the ledger's total rows and the feed read by other screens. wideSum adds a column in 64
 * bits, fitInt32 checks the result, and setTotalRow writes a row only once every yen column fits.
 * Grand totals read rows 13 and 17 as they are stored, so formMonthTotals and formBonusTotals must
 * run first for the grand totals to be current.
 */
#include "ledger/ledger_totals.h"

#include "common/int32.h"

namespace nencho {

namespace {

std::int64_t wideSum(const LedgerSheet& sheet, int first, int last, LedgerColumn column) {
    std::int64_t sum = 0;
    // The rows are inclusive, and first greater than last sums to 0.
    for (int row = first; row <= last; ++row) sum += sheet.cell(row, column);
    return sum;
}

// Sets row `target` of every yen column to sum(column), or nothing when one does not fit.
template <class Sum>
bool setTotalRow(LedgerSheet& sheet, int target, Sum sum) {
    // Every total is gathered before any is written, so a column that fails part-way leaves no
    // cell of the target row changed.
    std::int32_t totals[std::size(kAmountColumns)];
    for (std::size_t i = 0; i < std::size(kAmountColumns); ++i) {
        const auto total = fitInt32(sum(kAmountColumns[i]));
        if (!total) return false;
        totals[i] = *total;
    }
    for (std::size_t i = 0; i < std::size(kAmountColumns); ++i)
        sheet.setCell(target, kAmountColumns[i], totals[i]);
    return true;
}

// A December computed holds something in its row; one never computed, or cleared, holds nothing.
bool isDecemberComputed(const LedgerSheet& sheet) {
    // Every column counts, dependants included, so a December with only a dependants count still
    // counts as computed.
    for (int column = 1; column <= kLedgerColumns; ++column)
        if (sheet.cell(kLastMonthRow, static_cast<LedgerColumn>(column)) != 0) return true;
    return false;
}

}  // namespace

std::optional<std::int32_t> sumOfRows(const LedgerSheet& sheet, int first, int last,
                                      LedgerColumn column) {
    return fitInt32(wideSum(sheet, first, last, column));
}

bool formMonthTotals(LedgerSheet& sheet) {
    return setTotalRow(sheet, kMonthTotalRow, [&](LedgerColumn column) {
        return wideSum(sheet, kFirstMonthRow, kLastMonthRow, column);
    });
}

bool formBonusTotals(LedgerSheet& sheet) {
    return setTotalRow(sheet, kBonusTotalRow, [&](LedgerColumn column) {
        return wideSum(sheet, kFirstBonusRow, kLastBonusRow, column);
    });
}

bool formGrandTotals(LedgerSheet& sheet) {
    return setTotalRow(sheet, kGrandTotalRow, [&](LedgerColumn column) {
        // One side is widened before adding, so two totals that each fit cannot overflow when
        // summed.
        return std::int64_t{sheet.cell(kMonthTotalRow, column)} +
               sheet.cell(kBonusTotalRow, column);
    });
}

bool sumsFit(const LedgerSheet& sheet) {
    for (LedgerColumn column : kAmountColumns) {
        const std::int64_t months = wideSum(sheet, kFirstMonthRow, kLastMonthRow, column);
        const std::int64_t bonuses = wideSum(sheet, kFirstBonusRow, kLastBonusRow, column);
        // A sheet that passes lets formMonthTotals, formBonusTotals and then formGrandTotals all
        // succeed, because the grand total is then months plus bonuses.
        if (!fitInt32(months) || !fitInt32(bonuses) || !fitInt32(months + bonuses)) return false;
    }
    return true;
}

LedgerFeed feedOf(const LedgerSheet& sheet) {
    std::optional<std::int32_t> decemberDependants;
    // A computed December whose dependants cell holds 0 feeds 0, not "none".
    if (isDecemberComputed(sheet))
        decemberDependants = sheet.cell(kLastMonthRow, LedgerColumn::Dependants);
    return {
        sheet.cell(kMonthTotalRow, LedgerColumn::Pay),
        sheet.cell(kMonthTotalRow, LedgerColumn::Tax),
        sheet.cell(kBonusTotalRow, LedgerColumn::Pay),
        sheet.cell(kBonusTotalRow, LedgerColumn::Tax),
        sheet.cell(kGrandTotalRow, LedgerColumn::Pay),
        sheet.cell(kGrandTotalRow, LedgerColumn::Tax),
        sheet.cell(kGrandTotalRow, LedgerColumn::SocialInsurance),
        decemberDependants,
    };
}

}  // namespace nencho
