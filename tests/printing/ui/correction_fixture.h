#pragma once
// Two companies' person 1 with the same year of pay, adjusted (年末調整実行) through the main menu:
// company 1 adjusted and then corrected (November retyped), company 2 corrected and then
// adjusted. What shows or prints either person must give the same figures.
#include <QLineEdit>
#include <QTest>
#include <map>

#include "app/ui/form1_controls.h"
#include "app/ui/main_menu_fixture.h"
#include "ledger/ledger_grid.h"
#include "printing/print_fixture.h"
#include "printing/ui/form7_controls.h"
#include "yearend/adjustment_result_file.h"
#include "yearend/ui/form3_controls.h"

namespace nencho::test {

inline constexpr int kCorrectedAfter = 0;  // the company list's rows
inline constexpr int kCorrectedBefore = 1;

// Twelve months of 320,000 and a bonus of 600,000, with their totals as the ledger keeps them.
inline LedgerRecord yearBeforeTheCorrection() {
    LedgerRecord ledger;
    LedgerSheet& sheet = ledger.sheet;
    const auto row = [&](int r, std::int32_t pay, std::int32_t insurance, std::int32_t tax,
                         std::int32_t dependants) {
        sheet.setCell(r, LedgerColumn::Pay, pay);
        sheet.setCell(r, LedgerColumn::SocialInsurance, insurance);
        sheet.setCell(r, LedgerColumn::AfterInsurance, pay - insurance);
        sheet.setCell(r, LedgerColumn::Tax, tax);
        sheet.setCell(r, LedgerColumn::Dependants, dependants);
    };
    for (int month = 1; month <= 12; ++month) row(month, 320'000, 45'000, 7'000, 0);
    row(kMonthTotalRow, 3'840'000, 540'000, 84'000, 0);
    row(bonusRow(1), 600'000, 90'000, 30'000, 0);
    row(kBonusTotalRow, 600'000, 90'000, 30'000, 0);
    row(kGrandTotalRow, 4'440'000, 630'000, 114'000, 0);
    return ledger;
}

class CorrectionAfterAdjustment : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree(kPrintYear);
        for (int company : {1, 2}) {
            companyFileWriter(fixtureCompany(company)).save(companyFilePath(company));
            PersonFile::overwrite(fixturePerson(company, 1));
            ledgerFileWriter(yearBeforeTheCorrection())
                .save(*ledgerFilePath(kPrintYear, LedgerOwner{company, 1}));
        }
        menu();
        choosePerson(kCorrectedAfter);
        adjust();
        // Put away: no sheet on view takes part in the correction.
        screens::hide(form3::kForm);
        correctNovember();
        choosePerson(kCorrectedBefore);
        correctNovember();
        adjust();
        // The correction made company 1's stored result again inside its own work.
        ASSERT_EQ(stored(1), stored(2));
        for (const ShownMessage& message : dialogs->messages)
            ADD_FAILURE() << message.title.toStdString() << "\n" << message.prompt.toStdString();
        dialogs->messages.clear();
    }

    void choosePerson(int companyRow) {
        choose(form1::kCompanyList, companyRow);
        choose(form1::kPersonList, 0);
    }

    void adjust() {
        click(form1::kYearEndButton);
        test::click(form3::kForm, form3::kAdjustButton);
    }

    // November retyped on the ledger and computed.
    void correctNovember(const QString& pay = "315000") {
        click(form1::kLedgerButton);
        auto* payBox = screens::touch("Form2").control<QLineEdit>(
            QString("Text%1").arg(ledgerRowBoxes(11).pay));
        tabInto(payBox);
        payBox->selectAll();
        QTest::keyClicks(payBox, pay);
        QTest::keyClick(payBox, Qt::Key_Return);
        ASSERT_TRUE(screens::isShown("Form8"));
        test::click("Form8", "Command1");
    }

    static std::optional<AdjustmentResultRecord> stored(int company) {
        return AdjustmentResultFile::load(kPrintYear, *personKey(company, 1));
    }

    static std::map<QString, QString> printScreenFigures() {
        using namespace form7;
        std::map<QString, QString> figures;
        for (const char* label :
             {kPayInAllLabel, kEmploymentIncomeLabel, kDeductionsInAllLabel, kAnnualTaxLabel,
              kSpouseSpecialDeductionLabel, kSocialInsuranceLabel, kMutualAidLabel,
              kLifeInsuranceLabel, kCasualtyLabel, kBalanceLabel, kBalanceCaptionLabel,
              kFixedRateLabel, kHousingCreditLabel})
            figures[label] = screens::read(kForm, label);
        return figures;
    }
};

}  // namespace nencho::test
