// 年末調整実行 and 年末調整しない: the adjustment of the person shown, its record, and the
// housing-loan credit the print screen shows.
#include "common/amount.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screens.h"
#include "printing/ui/form7_controls.h"
#include "printing/ui/print_screen_follow.h"
#include "yearend/adjustment_replay.h"
#include "yearend/adjustment_result_file.h"
#include "yearend/ui/form3.h"
#include "yearend/ui/form3_controls.h"

namespace nencho {

using namespace form3;
using V = AdjustmentValue;

namespace {

const QString kAdjustTitle = QStringLiteral("年末調整実行");
const QString kNotAdjustTitle = QStringLiteral("年末調整しない");
const QString kRefusalTitle = QStringLiteral("年末調整の判定");

QString statusText(AdjustmentStatus status) {
    return QString::fromUtf8(adjustmentStatusText(status));
}

void refuseWithoutPerson(const QString& title) {
    showMessage("会社と個人を選んでから「" + title + "」を押してください。", title,
                MessageIcon::Exclamation);
}

}  // namespace

// Reloads the person's records, adjusts from the boxes the load filled, shows the result and
// stores it. A refusal stores the not-adjusted record instead.
void Form3::adjust() {
    setTextOf(kStatusBox, statusText(AdjustmentStatus::Adjusted));
    const LoadResult loaded = load(kAdjustTitle);
    if (loaded == LoadResult::NoPerson) refuseWithoutPerson(kAdjustTitle);
    if (loaded != LoadResult::Loaded) return;
    // A person taken up by the load starts with an empty status box.
    setTextOf(kStatusBox, statusText(AdjustmentStatus::Adjusted));
    adjustWithRules(inputFromBoxes());
}

void Form3::adjustWithRules(const AdjustmentInput& input) {
    AdjustmentOutcome outcome{};
    try {
        outcome = runYearEndAdjustment(input, result_);
    } catch (const Failure& failure) {
        showMessage(QString::fromUtf8(failure.what()), kAdjustTitle, MessageIcon::Exclamation);
        return;
    }
    if (outcome != AdjustmentOutcome::Adjusted) {
        refuse(outcome);
        return;
    }
    computedSinceLoad_ = true;
    showAdjustment();
    if (!storeResult(AdjustmentStatus::Adjusted, kAdjustTitle)) return;
    refreshPrintScreen();
    showHousingCreditOnPrintScreen();
}

// The decision stored for the person named in the code boxes, made again from the current
// records as the main menu opens the sheet (adjustment_replay.h), and shown as the sheet's own
// buttons leave it: "年末調整実行" as its button, "年調しない" as 年末調整実行 and then
// 年末調整しない. Without a stored decision, or with another status, the sheet stays as loaded.
void Form3::replayStoredDecision() {
    const auto owner = ownerFromBoxes();
    if (!owner) return;
    DecisionReplay replay;
    try {
        replay = nencho::replayStoredDecision(*owner);
    } catch (const Failure& failure) {
        showMessage(QString::fromUtf8(failure.what()), windowTitle(), MessageIcon::Exclamation);
        return;
    }
    // A record that cannot be read: the sheet's load has just said which, and that no
    // adjustment is made until it is mended.
    if (!replay.ran()) return;
    showReplay(*owner, replay);
}

void Form3::showReplay(const SheetOwner& owner, const DecisionReplay& replay) {
    if (shown_ != owner) takeUpPerson(owner);
    if (const auto caption = annualTaxCaption(owner.taxYearCode))
        setTextOf(kAnnualTaxCaption, QString::fromStdString(*caption));
    const ReplayedDecision& made = replay.made;
    const bool adjusted = made.outcome == AdjustmentOutcome::Adjusted;
    records_ = replay.records;
    result_ = made.adjusted;
    computedSinceLoad_ = made.outcome != AdjustmentOutcome::RefusedPayTooHigh;
    clear();
    setTextOf(kStatusBox, statusText(AdjustmentStatus::Adjusted));
    fillBoxes();
    if (adjusted) {
        showAdjustment();
    } else {
        if (computedSinceLoad_) showAmount(kEmploymentIncomeBox, result_[V::EmploymentIncome]);
        dialogs().messageBox(QString::fromStdString(refusalWords(made.outcome)), kRefusalTitle,
                             MessageIcon::Critical, MessageButtons::Ok);
    }
    result_ = made.result;
    if (made.status == AdjustmentStatus::NotAdjusted) showNotAdjusted();
    if (replay.rewritten) refreshPrintScreen();
    if (adjusted) showHousingCreditOnPrintScreen();
    if (made.status == AdjustmentStatus::NotAdjusted) emptyPrintScreenDeclarations();
}

// The person is recorded as not adjusted. A pay above the limit is refused before the
// employment income is computed, so that income is not the person's and is not kept.
void Form3::refuse(AdjustmentOutcome refusal) {
    const bool incomeComputed = refusal == AdjustmentOutcome::RefusedTaxableIncomeTooHigh;
    computedSinceLoad_ = incomeComputed;
    if (incomeComputed) showAmount(kEmploymentIncomeBox, result_[V::EmploymentIncome]);
    dialogs().messageBox(QString::fromStdString(refusalWords(refusal)), kRefusalTitle,
                         MessageIcon::Critical, MessageButtons::Ok);
    press(kNotAdjustButton);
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

// Records the person shown as not adjusted: the annual tax is the tax withheld. The pay and
// tax are the person's own boxes; the employment income and the rounded pay are kept only
// when 年末調整実行 computed them for this person since the load.
void Form3::notAdjust() {
    setTextOf(kStatusBox, statusText(AdjustmentStatus::NotAdjusted));
    const auto owner = ownerFromBoxes();
    if (!owner) {
        refuseWithoutPerson(kNotAdjustTitle);
        return;
    }
    if (shown_ != owner) {
        // The boxes show another person's year: the person named is loaded first.
        if (load(kNotAdjustTitle) != LoadResult::Loaded) return;
        setTextOf(kStatusBox, statusText(AdjustmentStatus::NotAdjusted));
    }
    recordNotAdjusted(inputFromBoxes(), computedSinceLoad_, result_);
    showNotAdjusted();
    if (!storeResult(AdjustmentStatus::NotAdjusted, kNotAdjustTitle)) return;
    refreshPrintScreen();
    emptyPrintScreenDeclarations();
}

// The sheet of a person recorded as not adjusted: no deduction, no result but the employment
// income 年末調整実行 computed.
void Form3::showNotAdjusted() {
    setTextOf(kStatusBox, statusText(AdjustmentStatus::NotAdjusted));
    if (!computedSinceLoad_) showAmount(kEmploymentIncomeBox, 0);
    records_.deductions.dependantsDeduction = 0;
    emptyBoxes({kDeclaredInsuranceBox, kMutualAidBox, kLifeInsuranceBox, kCasualtyBox,
                kSpouseSpecialBox, kDependantsBox, kDeductionsInAllBox, kTaxableIncomeBox,
                kTaxOnTaxableIncomeBox, kTaxAfterCreditBox, kFixedRateReductionBox, kAnnualTaxBox,
                kBalanceBox, kPensionPremiumsBox, kSpouseIncomeBox, kLongTermCasualtyBox});
}

void Form3::showHousingCreditOnPrintScreen() {
    screens::write(form7::kForm, form7::kHousingCreditLabel,
                   QString::fromStdString(formatAmount(result_[V::HousingLoanCredit])));
}

void Form3::emptyPrintScreenDeclarations() {
    for (const char* label :
         {form7::kSpouseIncomeLabel, form7::kPensionPremiumsLabel, form7::kLongTermCasualtyLabel})
        screens::write(form7::kForm, label, {});
}

// A print screen left open on the person whose result was just stored takes up that person's
// records again, so that it shows the stored result. A hidden one loads the person when it is
// opened, and every printout reads the records as they stand.
void Form3::refreshPrintScreen() {
    if (const auto owner = ownerFromBoxes()) followRecordsOnPrintScreen(*owner);
}

// The fourteen boxes of the adjustment; a box that does not read as an amount gives 0.
AdjustmentInput Form3::inputFromBoxes() const {
    AdjustmentInput input;
    input.monthPay = amountOf(kMonthPayBox);
    input.bonusPay = amountOf(kBonusPayBox);
    input.payInAll = amountOf(kGrandPayBox);
    input.monthTax = amountOf(kMonthTaxBox);
    input.bonusTax = amountOf(kBonusTaxBox);
    input.taxWithheld = amountOf(kGrandTaxBox);
    input.socialInsuranceFromPay = amountOf(kGrandInsuranceBox);
    input.deductions.declaredSocialInsurance = amountOf(kDeclaredInsuranceBox);
    input.deductions.mutualAidPremiums = amountOf(kMutualAidBox);
    input.deductions.lifeInsuranceDeduction = amountOf(kLifeInsuranceBox);
    input.deductions.casualtyDeduction = amountOf(kCasualtyBox);
    input.deductions.spouseSpecialDeduction = amountOf(kSpouseSpecialBox);
    input.deductions.dependantsDeduction = amountOf(kDependantsBox);
    input.deductions.housingLoanCredit = amountOf(kHousingCreditBox);
    return input;
}

// One attempt: a failed write leaves the stored record as it was and says so once.
bool Form3::storeResult(AdjustmentStatus status, const QString& title) {
    try {
        AdjustmentResultFile::save(shown_->taxYearCode, shown_->personKey,
                                   AdjustmentResultRecord::of(result_, status));
        return true;
    } catch (const Failure& failure) {
        showMessage("年末調整の結果を保存できませんでした。記録は前のままです。\n" +
                        QString::fromUtf8(failure.what()),
                    title, MessageIcon::Exclamation);
        return false;
    }
}

}  // namespace nencho
