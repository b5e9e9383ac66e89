// The ledger's month and bonus totals, the grand totals of the save, and what they feed: the
// year-end screen's (Form3) totals, and the insurance and dependants records, which the
// insurance screen (Form4) and the dependants screen (Form5) show.
#include "common/amount.h"
#include "common/keys.h"
#include "ledger/ledger_grid.h"
#include "ledger/ledger_totals.h"
#include "ledger/ui/form2.h"
#include "ledger/ui/form2_controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/screens.h"
#include "printing/ui/print_screen_follow.h"
#include "yearend/ui/form3_controls.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/form5_controls.h"
#include "yearend/ui/year_end_sheet_follow.h"
#include "yearend/year_end_feed.h"

namespace nencho {

using namespace form2;

namespace {

QString amount(std::int32_t value) {
    return QString::fromStdString(formatAmount(value));
}

// A screen showing a record the save feeds: its year, company and person boxes, the box that
// shows the ledger's figure (none when the ledger tells none), and the button that has it show
// its record again.
struct FedView {
    screens::PersonBoxes boxes;
    const char* fedBox;
    std::optional<QString> (*fedText)(const LedgerFeed& feed);
    const char* showRecordButton;
};

const FedView kFedViews[] = {
    {form4::kPersonBoxes, form4::kLedgerInsuranceBox,
     [](const LedgerFeed& feed) -> std::optional<QString> { return amount(feed.grandInsurance); },
     form4::kShowFedRecordButton},
    // Before December is computed the sheet keeps the number declared on it.
    {form5::kPersonBoxes, form5::kDependantsCountBox,
     [](const LedgerFeed& feed) -> std::optional<QString> {
         if (!feed.decemberDependants) return std::nullopt;
         return QString::number(*feed.decemberDependants);
     },
     form5::kShowFedRecordButton},
};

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

// The month totals of a draft of the person's ledger, shown and fed to the year-end sheet, then
// the save of that draft. False when a sum does not fit: nothing is fed or kept, and the grid
// shows the record again.
bool Form2::totalMonths(LedgerRecord draft) {
    if (!formMonthTotals(draft.sheet) || !grandTotalsFit(draft.sheet)) {
        refuseOverflow();
        showStored();
        return false;
    }
    overflowReported_ = false;
    showTotalRow(kMonthTotalRow, draft.sheet);
    const LedgerFeed feed = feedOf(draft.sheet);
    formed_ = Formed{*owner_, std::move(draft)};
    followLedgerPerson();
    fedAhead_ = true;
    screens::write(form3::kForm, form3::kMonthPayBox, amount(feed.monthPay));
    screens::write(form3::kForm, form3::kMonthTaxBox, amount(feed.monthTax));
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
    const LedgerFeed feed = feedOf(draft.sheet);
    formed_ = Formed{*owner_, std::move(draft)};
    followLedgerPerson();
    fedAhead_ = true;
    screens::write(form3::kForm, form3::kBonusPayBox, amount(feed.bonusPay));
    screens::write(form3::kForm, form3::kBonusTaxBox, amount(feed.bonusTax));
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

// Makes the year-end sheet hold the ledger's year, company and person before it is fed, taking
// the person up as the main menu does, so that it never shows these figures as another person's
// or another year's.
void Form2::followLedgerPerson() {
    const LedgerOwner owner = owner_.value();
    if (screens::namesPerson(form3::kPersonBoxes, workingYear(), owner.companyCode,
                             owner.personCode))
        return;
    screens::write(form3::kForm, form3::kYearBox, workingYear());
    screens::write(form3::kForm, form3::kCompanyBox, QString::number(owner.companyCode));
    screens::write(form3::kForm, form3::kPersonBox, QString::number(owner.personCode));
    for (const char* button : {form3::kYearButton, form3::kClearButton, form3::kLoadButton})
        screens::press(form3::kForm, button);
}

// The load's share: the seven total boxes of the year-end screen, as stored (zeros for a
// person without a ledger).
void Form2::feedLoadedTotals() {
    const LedgerFeed feed = feedOf(sheet());
    followLedgerPerson();
    screens::write(form3::kForm, form3::kMonthPayBox, amount(feed.monthPay));
    screens::write(form3::kForm, form3::kMonthTaxBox, amount(feed.monthTax));
    screens::write(form3::kForm, form3::kBonusPayBox, amount(feed.bonusPay));
    screens::write(form3::kForm, form3::kBonusTaxBox, amount(feed.bonusTax));
    screens::write(form3::kForm, form3::kGrandPayBox, amount(feed.grandPay));
    screens::write(form3::kForm, form3::kGrandTaxBox, amount(feed.grandTax));
    screens::write(form3::kForm, form3::kGrandInsuranceBox, amount(feed.grandInsurance));
}

// The save's share: grand totals to the year-end screen, and the person's insurance and
// dependants records computed again from what they hold, the dependants with December's number
// of dependants once December is computed, whatever the insurance and dependants screens show. A
// record left as it is (one that cannot be read) is told with the save.
void Form2::feedSavedTotals() {
    const LedgerFeed feed = feedOf(sheet());
    followLedgerPerson();
    screens::write(form3::kForm, form3::kGrandPayBox, amount(feed.grandPay));
    screens::write(form3::kForm, form3::kGrandTaxBox, amount(feed.grandTax));
    screens::write(form3::kForm, form3::kGrandInsuranceBox, amount(feed.grandInsurance));
    const LedgerOwner owner = owner_.value();
    const auto key = personKey(owner.companyCode, owner.personCode);
    if (!key) return;  // codes that name no records: the ledger's write tells why
    for (const std::string& left :
         feedLedgerSave(workingYear().toStdString(), *key, feed.decemberDependants))
        reportFailure(QString::fromStdString(left));
}

// The insurance and dependants screens showing the person and year follow the records: each
// takes the ledger's figure, where it tells one, into its box and shows its record again when it
// showed exactly that record; one holding what the clerk typed and did not compute, or cleared,
// keeps it, and one showing another person or year, or never built, is left alone.
void Form2::showFedRecords() {
    const LedgerFeed feed = feedOf(sheet());
    const LedgerOwner owner = owner_.value();
    for (const FedView& view : kFedViews) {
        if (!ScreenRegistry::instance().existing(view.boxes.form) ||
            !screens::namesPerson(view.boxes, workingYear(), owner.companyCode, owner.personCode))
            continue;
        if (const auto text = view.fedText(feed))
            screens::write(view.boxes.form, view.fedBox, *text);
        screens::press(view.boxes.form, view.showRecordButton);
    }
}

// A year-end sheet or a print screen on view on the person shows the stored result made again
// from the records as the save left them, never the totals it was fed beside a result older than
// them. The sheet's replay takes the print screen along when it writes the result anew.
void Form2::followYearEndViews() {
    const auto owner =
        yearEndOwner(workingYear().toStdString(), owner_->companyCode, owner_->personCode);
    if (owner && !followRecordsOnYearEndSheet(*owner)) followRecordsOnPrintScreen(*owner);
}

}  // namespace nencho
