/*
 * Checks, before a calculation writes anything, whether the ledger screen will take its row. One
 * check puts the row on a local copy of the stored sheet and asks whether the sums fit. The other
 * reads every pay-date text from the ledger screen's boxes.
 */
#include "withholding/ui/ledger_check.h"

#include "ledger/ledger_file.h"
#include "ledger/ledger_grid.h"
#include "ledger/ledger_totals.h"
#include "ledger/ui/form2_controls.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_refusal.h"

namespace nencho {

bool ledgerTakesMonthRow(const std::string& ledgerPath, int month, const MonthRowAmounts& row) {
    // A local copy: the stored ledger is not changed here.
    LedgerSheet sheet = ledgerToChange(ledgerPath).sheet;
    sheet.setCell(month, LedgerColumn::Pay, row.pay);
    sheet.setCell(month, LedgerColumn::SocialInsurance, row.socialInsurance);
    sheet.setCell(month, LedgerColumn::AfterInsurance, row.afterSocialInsurance);
    sheet.setCell(month, LedgerColumn::Tax, row.tax);
    return sumsFit(sheet);
}

std::optional<QString> ledgerTextRefusal(const QString& notSaved) {
    PayDateTexts texts;
    for (int index = 1; index <= kPayDateTextCount; ++index)
        texts[static_cast<std::size_t>(index - 1)] =
            screens::read(form2::kForm, form2::boxName(payDateBox(index))).toStdString();
    return textRefusal(payDateBoxTexts(texts), notSaved);
}

}  // namespace nencho
