// The insurance screen's actions: clear, load, compute and store, and the social insurance
// taken from the ledger.
#include <QLineEdit>
#include <iterator>
#include <span>
#include <utility>

#include "common/amount.h"
#include "common/failure.h"
#include "common/keys.h"
#include "common/paths.h"
#include "ledger/ledger_file.h"
#include "platform/file_system.h"
#include "platform/record_error.h"
#include "platform/ui/program.h"
#include "platform/ui/reported_action.h"
#include "platform/ui/text_refusal.h"
#include "platform/ui/texts.h"
#include "yearend/insurance_deduction.h"
#include "yearend/ui/form4.h"
#include "yearend/ui/form4_boxes.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/year_record_save.h"

namespace nencho {

using namespace form4;

namespace {

const char* const kNoPerson =
    "会社と個人が選ばれていないため、保険等のデータを保存できません。\n"
    "会社と個人を選んでから計算実行してください。";
const char* const kRecordName = "保険等";
const QString kNotStored = QStringLiteral("保険等のデータを保存できませんでした。");
const char* const kNotRead = "保険等のデータを読み込めませんでした。\n";
const char* const kLedgerNotRead = "源泉徴収簿の社会保険料を読み込めませんでした。\n";

// The column headings over the policy texts, in the order of kLifeTexts and kCasualtyTexts.
const char* const kLifeColumns[] = {"生命保険会社等", "種類", "期間", "契約者", "受取人", "続柄"};
const char* const kCasualtyColumns[] = {"保険会社等", "種類", "期間", "契約者",
                                        "居住者等",   "続柄", "満期"};
static_assert(std::size(kLifeColumns) == kLifeTexts.size());
static_assert(std::size(kCasualtyColumns) == kCasualtyTexts.size());

QString rowCaption(const char* kind, std::size_t index, const char* column) {
    return QString("%1 %2行目の%3").arg(kind).arg(index + 1).arg(column);
}

}  // namespace

std::array<int, 60> form4::clearedBoxes() {
    std::array<int, 60> boxes{};
    std::size_t next = 0;
    for (const auto& rows :
         {std::span<const LifeRowBoxes>(kLifeRows), std::span<const LifeRowBoxes>(kPensionRows)})
        for (const LifeRowBoxes& row : rows)
            for (const auto& [field, number] : kLifeTexts) boxes[next++] = row.*number;
    for (const LifeRowBoxes& row : kLifeRows) boxes[next++] = row.amount;
    boxes[next++] = kLifeTotalBox;
    for (const LifeRowBoxes& row : kPensionRows) boxes[next++] = row.amount;
    boxes[next++] = kPensionTotalBox;
    boxes[next++] = kLifeDeductionBox;
    for (const CasualtyRowBoxes& row : kCasualtyRows)
        for (const auto& [field, number] : kCasualtyTexts) boxes[next++] = row.*number;
    for (const CasualtyRowBoxes& row : kCasualtyRows) boxes[next++] = row.premium;
    for (int number : {kLongTermBox, kShortTermBox, kCasualtyDeductionBox,
                       kLedgerInsuranceBoxNumber, kDeclaredSocialInsuranceBox, kMutualAidBox})
        boxes[next++] = number;
    return boxes;
}

void Form4::connectActions() {
    onPress(kClearButton, [this] { clear(); });
    onPress(kLoadButton, [this] { runReported("データ呼出", [this] { load(); }); });
    onPress(kComputeButton, [this] { runReported("計算実行", [this] { compute(); }); });
    onPress(kLedgerInsuranceButton,
            [this] { runReported("給与控除社保料呼出", [this] { showLedgerInsurance(); }); });
    onPress(kDeclaredSocialInsuranceButton,
            [this] { setTextIn(numberedBox(kDeclaredSocialInsuranceBox), {}); });
    onPress(kMutualAidButton, [this] { setTextIn(numberedBox(kMutualAidBox), {}); });
    onPress(kEndButton, [] { endProgram(); });
    followRecords({[this] { return followedPerson(workingYear(), keyFromBoxes()); },
                   [this](ClerksTyping typing) { takeUp(typing); }});
}

std::optional<std::int32_t> Form4::keyFromBoxes() const {
    return typedPersonKey(textOf(kCompanyBox).toStdString(), textOf(kPersonBox).toStdString());
}

std::int32_t Form4::amountOf(int number, const QString& caption) const {
    return typedNumberIn(numberedBox(number), caption);
}

void Form4::showAmount(int number, std::int32_t value) {
    setTextIn(numberedBox(number), qs(formatAmount(value)));
}

void Form4::clear() {
    for (int number : clearedBoxes()) setTextIn(numberedBox(number), {});
}

// A load starts from empty boxes, so a person without a record (or with one that cannot be
// read) never shows the former person's entries.
void Form4::load() {
    shown_.forget();
    clear();
    const auto key = keyFromBoxes();
    if (!key) return;
    std::optional<InsuranceRecord> record;
    try {
        record = InsuranceFile::load(workingYear().toStdString(), *key);
    } catch (const RecordError& error) {
        reportFailure(kNotRead + QString::fromUtf8(error.what()));
        return;
    }
    if (record) {
        showRecord(*record);
        press(kLedgerInsuranceButton);
    }
    shown_.shown(computedFromBoxes(), record);
}

void Form4::showRecord(const InsuranceRecord& record) {
    auto showLife = [this](const auto& rows, const auto& policies, const auto& premiums) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            for (const auto& [field, number] : kLifeTexts)
                setTextIn(numberedBox(rows[index].*number), qs(policies[index].*field));
            showAmount(rows[index].amount, premiums[index]);
        }
    };
    showLife(kLifeRows, record.lifePolicies, record.lifePremiums);
    showAmount(kLifeTotalBox, record.lifeTotal);
    showLife(kPensionRows, record.pensionPolicies, record.pensionPremiums);
    showAmount(kPensionTotalBox, record.pensionTotal);
    showAmount(kLifeDeductionBox, record.lifeInsuranceDeduction);
    for (std::size_t index = 0; index < kCasualtyRows.size(); ++index) {
        for (const auto& [field, number] : kCasualtyTexts)
            setTextIn(numberedBox(kCasualtyRows[index].*number),
                      qs(record.casualtyPolicies[index].*field));
        showAmount(kCasualtyRows[index].premium, record.casualtyPremiums[index]);
    }
    showAmount(kLongTermBox, record.longTermPremiums);
    showAmount(kShortTermBox, record.shortTermPremiums);
    showAmount(kCasualtyDeductionBox, record.casualtyDeduction);
    showAmount(kMutualAidBox, record.mutualAidPremiums);
    showAmount(kDeclaredSocialInsuranceBox, record.declaredSocialInsurance);
}

// The texts as typed and the typed amounts (an empty box is 0); a box that holds no amount is
// refused by its name before anything is shown or stored.
InsuranceRecord Form4::recordFromBoxes() const {
    InsuranceRecord record;
    auto readLife = [&](const char* kind, const auto& rows, auto& policies, auto& premiums) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            for (const auto& [field, number] : kLifeTexts)
                policies[index].*field = textIn(numberedBox(rows[index].*number)).toStdString();
            premiums[index] = amountOf(rows[index].amount, rowCaption(kind, index, "支払金額"));
        }
    };
    readLife("生命保険", kLifeRows, record.lifePolicies, record.lifePremiums);
    readLife("年金保険", kPensionRows, record.pensionPolicies, record.pensionPremiums);
    for (std::size_t index = 0; index < kCasualtyRows.size(); ++index) {
        for (const auto& [field, number] : kCasualtyTexts)
            record.casualtyPolicies[index].*field =
                textIn(numberedBox(kCasualtyRows[index].*number)).toStdString();
        record.casualtyPremiums[index] =
            amountOf(kCasualtyRows[index].premium, rowCaption("損害保険", index, "保険料"));
    }
    record.longTermPremiums = amountOf(kLongTermBox, "長期保険料");
    record.shortTermPremiums = amountOf(kShortTermBox, "短期保険料");
    record.mutualAidPremiums = amountOf(kMutualAidBox, "小規模共済掛金");
    record.declaredSocialInsurance = amountOf(kDeclaredSocialInsuranceBox, "申告社会保険料等");
    return record;
}

// The record a computation would store from the boxes; none when a box holds what is no amount,
// or a sum leaves the range.
std::optional<InsuranceRecord> Form4::computedFromBoxes() const {
    try {
        InsuranceRecord record = recordFromBoxes();
        computeInsuranceRecord(record);
        return record;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The person shown taken up again from the records, as the main menu opens the screen: the
// record where it changed, unless the clerk typed on the screen since (the premiums of the policies
// stay as typed until then), and the ledger's social insurance in any case (none shows without a
// ledger, or while it cannot be read: the ledger tells why).
void Form4::takeUp(ClerksTyping typing) {
    const auto key = keyFromBoxes();
    if (!key) return;
    const std::string year = workingYear().toStdString();
    if (typing == ClerksTyping::Goes ||
        shown_.follows(computedFromBoxes(), [&] { return InsuranceFile::load(year, *key); }))
        load();
    std::optional<std::int32_t> fromLedger;
    try {
        fromLedger = ledgerInsurance(*key);
    } catch (const RecordError&) {
        // Shown as none: the ledger tells why it cannot be read.
    }
    setTextIn(numberedBox(kLedgerInsuranceBoxNumber),
              fromLedger ? qs(formatAmount(*fromLedger)) : QString());
}

std::vector<BoxText> Form4::storedTexts() const {
    std::vector<BoxText> texts;
    auto add = [&](const char* kind, std::size_t index, const char* column, int number) {
        texts.push_back({rowCaption(kind, index, column).toStdString(),
                         textIn(numberedBox(number)).toStdString()});
    };
    for (const auto& [kind, rows] :
         {std::pair{"生命保険", std::span<const LifeRowBoxes>(kLifeRows)},
          std::pair{"年金保険", std::span<const LifeRowBoxes>(kPensionRows)}})
        for (std::size_t index = 0; index < rows.size(); ++index)
            for (std::size_t column = 0; column < kLifeTexts.size(); ++column)
                add(kind, index, kLifeColumns[column], rows[index].*kLifeTexts[column].second);
    for (std::size_t index = 0; index < kCasualtyRows.size(); ++index)
        for (std::size_t column = 0; column < kCasualtyTexts.size(); ++column)
            add("損害保険", index, kCasualtyColumns[column],
                kCasualtyRows[index].*kCasualtyTexts[column].second);
    return texts;
}

// Computes from the boxes, shows the totals and results and rewrites the person's record.
// Nothing is shown or stored without a person, over a record that cannot be read, when a sum
// leaves the range or when a text cannot be stored.
void Form4::compute() {
    const auto key = keyFromBoxes();
    if (!key) {
        reportFailure(kNoPerson);
        return;
    }
    const std::string year = workingYear().toStdString();
    refuseUnreadableYearRecord(year, *key, YearFileKind::Insurance, kRecordName);
    if (refuseUnstorableText(storedTexts(), kNotStored)) return;
    InsuranceRecord record = recordFromBoxes();
    computeInsuranceRecord(record);
    showAmount(kLifeTotalBox, record.lifeTotal);
    showAmount(kPensionTotalBox, record.pensionTotal);
    showAmount(kLifeDeductionBox, record.lifeInsuranceDeduction);
    showAmount(kLongTermBox, record.longTermPremiums);
    showAmount(kShortTermBox, record.shortTermPremiums);
    showAmount(kCasualtyDeductionBox, record.casualtyDeduction);
    showAmount(kMutualAidBox, record.mutualAidPremiums);
    showAmount(kDeclaredSocialInsuranceBox, record.declaredSocialInsurance);
    if (saveYearRecordAsWork(year, *key, YearFileKind::Insurance, kNotStored,
                             [&] { InsuranceFile::save(year, *key, record); }))
        shown_.shownAsStored(computedFromBoxes(), [&] { return InsuranceFile::load(year, *key); });
}

// The grand total of the social insurance in the person's ledger; without a ledger the box
// keeps its text.
void Form4::showLedgerInsurance() {
    const auto key = keyFromBoxes();
    if (!key) return;
    try {
        if (const auto fromLedger = ledgerInsurance(*key))
            showAmount(kLedgerInsuranceBoxNumber, *fromLedger);
    } catch (const RecordError& error) {
        reportFailure(kLedgerNotRead + QString::fromUtf8(error.what()));
    }
}

// None for a person without a ledger; a RecordError for one that cannot be read.
std::optional<std::int32_t> Form4::ledgerInsurance(std::int32_t key) const {
    const auto path = yearFilePath(workingYear().toStdString(), key, YearFileKind::Ledger);
    if (!path || !fileExists(*path)) return std::nullopt;
    return readLedgerFile(*path).sheet.cell(kGrandTotalRow, LedgerColumn::SocialInsurance);
}

}  // namespace nencho
