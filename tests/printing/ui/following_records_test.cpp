// Screens left open while the clerk corrects a month, a sheet or a status follow the records by
// themselves, once the work that changed them stands; the person's year-end result is made again
// inside that work; and what only looks at the records writes nothing.
#include "batch/ui/form17_controls.h"
#include "correction_fixture.h"
#include "records/ui/form6_controls.h"
#include "summary/ui/form13_controls.h"
#include "summary/ui/form13_grid.h"
#include "support/file_faults.h"
#include "support/recording_pages.h"
#include "yearend/insurance_file.h"
#include "yearend/ui/form16_controls.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/form5_controls.h"

namespace nencho::test {
namespace {

class FollowingTheRecords : public CorrectionAfterAdjustment {
  protected:
    static std::string resultPath() {
        return *yearFilePath(kPrintYear, 101, YearFileKind::AdjustmentResult);
    }
    static QString sheet(const char* box) { return screens::read(form3::kForm, box); }
    static QString storedAnnualTax() {
        return QString::fromStdString(formatAmount(stored(1)->value(AdjustmentValue::AnnualTax)));
    }
};

// The summary table left open sums again when a month of one of its persons is corrected: its
// figures are those a 集計 pressed afresh gives.
TEST_F(FollowingTheRecords, ASummaryLeftOpenFollowsACorrection) {
    choosePerson(kCorrectedAfter);
    click(form1::kSummaryButton);
    const QString balanceBefore = screens::read(form13::kForm, form13::kBalanceTotalBox);
    const QString novemberBefore = screens::read(form13::kForm, form13::gridRow(11).payBox);
    correctNovember("250000");
    ASSERT_TRUE(screens::isShown(form13::kForm));
    const QString balance = screens::read(form13::kForm, form13::kBalanceTotalBox);
    EXPECT_NE(balance, balanceBefore);
    EXPECT_NE(screens::read(form13::kForm, form13::gridRow(11).payBox), novemberBefore);
    screens::press(form13::kForm, form13::kSumButton);
    EXPECT_EQ(screens::read(form13::kForm, form13::kBalanceTotalBox), balance);
    EXPECT_TRUE(dialogs->messages.empty());
}

// The batch screen's document buttons print the records as they stand when pressed, as the print
// screen does; a person whose records cannot be read is named, and nothing of them is printed.
TEST_F(FollowingTheRecords, TheBatchScreensButtonsPrintTheRecordsAtThePress) {
    choosePerson(kCorrectedAfter);
    click(form1::kPrintButton);
    test::click(form7::kForm, form7::kBatchButton);
    ASSERT_TRUE(screens::isShown(form17::kForm));
    correctNovember("250000");

    const RecordedPrinting printing;
    screens::press(form17::kForm, form17::kStatementButton);
    test::click(form7::kForm, form7::kStatementPrintButton);
    ASSERT_EQ(printing.documents().size(), 2u);
    EXPECT_EQ(printing.documents()[0].page->log(), printing.documents()[1].page->log());
    EXPECT_TRUE(dialogs->messages.empty());

    writeLines(*yearFilePath(kPrintYear, 101, YearFileKind::Insurance), {"壊れた"});
    screens::press(form17::kForm, form17::kStatementButton);
    EXPECT_EQ(printing.documents().size(), 2u);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("印刷していません。"))
        << dialogs->messages[0].prompt.toStdString();
}

// A monthly calculation whose work a refused write puts back, with the year-end sheet open on the
// person: every record, the stored result included, is as before the calculation or as after it,
// never the result of a month taken back; the sheet shows the stored result; one message.
TEST_F(FollowingTheRecords, ACalculationPutBackLeavesTheResultAsItWas) {
    const auto beforeEach = [this] {
        TearDown();
        menuShown_ = false;  // a fresh start shows the main window again
        SetUp();
        choosePerson(kCorrectedAfter);
        click(form1::kYearEndButton);
        dialogs->messages.clear();
        return dataSnapshot();
    };
    beforeEach();
    int steps = 0;
    {
        const FileFaults counting(FileFaults::Mode::Fail, 0);
        correctNovember("250000");
        steps = counting.steps();
    }
    const auto after = dataSnapshot();
    ASSERT_GT(steps, 0);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        const auto before = beforeEach();
        ASSERT_NE(before, after);
        ASSERT_TRUE(
            runWithFault(FileFaults::Mode::Fail, step, [this] { correctNovember("250000"); }));
        const auto now = dataSnapshot();
        EXPECT_TRUE(now == before || now == after);
        EXPECT_EQ(sheet(form3::kAnnualTaxBox), storedAnnualTax());
        EXPECT_EQ(dialogs->messages.size(), 1u);
    }
}

// A status set on the person screen with the person's year-end sheet open: the registration
// brings the status into the dependants record and makes the stored result again, and the sheet
// shows both at once.
TEST_F(FollowingTheRecords, ARegistrationThatSetsAStatusIsFollowedByTheOpenSheet) {
    choosePerson(kCorrectedAfter);
    click(form1::kDependantsButton);
    test::click(form5::kForm, form5::kComputeButton);
    click(form1::kYearEndButton);
    const QString dependantsBefore = sheet(form3::kDependantsBox);
    const QString annualTaxBefore = sheet(form3::kAnnualTaxBox);
    ASSERT_EQ(annualTaxBefore, storedAnnualTax());

    click(form1::kPersonScreenButton);
    Screen& person = screens::touch(form6::kForm);
    person.setTextOf(form6::kPersonCodeBox, "1");
    test::click(form6::kForm, form6::kLoadButton);
    // The person is 障害者; now 特別障害.
    screens::setOption(form6::kForm, form6::kOwnConditionOptions[0].control, true);
    // 同じコード名があります, then 書き換えますか: yes.
    dialogs->answers.assign({MessageAnswer::Ok, MessageAnswer::Ok});
    test::click(form6::kForm, form6::kRegisterButton);

    EXPECT_NE(sheet(form3::kDependantsBox), dependantsBefore);
    EXPECT_NE(sheet(form3::kAnnualTaxBox), annualTaxBefore);
    EXPECT_EQ(sheet(form3::kAnnualTaxBox), storedAnnualTax());
}

// Each sheet's own computation, with the person's year-end sheet open: the record stored, the
// result made again with it, and the sheet showing both.
TEST_F(FollowingTheRecords, EachSheetsComputationIsFollowedByTheOpenYearEndSheet) {
    struct Case {
        const char* what;
        const char* menuButton;
        std::function<void()> compute;
        const char* sheetBox;  // the year-end sheet's box of the deduction
    };
    const Case cases[] = {
        {"保険等", form1::kInsuranceButton,
         [] {
             screens::touch(form4::kForm).setTextOf("Text14", "100,000");  // a life premium
             test::click(form4::kForm, form4::kComputeButton);
         },
         form3::kLifeInsuranceBox},
        {"扶養控除等", form1::kDependantsButton,
         [] {
             screens::touch(form5::kForm).setTextOf(form5::kDependantsCountBox, "2");
             test::click(form5::kForm, form5::kComputeButton);
         },
         form3::kDependantsBox},
        {"配偶者特別控除", form1::kSpouseHousingButton,
         [] {
             screens::touch(form16::kForm).setTextOf(form16::kIncomeBox, "500,000");
             test::click(form16::kForm, form16::kDeductionButton);
         },
         form3::kSpouseSpecialBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choosePerson(kCorrectedAfter);
        click(form1::kYearEndButton);
        const QString deduction = sheet(c.sheetBox);
        const QString annualTax = sheet(form3::kAnnualTaxBox);
        click(c.menuButton);
        c.compute();
        EXPECT_NE(sheet(c.sheetBox), deduction);
        EXPECT_NE(sheet(form3::kAnnualTaxBox), annualTax);
        EXPECT_EQ(sheet(form3::kAnnualTaxBox), storedAnnualTax());
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

// Choosing a person, opening 印刷, printing, opening 集計表 and the year-end sheet of a person
// whose stored result is what the records give: none of it reaches the disk, not even with the
// same bytes. 年末調整しない pressed on a freshly opened sheet stores what every look then shows.
TEST_F(FollowingTheRecords, LooksWriteNothing) {
    choosePerson(kCorrectedBefore);
    click(form1::kYearEndButton);
    test::click(form3::kForm, form3::kNotAdjustButton);
    const auto stored = dataSnapshot();
    const RecordedPrinting printing;
    {
        const FileFaults counting(FileFaults::Mode::Fail, 0);
        for (int company : {kCorrectedAfter, kCorrectedBefore}) {
            choosePerson(company);
            click(form1::kPrintButton);
            for (const char* button : {form7::kStatementPrintButton, form7::kLedgerPrintButton,
                                       form7::kDependantsPrintButton, form7::kInsurancePrintButton})
                test::click(form7::kForm, button);
            click(form1::kSummaryButton);
            click(form1::kYearEndButton);
        }
        EXPECT_EQ(counting.steps(), 0);
    }
    EXPECT_EQ(printing.documents().size(), 8u);
    EXPECT_EQ(dataSnapshot(), stored);
    EXPECT_TRUE(dialogs->messages.empty());
}

}  // namespace
}  // namespace nencho::test
