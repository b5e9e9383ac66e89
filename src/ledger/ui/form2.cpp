/*
 * Builds the ledger screen, wires its buttons, and reads and writes its grid boxes by number.
 * gridBox prefers the box the layout stored in gridBoxes_ and otherwise looks it up by name. After
 * stageGrid, setBox writes into staged_ and box reads back from it. putStagedGridOnScreen then
 * writes each staged text to the screen once and ends staging. Each pay-box write is also kept by
 * row in shownPays_.
 */
#include "ledger/ui/form2.h"

#include <QLineEdit>

#include "common/amount.h"
#include "common/keys.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"

namespace nencho {

using namespace form2;

namespace {

QString rowName(int row) {
    if (row >= kFirstBonusRow && row <= kLastBonusRow)
        return "賞与" + QString::number(row - kFirstBonusRow + 1);
    // The month and bonus total rows share one name.
    if (row == kMonthTotalRow || row == kBonusTotalRow) return "合計";
    if (row == kGrandTotalRow) return "総計";
    // Any other row is taken to be a month, named for example "3月".
    return QString::number(row) + "月";
}

// A box of the grid in the clerk's words, "3月の社会保険料", to name it in a refusal.
QString gridBoxCaption(int number) {
    // Each row's seven boxes are scanned, and the first match names the box. Both tax columns
    // carry the same heading, and a number matching no box gets a general caption.
    for (int row = 1; row <= kLedgerRows; ++row) {
        const LedgerRowBoxes b = ledgerRowBoxes(row);
        const std::pair<int, const char*> columns[] = {{b.pay, "給与支給額"},
                                                       {b.insurance, "社会保険料"},
                                                       {b.afterInsurance, "社保控除後"},
                                                       {b.dependants, "扶養人数"},
                                                       {b.tax, "源泉所得税額"},
                                                       {b.overUnder, "年調過不足"},
                                                       {b.taxAgain, "源泉所得税額"}};
        for (const auto& [box, heading] : columns)
            if (box == number) return rowName(row) + "の" + heading;
    }
    return "源泉徴収簿の欄";
}

// The month or bonus row whose pay box this is; 0 for any other box.
int payBoxRow(int number) {
    // The scan runs from January through the last bonus row and skips only the month total row.
    for (int row = kFirstMonthRow; row <= kLastBonusRow; ++row)
        if (row != kMonthTotalRow && ledgerRowBoxes(row).pay == number) return row;
    return 0;
}

}  // namespace

Form2::Form2() : WorkScreen(kForm, kYearBox) {
    setWindowTitle("源泉徴収簿");
    QFont gridFont = font();
    gridFont.setPointSize(9);
    setFont(gridFont);
    setDesignSize(10560, 7260);
    buildHeadings();
    for (int month = kFirstMonthRow; month <= kLastMonthRow; ++month) buildMonthRow(month);
    buildTotalRow(kMonthTotalRow, "Text118", "合  計");
    for (int bonus = 1; bonus <= kBonusCount; ++bonus) buildBonusRow(bonus);
    buildTotalRow(kBonusTotalRow, "Text119", "合  計");
    buildTotalRow(kGrandTotalRow, "Text163", "総  計");
    buildOtherControls();
    setFocusOrder();

    onPress(kLoadButton, [this] { loadReported(); });
    onPress(kSaveButton, [this] { save(); });
    onPress(kMonthTotalsButton, [this] { monthTotals(); });
    onPress(kBonusTotalsButton, [this] { bonusTotals(); });
    connectRowEntry();
    connectTools();
    // With no owner read yet nothing is followed; otherwise the working year and both codes name
    // the records, and takeUp receives the clerk's typing.
    followRecords({[this]() -> std::optional<FollowedRecords> {
                       if (!owner_) return std::nullopt;
                       return FollowedRecords{workingYear().toStdString(), owner_->companyCode,
                                              owner_->personCode};
                   },
                   [this](ClerksTyping typing) { takeUp(typing); }});
}

// Created at start-up before the year box is written; the year is taken again when opened.
void Form2::formLoad() {
    press(kYearButton);
}

QString Form2::box(int number) const {
    // During staging, only boxes that were given a staged text read from staged_; every other box
    // still reads the screen.
    if (staging_ && number >= 0 && static_cast<std::size_t>(number) < staged_.size() &&
        staged_[static_cast<std::size_t>(number)])
        return *staged_[static_cast<std::size_t>(number)];
    return textIn(gridBox(number));
}

void Form2::setBox(int number, const QString& text) {
    // The pay box's row keeps the text even while staging.
    if (const int row = payBoxRow(number); row != 0)
        shownPays_[static_cast<std::size_t>(row)] = text;
    if (staging_ && number >= 0) {
        const auto index = static_cast<std::size_t>(number);
        // staged_ grows on demand; a negative number is never staged and goes straight to the
        // screen.
        if (index >= staged_.size()) staged_.resize(index + 1);
        staged_[index] = text;
    } else {
        setTextIn(gridBox(number), text);
    }
}

QLineEdit* Form2::gridBox(int number) const {
    const auto index = static_cast<std::size_t>(number);
    // A missing or null entry falls back to a lookup by the name boxName builds.
    if (number >= 0 && index < gridBoxes_.size() && gridBoxes_[index]) return gridBoxes_[index];
    return control<QLineEdit>(boxName(number));
}

void Form2::stageGrid() {
    staging_ = true;
}

void Form2::putStagedGridOnScreen() {
    if (!staging_) return;
    staging_ = false;
    for (std::size_t number = 0; number < staged_.size(); ++number) {
        if (!staged_[number]) continue;
        // Each text is moved out and its slot reset, so the next staging starts with nothing left
        // over.
        const QString text = std::move(*staged_[number]);
        staged_[number].reset();
        setTextIn(gridBox(static_cast<int>(number)), text);
    }
}

void Form2::showAmount(int number, std::int32_t value) {
    setBox(number, QString::fromStdString(formatAmount(value)));
}

// What the clerk typed in a box, or a refusal naming it before anything is written.
std::int32_t Form2::readBox(int number) const {
    // The text is read through box, so a staged text is what gets read during a load.
    return takeTypedNumber(box(number).toStdString(), gridBoxCaption(number).toStdString());
}

// Both codes as the boxes carry them (carriedCode), or none.
std::optional<LedgerOwner> Form2::codesFromBoxes() const {
    const auto company = carriedCode(textOf(kCompanyBox).toStdString());
    const auto person = carriedCode(textOf(kPersonBox).toStdString());
    // If either code is not carried, neither is returned.
    if (!company || !person) return std::nullopt;
    return LedgerOwner{*company, *person};
}

}  // namespace nencho
