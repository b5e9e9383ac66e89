// The spouse and housing screen's actions: the income from the spouse's pay, the deduction looked
// up from the income, the save and the load of the record, and the clear buttons.
#include "common/amount.h"
#include "common/keys.h"
#include "platform/record_error.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/text_refusal.h"
#include "yearend/spouse_housing_file.h"
#include "yearend/spouse_special_deduction.h"
#include "yearend/ui/form16.h"
#include "yearend/ui/form16_controls.h"
#include "yearend/ui/year_record_save.h"

namespace nencho {

using namespace form16;

namespace {

const char* const kNoPerson =
    "会社と個人が選ばれていないため、配偶者特別控除・住宅取得控除のデータを保存できません。";
const char* const kRecordName = "配偶者特別控除・住宅取得控除";
const QString kNotStored =
    QStringLiteral("配偶者特別控除・住宅取得控除のデータを保存できませんでした。");
const char* const kNotRead = "配偶者特別控除・住宅取得控除のデータを読み込めませんでした。\n";
// The boxes of the record, which the clear empties.
constexpr const char* kRecordBoxes[] = {kHousingLoanBox, kIncomeBox,  kDeductionBox,
                                        kPayBox,         kReadingBox, kNameBox};
// The captions of the typed amounts, which name a box that holds no amount.
const char* const kPayCaption = "受取った給与賞与の計";
const char* const kIncomeCaption = "配偶者の所得金額";

}  // namespace

void Form16::connectActions() {
    onPress(kIncomeFromPayButton, [this] { runReported("計算実行", [this] { incomeFromPay(); }); });
    onPress(kDeductionButton,
            [this] { runReported("配偶者特別控除の額", [this] { lookUpDeduction(); }); });
    onPress(kSaveButton, [this] { runReported("計算実行", [this] { save(); }); });
    onPress(kLoadButton, [this] { runReported("DATA", [this] { load(); }); });
    onPress(kClearButton, [this] { clearRecordBoxes(); });
    onPress(kPayButton, [this] { clearBoxes({kPayBox, kIncomeBox, kDeductionBox}); });
    onPress(kReadingButton, [this] { clearBoxes({kReadingBox}); });
    onPress(kNameButton, [this] { clearBoxes({kNameBox}); });
    onPress(kIncomeButton, [this] { clearBoxes({kIncomeBox}); });
    onPress(kHousingLoanButton, [this] { clearBoxes({kHousingLoanBox}); });
    followRecords({[this] { return followedPerson(workingYear(), keyFromBoxes()); },
                   [this](ClerksTyping typing) { takeUp(typing); }});
}

// The boxes the record is shown in and stored from.
QStringList Form16::boxTexts() const {
    QStringList texts;
    for (const char* box : kRecordBoxes) texts << textOf(box);
    return texts;
}

void Form16::clearRecordBoxes() {
    for (const char* box : kRecordBoxes) setTextOf(box, {});
}

void Form16::clearBoxes(std::initializer_list<const char*> boxes) {
    for (const char* box : boxes) setTextOf(box, {});
}

std::optional<std::int32_t> Form16::keyFromBoxes() const {
    return typedPersonKey(textOf(kCompanyBox).toStdString(), textOf(kPersonBox).toStdString());
}

// The pay less 650,000 yen (none shown for no pay), then the deduction and the save.
void Form16::incomeFromPay() {
    const std::int32_t pay = typedNumberOf(kPayBox, kPayCaption);
    showAmount(kPayBox, pay);
    showAmount(kIncomeBox, spouseIncomeFromPay(pay));
    press(kDeductionButton);
}

void Form16::lookUpDeduction() {
    const std::int32_t income = typedNumberOf(kIncomeBox, kIncomeCaption);
    showAmount(kIncomeBox, income);
    showAmount(kDeductionBox, spouseSpecialDeduction(income));
    press(kSaveButton);
}

// Stores the boxes as they show them: the deduction is not checked against the income. A record
// that cannot be read, or a box that holds no amount, is refused before anything is stored.
void Form16::save() {
    const auto key = keyFromBoxes();
    if (key)
        refuseUnreadableYearRecord(workingYear().toStdString(), *key, YearFileKind::SpouseHousing,
                                   kRecordName);
    if (refuseUnstorableText({{"フリガナ", textOf(kReadingBox).toStdString()},
                              {"配偶者の氏名", textOf(kNameBox).toStdString()}},
                             kNotStored))
        return;
    SpouseHousingRecord record;
    record.spouseReading = textOf(kReadingBox).toStdString();
    record.spouseName = textOf(kNameBox).toStdString();
    record.spousePay = typedNumberOf(kPayBox, kPayCaption);
    record.spouseIncome = typedNumberOf(kIncomeBox, kIncomeCaption);
    record.spouseSpecialDeduction = typedNumberOf(kDeductionBox, "配偶者特別控除の額");
    record.housingLoanCredit = typedNumberOf(kHousingLoanBox, "住宅所得控除金額の入力");
    showAmount(kHousingLoanBox, record.housingLoanCredit);
    if (!key) {
        reportFailure(kNoPerson);
        return;
    }
    const std::string year = workingYear().toStdString();
    if (loadedFrom_ && loadedFrom_->taxYearCode == year && loadedFrom_->personKey == *key)
        record.reserved = reserved_;
    if (!saveYearRecordAsWork(year, *key, YearFileKind::SpouseHousing, kNotStored,
                              [&] { SpouseHousingFile::save(year, *key, record); }))
        return;
    reserved_ = record.reserved;
    loadedFrom_ = LoadedFrom{year, *key};
    shown_.shownAsStored(boxTexts(), [&] { return SpouseHousingFile::load(year, *key); });
}

// A load starts from empty boxes, so a person without a record (or with one that cannot be
// read) never shows the former person's entries.
void Form16::load() {
    clearRecordBoxes();
    loadedFrom_.reset();
    reserved_ = {};
    shown_.forget();
    const auto key = keyFromBoxes();
    if (!key) return;
    const std::string year = workingYear().toStdString();
    std::optional<SpouseHousingRecord> record;
    try {
        record = SpouseHousingFile::load(year, *key);
    } catch (const RecordError& error) {
        reportFailure(kNotRead + QString::fromUtf8(error.what()));
        return;
    }
    shown_.shown(boxTexts(), record);
    if (!record) return;
    setTextOf(kReadingBox, QString::fromStdString(record->spouseReading));
    setTextOf(kNameBox, QString::fromStdString(record->spouseName));
    showAmount(kHousingLoanBox, record->housingLoanCredit);
    showAmount(kPayBox, record->spousePay);
    showAmount(kIncomeBox, record->spouseIncome);
    showAmount(kDeductionBox, record->spouseSpecialDeduction);
    reserved_ = record->reserved;
    loadedFrom_ = LoadedFrom{year, *key};
    shown_.shown(boxTexts(), record);
}

// The person shown taken up again from the record, as the load shows it, where it changed and
// the clerk typed nothing on the screen since.
void Form16::takeUp(ClerksTyping typing) {
    const auto key = keyFromBoxes();
    if (typing == ClerksTyping::Goes || (key && shown_.follows(boxTexts(), [&] {
            return SpouseHousingFile::load(workingYear().toStdString(), *key);
        })))
        load();
}

}  // namespace nencho
