// The ledger's month and bonus totals, the grand totals of the save, and what they feed: the
// insurance and dependants records, which the insurance screen (Form4) and the dependants
// screen (Form5) show. The screens that show them, and the year-end sheet, follow the records
// once the save stands (Screen::followRecords).
#include "common/amount.h"
#include "common/keys.h"
#include "ledger/ledger_grid.h"
#include "ledger/ledger_totals.h"
#include "ledger/ui/form2.h"
#include "ledger/ui/form2_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reported_action.h"
#include "yearend/year_end_feed.h"

namespace nencho {

using namespace form2;

namespace {

// Whether the save can form the grand totals of the sheet: a totals button that takes rows the
// save would then refuse shows and feeds nothing.
bool grandTotalsFit(LedgerSheet sheet) {
    return sumsFit(sheet) && formGrandTotals(sheet);
}

}  // namespace

// Pressed by the monthly screen once it wrote back the month handed to it: that row, as the
// calculation wrote it, into the person's stored ledger, the month totals, then the save. No
// other box of the grid is read.
void Form2::monthTotals() {
    if (!owner_) return;
    auto draft = draftToChange();
    if (!draft) return;
    takeHandedRow(draft->sheet, handedMonth_);
    if (!totalMonths(std::move(*draft))) overflowReported_ = true;  // the next save is refused
}

// The same for the bonus handed to the bonus screen; that screen presses the save itself.
void Form2::bonusTotals() {
    if (!owner_) return;
    auto draft = draftToChange();
    if (!draft) return;
    takeHandedRow(draft->sheet, handedBonus_);
    if (!totalBonuses(std::move(*draft))) overflowReported_ = true;
}

// The row's pay, social insurance, after-insurance, dependants and tax boxes into the draft, once:
// the row is no longer handed over.
void Form2::takeHandedRow(LedgerSheet& draft, std::optional<HandedRow>& handed) {
    if (!handed || handed->owner != *owner_) return;
    const int row = handed->row;
    handed.reset();
    takePayAsShown(row);  // written back by the calculation, not typed
    for (int column = 1; column <= kLedgerColumns; ++column) {
        const auto c = static_cast<LedgerColumn>(column);
        draft.setCell(row, c, readBox(ledgerBox(row, c)));
    }
}

// The month totals of a draft of the person's ledger, shown, then the save of that draft. False
// when a sum does not fit: nothing is kept, and the grid shows the record again.
bool Form2::totalMonths(LedgerRecord draft) {
    if (!formMonthTotals(draft.sheet) || !grandTotalsFit(draft.sheet)) {
        refuseOverflow();
        showStored();
        return false;
    }
    overflowReported_ = false;
    showTotalRow(kMonthTotalRow, draft.sheet);
    formed_ = Formed{*owner_, std::move(draft)};
    press(kSaveButton);
    return true;
}

// The same for the bonuses, without the save.
bool Form2::totalBonuses(LedgerRecord draft) {
    if (!formBonusTotals(draft.sheet) || !grandTotalsFit(draft.sheet)) {
        refuseOverflow();
        showStored();
        return false;
    }
    overflowReported_ = false;
    showTotalRow(kBonusTotalRow, draft.sheet);
    formed_ = Formed{*owner_, std::move(draft)};
    return true;
}

// A sum beyond the signed 32-bit range: nothing is taken, shown or stored.
void Form2::refuseOverflow() {
    showMessage(
        "合計が 2,147,483,647 円を超えるため計算できません。\n"
        "入力した金額を確かめてください。",
        "源泉徴収簿", MessageIcon::Exclamation);
}

void Form2::showTotalRow(int row, const LedgerSheet& totals) {
    const LedgerRowBoxes boxes = ledgerRowBoxes(row);
    showAmount(boxes.pay, totals.cell(row, LedgerColumn::Pay));
    showAmount(boxes.insurance, totals.cell(row, LedgerColumn::SocialInsurance));
    showAmount(boxes.afterInsurance, totals.cell(row, LedgerColumn::AfterInsurance));
    showAmount(boxes.tax, totals.cell(row, LedgerColumn::Tax));
    showAmount(boxes.taxAgain, totals.cell(row, LedgerColumn::Tax));
}

// The save's share: the person's insurance and dependants records computed again from what they
// hold, the dependants with December's number of dependants once December is computed, whatever
// the insurance and dependants screens show. A record left as it is (one that cannot be read) is
// told with the save.
void Form2::feedSavedTotals() {
    const LedgerFeed feed = feedOf(sheet());
    const LedgerOwner owner = owner_.value();
    const auto key = personKey(owner.companyCode, owner.personCode);
    if (!key) return;  // codes that name no records: the ledger's write tells why
    for (const std::string& left :
         feedLedgerSave(workingYear().toStdString(), *key, feed.decemberDependants))
        reportFailure(QString::fromStdString(left));
}

// The grid of the person shown takes up the stored ledger again, a record other work changed as a
// load shows it, keeping a pay or a date the clerk typed and has not handed on; a new person's
// ledger is shown as loaded, nothing typed kept.
void Form2::takeUp(ClerksTyping typing) {
    if (!owner_) return;
    const LedgerSheet shownBefore = sheet();
    const LedgerRecord record = storedRecord();
    sheet() = record.sheet;
    if (typing == ClerksTyping::Goes) {
        formed_.reset();  // nothing formed for the one before is saved for the new person
        clearDisplay();
        fillGrid(record);
    } else {
        showRecord(record, &shownBefore);
    }
}

}  // namespace nencho
