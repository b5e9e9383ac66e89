// The summary table's actions: 集計, the two half-year buttons and END.
#include "summary/ui/form13.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <optional>

#include "common/amount.h"
#include "common/failure.h"
#include "common/keys.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/program.h"
#include "summary/ui/form13_controls.h"
#include "summary/ui/form13_grid.h"
#include "withholding/typed_numbers.h"

namespace nencho {

using namespace form13;

namespace {

const QString kSumTitle = QStringLiteral("集計");

// The families are tried in order, so the second serves where the first is not installed.
QFont summaryFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(11.25);
    return font;
}

}  // namespace

Form13::Form13() : WorkScreen(kForm, kYearBox) {
    setWindowTitle("集計表");
    setFont(summaryFont());
    buildGrid();
    buildHalfYearBlocks();
    buildBalanceBlock();
    addHiddenText(kCompanyBox);
    addHiddenText(kPersonBox);
    // Each press sums with Telling::Clerk, so what could not be summed is shown to the clerk.
    addHiddenButton(kSumButton, "集計", [this] { sum(Telling::Clerk); });
    // The half-year buttons only copy what the last sum left in table_; before any sum, or after
    // one that failed, they show zeros.
    addHiddenButton(kFirstHalfButton, "6",
                    [this] { showHalfYear(table_.firstHalf, kFirstHalfPayBox, kFirstHalfTaxBox); });
    addHiddenButton(kSecondHalfButton, "12", [this] {
        showHalfYear(table_.secondHalf, kSecondHalfPayBox, kSecondHalfTaxBox);
    });
    // END ends the whole program, not just this screen.
    onPress(kEndButton, [] {
        dialogs().beep();
        endProgram();
    });
    // The table summed last sums again when a record of its company and year changed.
    followRecords({[this]() -> std::optional<FollowedRecords> {
                       if (!summed_) return std::nullopt;
                       return FollowedRecords{summed_->first.toStdString(), summed_->second, {}};
                   },
                   [this](ClerksTyping) { sum(Telling::Silent); }});
}

// Every run starts from empty cells, so a run that cannot be made leaves no figure of the last.
void Form13::sum(Telling telling) {
    clearFigures();
    table_ = SummaryTable{};
    // Dropping summed_ here means a run refused by the year or company check below is no longer
    // followed, so later record changes do not sum it again.
    summed_.reset();
    // Only a run the clerk started shows messages; a silent re-sum drops them all.
    const auto say = [&](const QString& message) {
        if (telling == Telling::Clerk) tell(message);
    };
    const std::string year = workingYear().toStdString();
    if (!isUsableYearText(year)) {
        say("作業年度が決まっていないため、集計できません。");
        return;
    }
    // The company the main menu hands over, one of the codes its list shows.
    const auto company = carriedCode(textOf(kCompanyBox).toStdString());
    // A code that does not parse or lies outside 1 to kLastCompanyCode refuses the run before any
    // record is read.
    if (!company || *company < 1 || *company > kLastCompanyCode) {
        say("会社を選んでから「集計表」を押してください。");
        return;
    }
    // Set before the records are read, so a run that throws below still follows this company and
    // year and is summed again when their records change.
    summed_ = std::pair{workingYear(), static_cast<std::int16_t>(*company)};
    QStringList told;
    try {
        // The balances summed are those the records give now.
        const CompanyResults results = companyYearEndResults(year, *company);
        for (const std::string& failure : results.failures)
            told << QString::fromStdString(failure) +
                        "\nこの人の超過・不足は合計額に含めていません。";
        for (const std::string& notice : results.notices) told << QString::fromStdString(notice);
        table_ = summarise(year, *company, results);
    } catch (const Failure& failure) {
        told << QString::fromUtf8(failure.what());
        say(told.join("\n"));
        return;
    }
    showFigures();
    // Pressing the two hidden half-year buttons fills the half-year boxes from the new table, as a
    // press from the menu would.
    press(kFirstHalfButton);
    press(kSecondHalfButton);
    if (!table_.unreadable.empty())
        told << QString::fromStdString(describeUnreadable(table_.unreadable));
    // Failures, notices and unreadable ledgers go out as one message joined by line breaks, and
    // nothing is shown when none arose.
    if (!told.isEmpty()) say(told.join("\n"));
}

void Form13::tell(const QString& message) {
    showMessage(message, kSumTitle, MessageIcon::Exclamation);
}

void Form13::clearFigures() {
    for (int row = 1; row <= kLedgerRows; ++row) {
        setTextOf(gridRow(row).payBox, {});
        setTextOf(gridRow(row).taxBox, {});
    }
    // The balance persons label is emptied too, so a refused run shows no count.
    for (const char* box : {kFirstHalfPayBox, kFirstHalfTaxBox, kSecondHalfPayBox,
                            kSecondHalfTaxBox, kBalanceTotalBox, kBalancePersonsLabel})
        setTextOf(box, {});
}

void Form13::showFigures() {
    showAmount(kBalanceTotalBox, table_.balanceTotal);
    // A table covering 3 persons shows 3 人分.
    setTextOf(kBalancePersonsLabel, QString("%1 人分").arg(table_.balancePersons));
    for (int row = 1; row <= kLedgerRows; ++row)
        showAmount(gridRow(row).payBox, table_.row(row).pay);
    for (int row = 1; row <= kLedgerRows; ++row)
        showAmount(gridRow(row).taxBox, table_.row(row).tax);
}

void Form13::showHalfYear(const PayAndTax& sums, const char* payBox, const char* taxBox) {
    showAmount(payBox, sums.pay);
    showAmount(taxBox, sums.tax);
}

}  // namespace nencho
