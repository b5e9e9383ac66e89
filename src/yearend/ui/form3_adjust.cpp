// 年末調整実行 and 年末調整しない: the clerk's decision for the person of the code boxes, made from
// the person's records as they stand, shown and stored; and the result as the sheet shows it.
#include "common/amount.h"
#include "platform/ui/dialogs.h"
#include "yearend/adjustment_replay.h"
#include "yearend/adjustment_result_file.h"
#include "yearend/ui/form3.h"
#include "yearend/ui/form3_controls.h"

namespace nencho {

using namespace form3;
using V = AdjustmentValue;

namespace {

const QString kRefusalTitle = QStringLiteral("年末調整の判定");

void refuseWithoutPerson(const QString& title) {
    showMessage("会社と個人を選んでから「" + title + "」を押してください。", title,
                MessageIcon::Exclamation);
}

}  // namespace

// Reloads the person's records and makes the decision from them through the one function every
// other place uses (replayDecision), shows it and stores it. 年末調整実行 refused by the rules
// stores the not-adjusted record ("年調しない"), after saying why once.
void Form3::decide(AdjustmentStatus decision, const QString& title) {
    const LoadResult loaded = load(title);
    if (loaded == LoadResult::NoPerson) refuseWithoutPerson(title);
    if (loaded != LoadResult::Loaded) return;
    ReplayedDecision made;
    try {
        made = replayDecision(decision, sheetInput(records_));
    } catch (const Failure& failure) {
        showMessage(QString::fromUtf8(failure.what()), title, MessageIcon::Exclamation);
        return;
    }
    showResult(made);
    if (decision == AdjustmentStatus::Adjusted && made.refused())
        dialogs().messageBox(QString::fromStdString(refusalWords(made.outcome)), kRefusalTitle,
                             MessageIcon::Critical, MessageButtons::Ok);
    storeResult(AdjustmentResultRecord::of(made.result, made.status), title);
}

// The sheet of a decision made: adjusted, with every result, or not adjusted.
void Form3::showResult(const ReplayedDecision& made) {
    result_ = made.result;
    setTextOf(kStatusBox, QString::fromUtf8(adjustmentStatusText(made.status)));
    if (made.status == AdjustmentStatus::Adjusted)
        showAdjustment();
    else
        showNotAdjusted();
}

void Form3::showAdjustment() {
    const std::pair<const char*, V> shown[] = {
        {kEmploymentIncomeBox, V::EmploymentIncome},
        {kDeductionsInAllBox, V::DeductionsInAll},
        {kTaxableIncomeBox, V::TaxableIncome},
        {kTaxOnTaxableIncomeBox, V::TaxOnTaxableIncome},
        {kTaxAfterCreditBox, V::TaxAfterCredit},
        {kFixedRateReductionBox, V::FixedRateReduction},
        {kAnnualTaxBox, V::AnnualTax},
    };
    for (const auto& [box, value] : shown) showAmount(box, result_[value]);
    const std::int32_t balance = result_[V::Balance];
    showBalanceCaption(balance);
    showAmount(kBalanceBox, balance < 0 ? -balance : balance);
}

// The sheet of a person recorded as not adjusted: no deduction, no result but the employment
// income the adjustment computed before it was refused or set aside (none for a pay above the
// limit, which is refused before it).
void Form3::showNotAdjusted() {
    showAmount(kEmploymentIncomeBox, result_[V::EmploymentIncome]);
    emptyBoxes({kDeclaredInsuranceBox, kMutualAidBox, kLifeInsuranceBox, kCasualtyBox,
                kSpouseSpecialBox, kDependantsBox, kDeductionsInAllBox, kTaxableIncomeBox,
                kTaxOnTaxableIncomeBox, kTaxAfterCreditBox, kFixedRateReductionBox, kAnnualTaxBox,
                kBalanceBox, kPensionPremiumsBox, kSpouseIncomeBox, kLongTermCasualtyBox});
}

// One attempt: a failed write leaves the stored record as it was and says so once.
bool Form3::storeResult(const AdjustmentResultRecord& record, const QString& title) {
    try {
        AdjustmentResultFile::save(shown_->taxYearCode, shown_->personKey, record);
        return true;
    } catch (const Failure& failure) {
        showMessage("年末調整の結果を保存できませんでした。記録は前のままです。\n" +
                        QString::fromUtf8(failure.what()),
                    title, MessageIcon::Exclamation);
        return false;
    }
}

}  // namespace nencho
