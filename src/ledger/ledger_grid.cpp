/*
 * Numbers the ledger screen's boxes from each row's first box. ledgerRowBoxes gives a row's block,
 * and ledgerBox, payDateBox and the clearing lists all read from the same month and bonus bases. A
 * change of layout is therefore made in monthBase, bonusBase and the pay boxes of the total rows.
 */
#include "ledger/ledger_grid.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace nencho {

namespace {

constexpr int monthBase(int month) {
    // Month 1 starts at 11 (pay 12 through tax again 18), and month 12 starts at 110 (pay 111
    // through 117).
    return 11 + 9 * (month - 1);
}
constexpr int bonusBase(int bonus) {
    // Bonus 1 starts at 127: month 127, day 128, then pay 129 through tax again 135. Bonus 3
    // starts at 145.
    return 127 + 9 * (bonus - 1);
}

LedgerRowBoxes fromPay(int date, int bonusMonth, int pay) {
    // The seven columns from pay to tax again sit in consecutive boxes, with over/under between
    // tax and tax again.
    return {date, bonusMonth, pay, pay + 1, pay + 2, pay + 3, pay + 4, pay + 5, pay + 6};
}

}  // namespace

LedgerRowBoxes ledgerRowBoxes(int row) {
    if (row >= kFirstMonthRow && row <= kLastMonthRow)
        return fromPay(monthBase(row), 0, monthBase(row) + 1);
    if (row >= kFirstBonusRow && row <= kLastBonusRow) {
        const int base = bonusBase(row - kFirstBonusRow + 1);
        // A bonus's month box is its base, and its day box is the one after it.
        return fromPay(base + 1, base, base + 2);
    }
    switch (row) {
        case kMonthTotalRow:
            return fromPay(0, 0, 120);
        case kBonusTotalRow:
            return fromPay(0, 0, 154);
        case kGrandTotalRow:
            return fromPay(0, 0, 165);
    }
    throw std::out_of_range("ledger row " + std::to_string(row));
}

int ledgerBox(int row, LedgerColumn column) {
    const LedgerRowBoxes boxes = ledgerRowBoxes(row);
    switch (column) {
        case LedgerColumn::Pay:
            return boxes.pay;
        case LedgerColumn::SocialInsurance:
            return boxes.insurance;
        case LedgerColumn::AfterInsurance:
            return boxes.afterInsurance;
        case LedgerColumn::Tax:
            return boxes.tax;
        case LedgerColumn::Dependants:
            return boxes.dependants;
    }
    throw std::out_of_range("ledger column");
}

int payDateBox(int index) {
    if (index >= 1 && index <= 12) return monthBase(index);
    if (index >= 13 && index <= kPayDateTextCount) {
        // Texts 13 to 18 go two to a bonus, month then day: text 14 is bonus 1's day, 127 + 1 =
        // 128.
        const int bonus = (index - 13) / 2 + 1;
        return bonusBase(bonus) + (index - 13) % 2;
    }
    throw std::out_of_range("pay-date text " + std::to_string(index));
}

std::vector<BoxText> payDateBoxTexts(const PayDateTexts& texts) {
    std::vector<BoxText> named;
    for (int index = 1; index <= kPayDateTextCount; ++index) {
        const int bonus = (index - 13) / 2 + 1;
        // From index 13 on, odd indexes are a bonus's month and even ones its day; bonus is used
        // only past index 12.
        std::string box = index <= 12      ? std::to_string(index) + "月の日"
                          : index % 2 == 1 ? "賞与" + std::to_string(bonus) + "の月"
                                           : "賞与" + std::to_string(bonus) + "の日";
        named.push_back({std::move(box), texts[static_cast<std::size_t>(index - 1)]});
    }
    return named;
}

std::vector<int> displayClearBoxes() {
    std::vector<int> boxes;
    for (int row = 1; row <= kLedgerRows; ++row) {
        const LedgerRowBoxes b = ledgerRowBoxes(row);
        // Only a total row has no date box, and its dependants box is left alone.
        const bool isTotal = b.date == 0;
        if (b.bonusMonth) boxes.push_back(b.bonusMonth);
        if (b.date) boxes.push_back(b.date);
        for (int box : {b.pay, b.insurance, b.afterInsurance}) boxes.push_back(box);
        if (!isTotal) boxes.push_back(b.dependants);
        boxes.push_back(b.tax);
        boxes.push_back(b.taxAgain);
    }
    return boxes;
}

std::vector<int> monthRowBoxes(int month) {
    std::vector<int> boxes;
    // Takes boxes base to base + 7: the day, then pay through tax again, including over/under.
    for (int box = monthBase(month); box < monthBase(month) + 8; ++box) boxes.push_back(box);
    return boxes;
}

}  // namespace nencho
