// The bonus screen's two ways of returning a bonus to the ledger: computed from the bonus and
// the previous month's pay, or taken as typed.
#include "common/amount.h"
#include "platform/ui/reported_action.h"
#include "withholding/bonus.h"
#include "withholding/checked_amounts.h"
#include "withholding/ledger_row.h"
#include "withholding/ui/form9.h"
#include "withholding/ui/form9_controls.h"
#include "withholding/ui/ledger_check.h"
#include "withholding/ui/ledger_write_back.h"

namespace nencho {

namespace {

std::int32_t amountIn(const QString& text) {
    return readAmountOrZero(text.toStdString());
}

// What a bonus refused before anything was written tells of itself. The ledger's save writes all
// the ledger's texts, so one that cannot be stored refuses the bonus.
QString notSaved(int bonusNumber) {
    return QString("賞与%1は保存していません。").arg(bonusNumber);
}

}  // namespace

void Form9::calculate() {
    const std::int32_t bonus = amountIn(textOf(form9::kBonusLabel));
    const auto number = checkedBonusNumber(form9::kBonusNumberBox);
    if (!number) return;
    if (const auto refusal = ledgerTextRefusal(notSaved(*number)))
        return reportRefusal(kProblemTitle, *refusal);
    const std::int32_t previousMonthPay = typedNumberOf(form9::kPreviousPayBox, "前月給与額");
    const BonusInput input{bonus, previousMonthPay, dependantsNumber_,
                           isTicked(form9::kHealthCheck), isTicked(form9::kEmploymentCheck)};
    BonusCalculation figures;
    try {
        figures = calculateBonus(input);
    } catch (const CalculationError& error) {
        return showProblem(QString::fromUtf8(error.what()));
    }

    setTextOf(form9::kPreviousPayBox, QString::fromStdString(formatAmount(previousMonthPay)));
    hide();
    // What the save or the records it feeds could not do is told under the same title.
    runReported(kProblemTitle, [&] {
        writeBackBonusRow(*number, {bonus, figures.socialInsurance, figures.afterSocialInsurance,
                                    dependantsNumber_, figures.tax});
    });
}

void Form9::enterManually() {
    const auto number = checkedBonusNumber(form9::kManualNumberBox);
    if (!number) return;
    if (const auto refusal = ledgerTextRefusal(notSaved(*number)))
        return reportRefusal(kProblemTitle, *refusal);
    const std::int32_t bonus = amountIn(textOf(form9::kBonusLabel));
    // Taken as typed, or refused by the box before anything is written.
    const std::int32_t socialInsurance =
        typedNumberOf(form9::kManualInsuranceBox, "社会保険等入力");
    const std::int32_t tax = typedNumberOf(form9::kManualTaxBox, "源泉所得税入力");
    const std::int32_t dependants =
        typedNumberOf(form9::kManualDependantsBox, "扶養家族数", kSigned16Range);
    std::int32_t after = 0;
    try {
        after = payAfterSocialInsurance(bonus, socialInsurance);
    } catch (const CalculationError& error) {
        return showProblem(QString::fromUtf8(error.what()));
    }

    hide();
    // The typed boxes keep their text; the ledger's next bonus button empties them.
    runReported(kProblemTitle, [&] {
        writeBackBonusRow(*number, {bonus, socialInsurance, after, dependants, tax});
    });
}

std::optional<int> Form9::checkedBonusNumber(const QString& box) {
    const auto number = readSmallNumber(textOf(box).toStdString());
    if (number && *number >= 1 && *number <= kBonusCount) return *number;
    showProblem("計算する賞与が正しくありません。源泉徴収簿の賞与の計算実行から開いてください。");
    return std::nullopt;
}

}  // namespace nencho
