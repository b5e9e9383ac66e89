// Row entry: each row's 計算実行 hands the row with its typed pay to the monthly (Form8) or bonus
// (Form9) calculation screen, which later writes the row back and presses the totals and the
// save. Enter in a pay box presses its row's button.
#include <QLineEdit>
#include <algorithm>

#include "common/amount.h"
#include "common/keys.h"
#include "common/paths.h"
#include "ledger/calculation_offer.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2.h"
#include "ledger/ui/form2_controls.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "platform/ui/screens.h"
#include "withholding/ui/form8_controls.h"
#include "withholding/ui/form9_controls.h"

namespace nencho {

using namespace form2;

void Form2::connectRowEntry() {
    auto pressOnEnter = [this](int row, const QString& button) {
        QLineEdit* payBox = gridBox(ledgerRowBoxes(row).pay);
        connect(payBox, &QLineEdit::returnPressed, this, [this, button] { press(button); });
    };
    for (int month = kFirstMonthRow; month <= kLastMonthRow; ++month) {
        onPress(monthComputeButton(month), [this, month] { handOffMonth(month); });
        pressOnEnter(month, monthComputeButton(month));
    }
    for (int bonus = 1; bonus <= kBonusCount; ++bonus) {
        onPress(bonusComputeButton(bonus), [this, bonus] { handOffBonus(bonus); });
        pressOnEnter(bonusRow(bonus), bonusComputeButton(bonus));
    }
}

// The codes of the person shown, both or neither: a row is never handed on under one person's
// company and another's code.
bool Form2::takeCodes() {
    const auto owner = codesFromBoxes();
    if (!owner) {
        showMessage("会社と個人を選んでから計算してください。", "計算実行",
                    MessageIcon::Exclamation);
        return false;
    }
    if (!isLedgerPerson(owner, "計算実行")) return false;
    owner_ = *owner;
    // Nothing is computed into a ledger that cannot be read: its save would write over it.
    (void)recordToChange();
    return true;
}

// The typed pay goes to the monthly screen only: it reaches the ledger when that screen writes
// the month back, and not at all when the month is left. Left (END, the close box, another row
// handed on), it stays in its box as typed, to be handed on again.
void Form2::handOffMonth(int month) {
    if (!takeCodes()) return;
    const std::int32_t pay = readBox(ledgerRowBoxes(month).pay);
    handedMonth_ = HandedRow{*owner_, month};
    screens::press(form8::kForm, form8::kClearButton);
    screens::open(form8::kForm);
    screens::write(form8::kForm, form8::kPayLabel, QString::fromStdString(formatAmount(pay)));
    screens::write(form8::kForm, form8::kMonthBox, QString::number(month));
    press(kYearButton);
    screens::write(form8::kForm, form8::kYearBox, workingYear());
    screens::write(form8::kForm, form8::kCompanyBox, QString::number(owner_->companyCode));
    screens::write(form8::kForm, form8::kPersonBox, QString::number(owner_->personCode));
    offerMonthlyChoices(calculationOffer(storedRecord().sheet, month, payRecords()));
}

// The bonus screen takes neither the year nor the codes.
void Form2::handOffBonus(int bonus) {
    if (!takeCodes()) return;
    const int row = bonusRow(bonus);
    const std::int32_t pay = readBox(ledgerRowBoxes(row).pay);
    handedBonus_ = HandedRow{*owner_, row};
    const LedgerRecord stored = storedRecord();
    // The bonus's month as the next save would store it.
    const int monthIndex = 13 + 2 * (bonus - 1);
    const std::string monthText = datesToStore(stored.payDates)[monthIndex - 1];
    const CalculationOffer offer =
        calculationOffer(stored.sheet, offerMonthOfBonus(monthText), payRecords());
    screens::press(form9::kForm, form9::kClearButton);
    screens::open(form9::kForm);
    screens::write(form9::kForm, form9::kBonusLabel, QString::fromStdString(formatAmount(pay)));
    screens::write(form9::kForm, form9::kBonusNumberBox, QString::number(bonus));
    screens::write(form9::kForm, form9::kManualNumberBox, QString::number(bonus));
    screens::write(form9::kForm, form9::kPreviousPayBox,
                   offer.month ? QString::fromStdString(formatAmount(offer.pay)) : "");
    offerBonusChoices(offer);
}

// Each calculation starts from the person's records, whatever the screen kept from the row,
// the person or the run before; the clerk may change any of it before computing.
void Form2::offerMonthlyChoices(const CalculationOffer& offer) {
    const auto count = static_cast<std::size_t>(offer.dependants);
    const std::size_t last = std::size(form8::kDependantsOptions) - 1;
    screens::setOption(form8::kForm, form8::kDependantsOptions[std::min(count, last)], true);
    const InsurancesTold& told = offer.insurances;
    screens::setCheck(form8::kForm, form8::kHealthCheck, told.health == false);
    screens::setCheck(form8::kForm, form8::kPensionCheck, told.pension == false);
    screens::setCheck(form8::kForm, form8::kEmploymentCheck, told.employment == true);
}

void Form2::offerBonusChoices(const CalculationOffer& offer) {
    const auto count = static_cast<std::size_t>(offer.dependants);
    const std::size_t last = std::size(form9::kDependantsOptions) - 1;
    screens::setOption(form9::kForm, form9::kDependantsOptions[std::min(count, last)], true);
    const InsurancesTold& told = offer.insurances;
    screens::setCheck(form9::kForm, form9::kHealthCheck, told.health == true);
    screens::setCheck(form9::kForm, form9::kEmploymentCheck, told.employment == true);
}

// The person's monthly pay records of the working year; one that cannot be read tells nothing.
PayRecordOfMonth Form2::payRecords() {
    const auto key = personKey(owner_->companyCode, owner_->personCode);
    const std::string year = workingYear().toStdString();
    return [key, year](int month) -> std::optional<MonthlyPayRecord> {
        const auto path = key ? monthlyPayRecordPath(year, *key, month) : std::nullopt;
        if (!path) return std::nullopt;
        try {
            return loadMonthlyPayRecord(*path);
        } catch (const RecordError&) {
            return std::nullopt;
        }
    };
}

// A calculation screen still open for a row of the person shown before would write that row back
// into the ledger of the person shown now; the ledger closes it when it takes up another person.
void Form2::closeFormerHandOffs() {
    for (const char* form : {form8::kForm, form9::kForm}) {
        const Screen* screen = ScreenRegistry::instance().existing(form);
        if (screen && screen->isVisible()) screens::hide(form);
    }
}

}  // namespace nencho
