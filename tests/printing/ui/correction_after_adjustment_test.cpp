// A month corrected on the ledger after 年末調整実行, as clerks do in the season: the correction
// makes the stored result again, and whatever shows or prints the year-end result afterwards
// gives what the same year entered with the correction first gives. Company 1 is adjusted and then
// corrected, company 2 corrected and then adjusted; their records are otherwise the same.
#include "batch/ui/form17_controls.h"
#include "correction_fixture.h"
#include "summary/ui/form13_controls.h"
#include "support/failing_writes.h"
#include "support/file_faults.h"
#include "support/recording_pages.h"

namespace nencho::test {
namespace {

// The amounts printed on a line of the ledger's year-end block, in its tax column.
std::vector<std::string> taxColumnAt(const RecordingPage& page, double top) {
    std::vector<std::string> texts;
    for (const PrintOperation& text : page.operationsOf(PrintOperation::Kind::Text))
        if (text.y == top && text.x > 250 && text.x < 280) texts.push_back(text.text);
    return texts;
}

std::int64_t amountOf(const std::vector<std::string>& texts) {
    if (texts.empty()) return 0;
    return parseAmount(texts.front()).value_or(-1);
}

TEST_F(CorrectionAfterAdjustment, ThePrintScreenAndItsPrintoutsShowTheResultOfTheRecords) {
    std::map<QString, QString> figures[2];
    std::string statement[2];
    std::string ledger[2];
    const RecordedPrinting printing;
    for (int company : {kCorrectedAfter, kCorrectedBefore}) {
        choosePerson(company);
        click(form1::kPrintButton);
        figures[company] = printScreenFigures();
        test::click(form7::kForm, form7::kStatementPrintButton);
        test::click(form7::kForm, form7::kLedgerPrintButton);
        ASSERT_EQ(printing.documents().size(), 2u * (company + 1));
        statement[company] = printing.documents()[2 * company].page->log();
        ledger[company] = printing.documents()[2 * company + 1].page->log();
    }
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(figures[kCorrectedAfter], figures[kCorrectedBefore]);
    EXPECT_EQ(figures[kCorrectedAfter].at(form7::kPayInAllLabel), "4,435,000");
    EXPECT_EQ(statement[kCorrectedAfter], statement[kCorrectedBefore]);
    EXPECT_EQ(ledger[kCorrectedAfter], ledger[kCorrectedBefore]);
    EXPECT_EQ(stored(1)->lines, stored(2)->lines);

    // The year-end block adds up: ③ the months' tax and ⑥ the bonuses' make ⑧.
    const RecordingPage& page = *printing.documents()[1].page;
    const std::int64_t months = amountOf(taxColumnAt(page, 71));
    const std::int64_t bonuses = amountOf(taxColumnAt(page, 75));
    EXPECT_EQ(bonuses, 30'000) << page.log();
    EXPECT_EQ(months + bonuses, amountOf(taxColumnAt(page, 80))) << page.log();
}

// A batch run reaches the corrected person before any screen has shown them.
TEST_F(CorrectionAfterAdjustment, ABatchRunPrintsTheResultOfTheRecords) {
    const RecordedPrinting printing;
    for (int company : {1, 2}) {
        using namespace form17;
        screens::write(kForm, kYearBox, QString::fromStdString(kPrintYear));
        screens::write(kForm, kEraYearBox, "17");
        screens::write(kForm, kCompanyBox, QString::number(company));
        screens::write(kForm, kPersonBox, "1");
        screens::press(kForm, kYearButton);
        screens::press(kForm, kLoadButton);
        screens::show(kForm);
        screens::write(kForm, kFirstCodeBox, "1");
        screens::write(kForm, kLastCodeRangeBox, "1");
        test::click(kForm, kRangeStatementsButton);
        test::click(kForm, kRangeLedgersButton);
    }
    EXPECT_TRUE(dialogs->messages.empty());
    const auto& documents = printing.documents();
    ASSERT_EQ(documents.size(), 4u);
    EXPECT_EQ(documents[0].page->log(), documents[2].page->log());
    EXPECT_EQ(documents[1].page->log(), documents[3].page->log());
    EXPECT_EQ(stored(1)->lines, stored(2)->lines);
}

TEST_F(CorrectionAfterAdjustment, TheSummarysBalanceTotalIsThatOfTheRecords) {
    QString total[2];
    for (int company : {kCorrectedAfter, kCorrectedBefore}) {
        choosePerson(company);
        click(form1::kSummaryButton);
        total[company] = screens::read(form13::kForm, "Text41");
    }
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_FALSE(total[kCorrectedBefore].isEmpty());
    EXPECT_EQ(total[kCorrectedAfter], total[kCorrectedBefore]);
    EXPECT_EQ(stored(1)->lines, stored(2)->lines);
}

// The year-end sheet left open on the person follows a correction made on the ledger at once:
// never the new totals beside the former result. The print screen then shows the same result.
TEST_F(CorrectionAfterAdjustment, ASheetLeftOpenOnThePersonFollowsTheResultMadeAgain) {
    choosePerson(kCorrectedAfter);
    click(form1::kYearEndButton);
    const QString before = screens::read(form3::kForm, form3::kAnnualTaxBox);
    correctNovember("250000");
    ASSERT_TRUE(screens::isShown(form3::kForm));
    const QString annualTax = screens::read(form3::kForm, form3::kAnnualTaxBox);
    EXPECT_NE(annualTax, before);
    EXPECT_EQ(stored(1)->value(AdjustmentValue::AnnualTax),
              readAmountOrZero(annualTax.toStdString()));
    EXPECT_EQ(screens::read(form3::kForm, form3::kGrandPayBox), "4,370,000");

    click(form1::kPrintButton);
    EXPECT_EQ(screens::read(form7::kForm, form7::kAnnualTaxLabel), annualTax);
    EXPECT_EQ(screens::read(form3::kForm, form3::kBalanceBox),
              screens::read(form7::kForm, form7::kBalanceLabel));
    EXPECT_EQ(screens::read(form3::kForm, form3::kGrandPayBox),
              screens::read(form7::kForm, form7::kPayInAllLabel));
    EXPECT_TRUE(dialogs->messages.empty());
}

// A print screen left open on the person, with no year-end sheet on view, follows a correction
// made on the ledger at once as well.
TEST_F(CorrectionAfterAdjustment, APrintScreenLeftOpenOnThePersonFollowsACorrection) {
    choosePerson(kCorrectedAfter);
    click(form1::kPrintButton);
    const QString before = screens::read(form7::kForm, form7::kAnnualTaxLabel);
    ASSERT_FALSE(screens::isShown(form3::kForm));
    correctNovember("250000");
    ASSERT_TRUE(screens::isShown(form7::kForm));
    const QString annualTax = screens::read(form7::kForm, form7::kAnnualTaxLabel);
    EXPECT_NE(annualTax, before);
    EXPECT_EQ(readAmountOrZero(annualTax.toStdString()),
              stored(1)->value(AdjustmentValue::AnnualTax));
    EXPECT_EQ(screens::read(form7::kForm, form7::kPayInAllLabel), "4,370,000");
    EXPECT_TRUE(dialogs->messages.empty());
}

// "年調しない" is shown as such from the records, and a person without a decision gets none:
// nothing of a result is shown or printed for them. Looking writes nothing, even where the stored
// record is not what the records give.
TEST_F(CorrectionAfterAdjustment, NotAdjustedIsShownAsSuchAndNoDecisionGetsNone) {
    AdjustmentResultRecord notAdjusted = *stored(1);
    notAdjusted.statusText = "年調しない";
    AdjustmentResultFile::save(kPrintYear, 101, notAdjusted);
    const std::string path = *yearFilePath(kPrintYear, 101, YearFileKind::AdjustmentResult);
    const std::string before = readBytes(path);
    const std::string noRecord = *yearFilePath(kPrintYear, 201, YearFileKind::AdjustmentResult);
    deleteFile(noRecord);

    const RecordedPrinting printing;
    choosePerson(kCorrectedAfter);
    click(form1::kPrintButton);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(screens::read(form7::kForm, form7::kAnnualTaxLabel), "118,950");  // tax withheld
    EXPECT_EQ(screens::read(form7::kForm, form7::kEmploymentIncomeLabel), "3,005,600");
    EXPECT_EQ(screens::read(form7::kForm, form7::kPayInAllLabel), "4,435,000");
    EXPECT_EQ(screens::read(form7::kForm, form7::kDeductionsInAllLabel), "");
    EXPECT_EQ(screens::read(form7::kForm, form7::kBalanceLabel), "");

    choosePerson(kCorrectedBefore);
    click(form1::kPrintButton);
    test::click(form7::kForm, form7::kLedgerPrintButton);
    EXPECT_FALSE(exists(noRecord));
    for (const char* label : {form7::kPayInAllLabel, form7::kAnnualTaxLabel, form7::kBalanceLabel})
        EXPECT_EQ(screens::read(form7::kForm, label), "") << label;
    ASSERT_EQ(printing.documents().size(), 1u);
    const RecordingPage& page = *printing.documents()[0].page;
    EXPECT_EQ(amountOf(taxColumnAt(page, 71)), 88'950);  // ③ from the ledger alone
    for (double top : {75.0, 80.0, 154.0, 160.0})
        EXPECT_TRUE(taxColumnAt(page, top).empty()) << top << "\n" << page.log();
    EXPECT_TRUE(dialogs->messages.empty());
}

// A look writes nothing: on a data folder that refuses every write, the print screen, every
// printout (the declarations too), the batch screen and the summary show and print the person as
// the records give them, without a word, and no record changes.
TEST_F(CorrectionAfterAdjustment, ADiskThatRefusesWritesStopsNoLookAndNoPrintout) {
    choosePerson(kCorrectedAfter);
    const auto before = dataSnapshot();
    const RecordedPrinting printing;
    FailingWrites failing;
    failing.arm();

    click(form1::kPrintButton);
    EXPECT_EQ(screens::read(form7::kForm, form7::kPayInAllLabel), "4,435,000");
    EXPECT_FALSE(screens::read(form7::kForm, form7::kAnnualTaxLabel).isEmpty());
    for (const char* button : {form7::kStatementPrintButton, form7::kLedgerPrintButton,
                               form7::kDependantsPrintButton, form7::kInsurancePrintButton})
        test::click(form7::kForm, button);
    EXPECT_EQ(printing.documents().size(), 4u);

    test::click(form7::kForm, form7::kBatchButton);
    screens::write(form17::kForm, form17::kFirstCodeBox, "1");
    screens::write(form17::kForm, form17::kLastCodeRangeBox, "1");
    test::click(form17::kForm, form17::kRangeLedgersButton);
    EXPECT_EQ(printing.documents().size(), 5u);

    click(form1::kSummaryButton);
    EXPECT_FALSE(screens::read(form13::kForm, "Text41").isEmpty());

    failing.disarm();
    for (const ShownMessage& message : dialogs->messages)
        ADD_FAILURE() << message.title.toStdString() << "\n" << message.prompt.toStdString();
    EXPECT_EQ(dataSnapshot(), before);
}

// A pay typed over the adjustment's limit by mistake and computed: the adjustment refuses it,
// told once by the calculation that made it refuse, naming the person; the stored "年末調整実行"
// stays, and the person is shown and printed as not adjusted. Corrected, the person is adjusted
// again, exactly as the same final inputs entered straight leave them.
TEST_F(CorrectionAfterAdjustment, ATypoOverTheLimitKeepsTheDecisionAndItsCorrectionAdjustsAgain) {
    const std::string path = *yearFilePath(kPrintYear, 101, YearFileKind::AdjustmentResult);
    const std::string adjusted = readBytes(path);
    choosePerson(kCorrectedAfter);
    click(form1::kYearEndButton);
    correctNovember("25000000");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QString told = dialogs->messages[0].prompt;
    EXPECT_TRUE(told.startsWith("個人コード 1 山田　太郎：２０００万円を超える所得のために"))
        << told.toStdString();
    EXPECT_EQ(readBytes(path), adjusted);
    EXPECT_EQ(stored(1)->statusText, "年末調整実行");
    EXPECT_EQ(screens::read(form3::kForm, form3::kStatusBox), "年調しない");
    EXPECT_EQ(screens::read(form3::kForm, form3::kBalanceBox), "");

    dialogs->messages.clear();
    click(form1::kPrintButton);
    EXPECT_EQ(screens::read(form7::kForm, form7::kDeductionsInAllLabel), "");
    ASSERT_EQ(dialogs->messages.size(), 1u);  // the print screen's load tells it, once
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("年末調整していないものとして"));

    dialogs->messages.clear();
    correctNovember("315000");
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(readBytes(path), adjusted);
    EXPECT_EQ(stored(1)->lines, stored(2)->lines);
    EXPECT_EQ(screens::read(form3::kForm, form3::kStatusBox), "年末調整実行");
    EXPECT_FALSE(screens::read(form7::kForm, form7::kDeductionsInAllLabel).isEmpty());
}

}  // namespace
}  // namespace nencho::test
