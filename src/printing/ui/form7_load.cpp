// The print screen's data load (データ呼出), its notes load (特記事項呼出) and its clear.

#include <QStringList>

#include "common/amount.h"
#include "common/keys.h"
#include "platform/record_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/reported_action.h"
#include "printing/print_data_load.h"
#include "printing/ui/form7.h"
#include "printing/ui/form7_controls.h"

namespace nencho {

using namespace form7;

namespace {

const char* const kClearedLabels[] = {kOwnConditionLabel,
                                      kHusbandLabel,
                                      kJoiningOrLeavingLabel,
                                      kForeignerLabel,
                                      kMinorLabel,
                                      kSecondaryColumnLabel,
                                      kRetiredByDeathLabel,
                                      kDisasterVictimLabel,
                                      kSpouseMarkLabel,
                                      kPositionLabel,
                                      kPayKindLabel,
                                      kPayInAllLabel,
                                      kEmploymentIncomeLabel,
                                      kDeductionsInAllLabel,
                                      kAnnualTaxLabel,
                                      kSpouseSpecialDeductionLabel,
                                      kSocialInsuranceLabel,
                                      kMutualAidLabel,
                                      kLifeInsuranceLabel,
                                      kCasualtyLabel,
                                      kBalanceLabel,
                                      kOtherDependantsCountLabel,
                                      kBirthDateLabel};

}  // namespace

// A code box as it carries the code (carriedCode); none when it holds no code.
std::optional<std::int32_t> Form7::codeIn(const char* box) const {
    return carriedCode(textOf(box).toStdString());
}

// Loads the person in the code boxes afresh, with the year-end values their stored decision
// gives from the records, and shows them. Boxes without codes (no person chosen yet) change
// nothing.
void Form7::load() {
    const auto company = codeIn(kCompanyBox);
    const auto person = codeIn(kPersonBox);
    if (!company || !person) return;
    const PrintDataLoad outcome =
        loadPrintDataWithResult(data_, workingYear().toStdString(), *company, *person);
    clearDisplay();
    setTextOf(kNameBox, QString::fromStdString(data_.personName));
    press(kDisplayButton);
    showNotes();
    // Told under データ呼出 when pressed by itself, or with the rest of the action that pressed it
    // (the choice of a person), once.
    QStringList told;
    if (!outcome.loaded) {
        told << QString::fromStdString(outcome.refusal);
    } else if (!outcome.damagedRecords.empty()) {
        QString text = "次の記録を読めませんでした。印刷する前に確かめてください。";
        for (const std::string& record : outcome.damagedRecords)
            text += "\n" + QString::fromStdString(record);
        told << text;
    }
    if (!outcome.resultFailure.empty())
        told << QString::fromStdString(outcome.resultFailure) +
                    "\n年末調整の結果は表示していません。";
    if (!outcome.resultNotice.empty()) told << QString::fromStdString(outcome.resultNotice);
    if (!told.isEmpty()) reportFailure(told.join("\n"));
}

// The person shown takes up their records again, the spouse step the clerk chose staying chosen.
void Form7::takeUp() {
    const auto company = codeIn(kCompanyBox);
    const auto person = codeIn(kPersonBox);
    if (!company || !person) return;
    PrintData fresh = data_;
    loadPrintDataWithResult(fresh, workingYear().toStdString(), *company, *person);
    showTakenUp(std::move(fresh));
}

// Shows data loaded afresh in place of what the screen showed, keeping the spouse step the clerk
// chose on the screen.
void Form7::showTakenUp(PrintData fresh) {
    if (fresh == data_) return;
    const bool shownWithSpouse = data_.spouseFlag != 0;
    const bool chosenByClerk = shownWithSpouse != hasSpouse(data_);
    data_ = std::move(fresh);
    clearDisplay();
    setTextOf(kNameBox, QString::fromStdString(data_.personName));
    display();
    if (chosenByClerk) spouseStep(shownWithSpouse);
    showNotes();
}

// Reads the notes of the person in the code boxes again. A person without notes has none.
void Form7::loadNotes() {
    const auto key = typedPersonKey(textOf(kCompanyBox).toStdString(),
                                    textOf(kPersonBox).toStdString(), CodeRange::Own);
    if (!key) return;
    try {
        data_.noteLines = loadNoteLines(workingYear().toStdString(), *key);
    } catch (const RecordError&) {
        // The load just before said that this record cannot be read.
        data_.noteLines = {};
    }
    showNotes();
}

void Form7::showNotes() {
    setTextOf(kNoteLine1Label, QString::fromStdString(data_.noteLines[1]));
    setTextOf(kNoteLine2Label, QString::fromStdString(data_.noteLines[2]));
}

// The screen clear: the summary's labels, the name, and the notes with their labels.
void Form7::clearScreen() {
    clearDisplay();
    data_.noteLines = {};
    showNotes();
}

void Form7::clearDisplay() {
    for (const char* label : kClearedLabels) setTextOf(label, {});
    setTextOf(kNameBox, {});
}

}  // namespace nencho
