// 計算実行: the deductions from what the sheet shows, the count check and the stored record.
#include "common/amount.h"
#include "common/failure.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text_refusal.h"
#include "platform/ui/texts.h"
#include "yearend/dependants_file.h"
#include "yearend/ui/form5.h"
#include "yearend/ui/form5_controls.h"
#include "yearend/ui/year_record_save.h"

namespace nencho {

using namespace form5;

namespace {

const char* const kRecordName = "扶養控除等";
const std::string kNotStored = "扶養控除等のデータを保存できませんでした。";

}  // namespace

// Every computation rewrites the whole record of the person named by the code boxes in the
// sheet's working year.
void Form5::compute(ComputedBy by) {
    // A record that cannot be read is refused before the sheet or the record changes.
    if (const auto key = personKeyFromBoxes())
        refuseUnreadableYearRecord(workingYear().toStdString(), *key, YearFileKind::Dependants,
                                   kRecordName);
    // A typed number that is no number is refused by its box before the sheet or its record
    // changes.
    const DependantsInput input = inputFromSheet();
    (void)tableFromSheet();
    // A text no record can hold stops it before the sheet changes too.
    if (refuseUnstorableText(tableTexts(), QString::fromStdString(kNotStored))) return;
    DependantsDeduction result;
    try {
        result = computeDependantsDeduction(input);
    } catch (const Failure& failure) {
        throw Failure(std::string(kNotComputed) + failure.what());
    }
    const bool reset = result.countExceeded && by == ComputedBy::Clerk;
    const std::int64_t withConditions = result.personsWithConditions;
    const std::int64_t allowed = result.personsAllowed;
    if (reset) {
        resetAfterCountCheck();
        result = countResetDeduction(input);
    } else {
        showResult(result);
    }
    store(computedRecord(result, tableFromSheet()));
    if (reset) tellCountReset(withConditions, allowed);
}

// What a computation other than the clerk's own shows. Conditions the number of dependants no
// longer allows leave the totals reset: what the clerk typed stays on the sheet and in the
// record, uncounted until the number allows it.
void Form5::showResult(const DependantsDeduction& result) {
    if (result.countExceeded)
        press(kTotalsResetButton);
    else
        showComputation(result);
}

// The record a computation pressed from another screen would store from what the sheet shows;
// none when a box holds what is no number, or the computation fails.
std::optional<DependantsRecord> Form5::recordFromLedger() const {
    try {
        const DependantsDeduction result = computeDependantsDeduction(inputFromSheet());
        return computedRecord(result, tableFromSheet());
    } catch (const Failure&) {
        return std::nullopt;
    }
}

DependantsInput Form5::inputFromSheet() const {
    DependantsInput input;
    input.person = person_;
    input.spouse = spouse_;
    auto marked = [this](const char* flag) { return amountOf(flag) != 0; };
    for (std::size_t i = 0; i < kPersonMarks.size(); ++i)
        input.matrix.personMarked[i] = marked(kPersonMarks[i].flag);
    for (std::size_t i = 0; i < kSpouseMarks.size(); ++i) {
        input.matrix.spouseMarked[i] = marked(kSpouseMarks[i].flag);
        input.matrix.spouseRestored[i] = marked(kGridRows[i].restoreFlag);
    }
    for (std::size_t i = 0; i < kGridRows.size(); ++i)
        input.matrix.dependantCounts[i] = typedNumberOf(
            kGridRows[i].typedCount, QString(kGridRows[i].heading).remove(' ') + "の人数");
    input.dependantsInAll = typedNumberOf(kDependantsCountBox, "扶養家族の人数合計");
    return input;
}

DependantTable Form5::tableFromSheet() const {
    DependantTable table;
    for (const auto& stored : kSpouseStoredBoxes)
        table.spouse.*stored.field = stdText(textOf(kSpouseRow.*stored.box));
    for (std::size_t i = 0; i < kDependantTableRows.size(); ++i) {
        for (const auto& stored : kDependantStoredBoxes)
            table.dependants[i].*stored.field = stdText(textOf(kDependantTableRows[i].*stored.box));
    }
    table.spouseAnnualIncome = typedNumberOf(kSpouseRow.annualIncome, "配偶者の年間所得");
    return table;
}

std::vector<BoxText> Form5::tableTexts() const {
    std::vector<BoxText> texts;
    for (const auto& stored : kSpouseStoredBoxes)
        texts.push_back(
            {std::string("配偶者の") + stored.column, stdText(textOf(kSpouseRow.*stored.box))});
    for (std::size_t i = 0; i < kDependantTableRows.size(); ++i) {
        for (const auto& stored : kDependantStoredBoxes)
            texts.push_back({"扶養家族" + std::to_string(i + 1) + "の" + stored.column,
                             stdText(textOf(kDependantTableRows[i].*stored.box))});
    }
    return texts;
}

void Form5::showComputation(const DependantsDeduction& result) {
    for (std::size_t i = 0; i < kGridRows.size(); ++i)
        showAmount(kGridRows[i].total, result.rowTotals[i]);
    setTextOf(kGrandTotalBox, result.grandTotal == 0
                                  ? QString()
                                  : QString::fromStdString(decimal(result.grandTotal)));
    showTotal(result.amounts.r(17));
}

// "#,###円", right-aligned: a total of 0 shows "円".
void Form5::showTotal(std::int32_t total) {
    showTotalCaption(QString::fromStdString(formatAmount(total)) + "円", Qt::AlignRight);
}

// More persons with conditions than the person and the dependants counted, on the clerk's own
// 計算実行: the row totals, the number of dependants, the typed numbers and the spouse's condition
// are reset, and the record keeps what the reset sheet gives. The grid's marks stay and count
// next time.
void Form5::resetAfterCountCheck() {
    press(kTotalsResetButton);
    setTextOf(kDependantsCountBox, "");
    for (const GridRow& row : kGridRows) setTextOf(row.typedCount, "");
    press(kSpouseResetButton);
}

void Form5::tellCountReset(std::int64_t withConditions, std::int64_t allowed) {
    dialogs().beep();
    showMessage(QString("扶養家族の条件に数えた人（本人と配偶者を含む）が %1 人で、"
                        "扶養家族の人数合計に本人を加えた %2 人より多いため、"
                        "条件の人数、人数合計と配偶者の条件を取り消しました。\n"
                        "扶養家族の人数合計を確かめて、もう一度入力してください。")
                    .arg(withConditions)
                    .arg(allowed),
                "計算実行", MessageIcon::Exclamation);
}

void Form5::store(const DependantsRecord& record) {
    const auto key = personKeyFromBoxes();
    if (!key) throw Failure(kNotStored + "\n会社と個人が選ばれていません。");
    const std::string year = workingYear().toStdString();
    if (saveYearRecordAsWork(year, *key, YearFileKind::Dependants,
                             QString::fromStdString(kNotStored),
                             [&] { DependantsFile::save(year, *key, record); }))
        shown_.shownAsStored(recordFromLedger(), [&] { return DependantsFile::load(year, *key); });
}

}  // namespace nencho
