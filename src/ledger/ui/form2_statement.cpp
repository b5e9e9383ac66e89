// The 給与明細 buttons: a month's pay statement from its monthly pay record, shown in the pay
// statement window while the record agrees with the month's line of the ledger.
#include "common/amount.h"
#include "common/keys.h"
#include "common/paths.h"
#include "ledger/pay_statement.h"
#include "ledger/ui/form10_controls.h"
#include "ledger/ui/form2.h"
#include "ledger/ui/form2_controls.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screens.h"
#include "withholding/monthly_pay_record.h"

namespace nencho {

using namespace form2;

void Form2::connectPayStatements() {
    for (int month = kFirstMonthRow; month <= kLastMonthRow; ++month)
        onPress(payStatementButton(month), [this, month] { showPayStatement(month); });
}

// Takes the codes and the year as a month's 計算実行 does, reads the month's record and either
// shows it or says why not. A failure leaves the window as it was.
void Form2::showPayStatement(int month) {
    // A refusal is titled by the month's pay statement the clerk asked for; only a month
    // without a record is one whose data is not saved.
    const QString refusalTitle = QString::number(month) + "月分の給与明細";
    auto refuse = [&refusalTitle](const std::string& description) {
        showMessage(QString::fromStdString(description), refusalTitle, MessageIcon::Exclamation);
    };
    const auto owner = codesFromBoxes();
    if (!owner) return refuse("会社と個人を選んでから給与明細を押してください");
    if (!isOwnPersonCode(owner->personCode)) return refuse("個人コードは 1 から 99 までです。");
    owner_ = *owner;
    press(kYearButton);
    const auto key = personKey(owner_->companyCode, owner_->personCode);
    const auto path =
        key ? monthlyPayRecordPath(workingYear().toStdString(), *key, month) : std::nullopt;
    if (!path) return refuse(companyCodeTooLarge());
    MonthlyPayRecord record;
    try {
        record = loadMonthlyPayRecord(*path);
    } catch (const RecordError& error) {
        if (!error.isMissingFile()) return refuse(error.what());
        // A month typed by hand or copied forward has no record of its own.
        showMessage("給与明細 " + QString::number(month) + "月のデータはありません",
                    QString::number(month) + "月分のデータは保存されていません",
                    MessageIcon::Exclamation);
        return;
    }
    if (!payRecordAgrees(record, storedRecord().sheet, month)) {
        showMessage("給与データが変更されました。");
        return;
    }
    const auto amounts = payStatementAmounts(record);
    for (int row = 1; row <= kPayStatementRows; ++row)
        screens::write(form10::kForm, form10::amountBox(row),
                       QString::fromStdString(formatAmount(amounts[row - 1])));
    screens::write(form10::kForm, form10::kMonthBox, QString::number(month));
    screens::show(form10::kForm);
}

}  // namespace nencho
