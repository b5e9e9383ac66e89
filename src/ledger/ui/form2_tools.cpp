// The ledger's row tools: the display clear, the stored record shown again, the pay-day presets of
// "日", the row clears and END.
#include "ledger/ledger_grid.h"
#include "ledger/ledger_tools.h"
#include "ledger/ui/form2.h"
#include "ledger/ui/form2_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/text_refusal.h"

namespace nencho {

using namespace form2;

void Form2::connectTools() {
    onPress(kDisplayClearButton, [this] { clearDisplay(); });
    onPress(kShowStoredButton, [this] { showStored(); });
    onPress(kPayDayPresetButton, [this] { nextPayDayPreset(); });
    onPress(kEndButton, [] {
        dialogs().beep();
        endProgram();
    });
    for (int month = kFirstMonthRow; month <= kLastMonthRow; ++month)
        onPress(rowClearButton(month), [this, month] { clearMonthRow(month); });
    onPress(kDeleteButton, [this] { deleteLedger(); });
    connectCopies();
    connectPayStatements();
}

// Empties the grid on screen only; the records and the preset counter stay, and the next save
// takes every date the clerk does not set again from the record.
void Form2::clearDisplay() {
    for (int number : displayClearBoxes()) setBox(number, {});
    shownDates_.fill({});
    datesSet_.fill(false);
}

// The month leaves the person's ledger (its five columns and its day) with the totals and what
// they feed, as one save; the grid then shows the record.
void Form2::clearMonthRow(int month) {
    runReported(windowTitle(), [this, month] {
        if (!isLedgerPerson(owner_, windowTitle())) return;
        LedgerRecord draft = recordToChange();
        PayDateTexts dates = datesToStore(draft.payDates);
        dates[month - 1].clear();
        // The save writes every text of the ledger: one that cannot be stored refuses the clear
        // before anything changes.
        if (const auto refusal =
                textRefusal(payDateBoxTexts(dates), QString("%1月は消していません。").arg(month)))
            return reportRefusal(windowTitle(), *refusal);
        for (int column = 1; column <= kLedgerColumns; ++column)
            draft.sheet.setCell(month, static_cast<LedgerColumn>(column), 0);
        for (int number : monthRowBoxes(month)) setBox(number, {});
        setDate(month, {});
        totalMonths(std::move(draft));
    });
}

void Form2::nextPayDayPreset() {
    const int step = nextPayDayPresetStep(textOf(kPresetCounterBox).toStdString());
    setTextOf(kPresetCounterBox, QString::number(step));
    const auto days = payDayPreset(step);
    for (int month = kFirstMonthRow; month <= kLastMonthRow; ++month)
        setDate(month, QString::fromStdString(days[month - 1]));
}

}  // namespace nencho
