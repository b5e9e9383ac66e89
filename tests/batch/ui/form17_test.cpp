/*
 * Exercises the batch print screen Form17 through the shared screen registry. Each test opens it
 * from the print screen Form7 the way the menu path does, then clicks its buttons and reads its
 * boxes and the recorded dialogs. Printing goes to a RecordedPrinting opener, except in one test
 * that sends pages to a real default print queue when a test printer is configured. The checks
 * cover the hand-over of year, era digits, company and person; all-persons and range runs with
 * their single summary message; the range boxes' refusals and helper buttons; hiding on End; and
 * batch pages matching the print screen's own.
 */
#include "batch/ui/form17.h"

#include <QPushButton>
#include <set>

#include "batch/ui/form17_controls.h"
#include "platform/ui/printer_pages.h"
#include "platform/ui/screen.h"
#include "printing/print_fixture.h"
#include "printing/ui/form7.h"
#include "printing/ui/form7_controls.h"
#include "support/recording_pages.h"
#include "support/screen_test.h"
#include "support/test_queues.h"

namespace nencho {
namespace {

using namespace form17;
using test::click;

// Company 1 has persons at codes 1, 2 and 4; the batch screen is opened from the print screen.
class Form17Test : public test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Code 3 is left absent, so every all-persons run stops there.
        for (std::int32_t code : {1, 2, 4}) test::writeFixtureYear(1, code);
    }

    // As the main menu opens the print screen, and its 全員の一括印刷 the batch screen.
    void openFromPrintScreen(const QString& person) {
        // The year box takes the era-prefixed form and the era-year box only its digits. The five
        // presses run in the listed order before the screen is shown, so the batch button hands
        // over a print screen that has already loaded the typed person.
        screens::write(form7::kForm, form7::kYearBox, "H17");
        screens::write(form7::kForm, form7::kEraYearBox, "17");
        screens::write(form7::kForm, form7::kCompanyBox, "1");
        screens::write(form7::kForm, form7::kPersonBox, person);
        for (const char* button : {form7::kClearButton, form7::kYearButton, form7::kLoadButton,
                                   form7::kDisplayButton, form7::kNotesButton})
            screens::press(form7::kForm, button);
        screens::show(form7::kForm);
        click(form7::kForm, form7::kBatchButton);
    }

    // The static_cast relies on kForm naming a Form17 in the screen registry.
    Form17& batch() const { return static_cast<Form17&>(screens::touch(kForm)); }
    QString shown(const char* control) const { return screens::read(kForm, control); }
    // Writes both range boxes directly and leaves any refusal to the button that reads them.
    void typeRange(const QString& first, const QString& last) {
        screens::write(kForm, kFirstCodeBox, first);
        screens::write(kForm, kLastCodeRangeBox, last);
    }
    std::vector<std::string> documentNames() const {
        std::vector<std::string> names;
        for (const auto& document : printing.documents()) names.push_back(document.name);
        return names;
    }

    // Records every document any screen prints during a test.
    test::RecordedPrinting printing;
};

using Names = std::vector<std::string>;

TEST_F(Form17Test, TheHandOverBringsTheYearItsDigitsTheCompanyAndThePerson) {
    openFromPrintScreen("2");
    EXPECT_TRUE(batch().isVisible());
    EXPECT_EQ(batch().windowTitle(), "全員の印刷");
    EXPECT_EQ(batch().workingYear(), "H17");
    EXPECT_EQ(shown(kEraYearBox), "17");
    // Person "2" of company 1 reaches the batch screen's data as key 102 with spouse flag 1. The
    // hand-over alone prints nothing and raises no dialog.
    EXPECT_EQ(batch().printData().personKey, 102);
    EXPECT_EQ(batch().printData().taxEraYear, "17");
    EXPECT_EQ(batch().printData().spouseFlag, 1);
    EXPECT_TRUE(printing.documents().empty());
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form17Test, AnAllPersonsRunFindsTheLastCodeAndStopsAtTheGapSayingWhere) {
    openFromPrintScreen("1");
    struct Case {
        const char* button;
        const char* document;
    };
    const Case cases[] = {{kAllStatementsButton, "源泉徴収票"},
                          {kAllLedgersButton, "源泉徴収簿"},
                          {kAllDependantsButton, "扶養控除等申告書"},
                          {kAllInsuranceButton, "保険控除 兼 配偶者特別控除申告書"}};
    // Each all-persons button probes for the last code and shows 4, prints persons 1 and 2, and
    // reports the gap at 3 in exactly one message. The person box ends at the last person printed,
    // 2.
    for (const Case& c : cases) {
        printing.opener().documents.clear();
        dialogs->messages.clear();
        click(kForm, c.button);
        EXPECT_EQ(shown(kLastCodeBox), "4");
        EXPECT_EQ(batch().lastPersonCode(), 4);
        EXPECT_EQ(documentNames(), (Names{c.document, c.document}));
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.button;
        EXPECT_EQ(dialogs->messages[0].title, "全員の一括印刷");
        EXPECT_TRUE(dialogs->messages[0].prompt.contains("個人コード 3 の個人は登録されていない"))
            << dialogs->messages[0].prompt.toStdString();
        EXPECT_EQ(shown(kPersonBox), "2");
    }
}

TEST_F(Form17Test, RangeRunsPrintTheTypedCodesOrSayWhyNothing) {
    openFromPrintScreen("1");
    // A range run that goes through prints one ledger, shows no message and leaves the printed
    // code in the person box.
    typeRange("4", "4");
    click(kForm, kRangeLedgersButton);
    EXPECT_EQ(documentNames(), Names{"源泉徴収簿"});
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(shown(kPersonBox), "4");

    struct Case {
        const char* first;
        const char* last;
        const char* says;
    };
    // Each refused range prints nothing, shows one message titled for range printing, and leaves
    // both boxes exactly as typed.
    for (const Case& c : {Case{"5", "2", "大きい"}, Case{"", "", "両方に"}, Case{"3", "", "両方に"},
                          Case{"2.5", "3", "「人目から」の個人コードには数字を入力してください"}}) {
        printing.opener().documents.clear();
        dialogs->messages.clear();
        typeRange(c.first, c.last);
        click(kForm, kRangeStatementsButton);
        EXPECT_TRUE(printing.documents().empty()) << c.first;
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.first;
        EXPECT_EQ(dialogs->messages[0].title, "特定の印刷");
        EXPECT_TRUE(dialogs->messages[0].prompt.contains(c.says))
            << dialogs->messages[0].prompt.toStdString();
        EXPECT_EQ(shown(kFirstCodeBox), c.first);
        EXPECT_EQ(shown(kLastCodeRangeBox), c.last);
    }
}

TEST_F(Form17Test, SameCopiesTheFirstCodeAndCEmptiesBoth) {
    openFromPrintScreen("1");
    struct Case {
        const char* first;
        const char* copied;
    };
    // The last box starts at 9 each time. A first box that reads as a code is copied in normalized
    // form (" ３ " becomes "3"). A fraction, a non-digit character or an empty box leaves 9 in
    // place and raises one message naming the first box.
    for (const Case& c : {Case{"3", "3"}, Case{" ３ ", "3"}, Case{"2.5", "9"}, Case{"3.5", "9"},
                          Case{"三", "9"}, Case{"", "9"}}) {
        dialogs->messages.clear();
        typeRange(c.first, "9");
        click(kForm, kSameCodeButton);
        EXPECT_EQ(shown(kLastCodeRangeBox), c.copied) << c.first;
        EXPECT_EQ(shown(kFirstCodeBox), c.first);
        // What is no code is refused by its box, never rounded to another person's code.
        if (QString(c.copied) == "9") {
            ASSERT_EQ(dialogs->messages.size(), 1u) << c.first;
            EXPECT_EQ(dialogs->messages[0].title, "特定の印刷");
            EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("「人目から」の個人コード"))
                << dialogs->messages[0].prompt.toStdString();
        } else {
            EXPECT_TRUE(dialogs->messages.empty()) << c.first;
        }
    }

    // Clearing empties both range boxes whatever they held.
    click(kForm, kRangeClearButton);
    EXPECT_EQ(shown(kFirstCodeBox), "");
    EXPECT_EQ(shown(kLastCodeRangeBox), "");
}

TEST_F(Form17Test, APrinterFailureStopsTheRunWithOneMessage) {
    // noPrinter is set before the hand-over, which itself prints nothing, so the run's very first
    // document fails. No document is recorded, and the one message says all of 1 to 4 went
    // unprinted.
    printing.opener().noPrinter = true;
    openFromPrintScreen("1");
    click(kForm, kAllStatementsButton);
    EXPECT_TRUE(printing.documents().empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "全員の一括印刷");
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("プリンター"));
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("個人コード 1 から 4 までは印刷していません"))
        << dialogs->messages[0].prompt.toStdString();
}

// Pages on the real default printer: the holding queue, which starts refusing jobs, as a queue
// set to refuse them while a run goes on, once the given number of pages has been opened.
class RefusingAfterOpener : public PageOpener {
  public:
    RefusingAfterOpener(test::DefaultQueue& queue, int acceptedPages)
        : queue_(queue), accepted_(acceptedPages) {}
    std::unique_ptr<PrinterPage> open(const std::string& documentName) override {
        // Post-increment: with acceptedPages 1, the first open sees 0 and goes to the holding
        // queue. The second sees 1 and switches the default queue to the refusing one before
        // opening. With 99, no switch happens in a run of at most three persons.
        if (opened_++ == accepted_) queue_.use(test::kRefusingQueue);
        return DefaultPrinterOpener().open(documentName);
    }

  private:
    test::DefaultQueue& queue_;
    int accepted_;
    // Counts opens so far and is compared before it is incremented.
    int opened_ = 0;
};

TEST_F(Form17Test, TheSchedulerHoldsAJobForEveryPersonTheRunPrintedAndARefusalStopsIt) {
    // Needs a configured test print queue; without one the test is skipped, not failed.
    if (!test::hasTestPrinter()) GTEST_SKIP() << "no test printer (NENCHO_TEST_CUPS)";
    const std::string document = "源泉徴収票";
    struct Case {
        int acceptedPages;
        std::size_t held;       // jobs the scheduler holds after the run
        const char* unprinted;  // what the one message says is left
        const char* refusedBy;  // the printer the message names, if any
        const char* person;     // where the run stopped: the last person loaded
    };
    // With 99 accepted, the run prints persons 1 and 2 and stops at the gap as usual. With 1, the
    // queue refuses from person 2 on, so one job is held and the message names the refusing
    // printer with the scheduler's "not accepting jobs" text.
    for (const Case& c :
         {Case{99, 2, "個人コード 3 から 4 までは印刷していません", nullptr, "2"},
          Case{1, 1, "個人コード 2 から 4 までは印刷していません", "TEST-REFUSE", "2"}}) {
        test::DefaultQueue queue(test::kHoldingQueue);
        test::CancelledJobs cancelled(test::kHoldingQueue);
        // Jobs already held under this document name are noted first, so only the jobs this run
        // adds are counted and given to cancelled.
        const std::set<int> before = test::heldJobs(test::kHoldingQueue, document);
        // Installs the opener the screens print through, so each page goes to the real default
        // printer.
        setPageOpener(std::make_unique<RefusingAfterOpener>(queue, c.acceptedPages));
        openFromPrintScreen("1");
        dialogs->messages.clear();
        screens::press(kForm, kAllStatementsButton);

        for (int id : test::heldJobs(test::kHoldingQueue, document))
            if (!before.contains(id)) cancelled.ids.insert(id);
        EXPECT_EQ(cancelled.ids.size(), c.held) << c.acceptedPages;
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.acceptedPages;
        const QString& said = dialogs->messages[0].prompt;
        EXPECT_EQ(dialogs->messages[0].title, "全員の一括印刷");
        EXPECT_TRUE(said.contains(c.unprinted)) << said.toStdString();
        if (c.refusedBy) {
            EXPECT_TRUE(said.contains(QString("プリンター「%1」").arg(c.refusedBy)))
                << said.toStdString();
            EXPECT_TRUE(said.contains("not accepting jobs")) << said.toStdString();
        }
        // The person box shows the last person loaded, which in the refused case is person 2, who
        // was not printed.
        EXPECT_EQ(shown(kPersonBox), c.person) << c.acceptedPages;
    }
}

TEST_F(Form17Test, EndHidesTheScreenAndTheNextHandOverFindsItsBoxesEmpty) {
    openFromPrintScreen("1");
    click(kForm, kAllLedgersButton);
    typeRange("1", "2");
    click(kForm, kEndButton);
    EXPECT_FALSE(batch().isVisible());
    // End both hides the screen and empties its boxes, the company box included.
    for (const char* box : {kFirstCodeBox, kLastCodeRangeBox, kLastCodeBox, kCompanyBox})
        EXPECT_EQ(shown(box), "") << box;

    // Opening again from the print screen shows the screen with its boxes still empty.
    click(form7::kForm, form7::kBatchButton);
    EXPECT_TRUE(batch().isVisible());
    EXPECT_EQ(shown(kLastCodeBox), "");
    EXPECT_EQ(shown(kFirstCodeBox), "");
    EXPECT_EQ(batch().lastPersonCode(), 4);  // until the next probe
}

TEST_F(Form17Test, EachBatchPageEqualsThePrintScreensAtShiftZero) {
    // Casualty relations and maturities too long for their narrow columns at the row's size.
    InsuranceRecord insurance = test::fixtureInsurance();
    insurance.casualtyPolicies[0].relation = "配偶者の父母";
    insurance.casualtyPolicies[0].maturity = "平成25年3月";
    insurance.casualtyPolicies[1].maturity = "平成30年12月31日";
    // Saved under company 1 person 1's key before the hand-over, so both screens print from it.
    InsuranceFile::save(test::kPrintYear, *personKey(1, 1), insurance);
    openFromPrintScreen("1");
    const char* printScreenButtons[] = {form7::kStatementPrintButton, form7::kLedgerPrintButton,
                                        form7::kDependantsPrintButton,
                                        form7::kInsurancePrintButton};
    const char* batchButtons[] = {kRangeStatementsButton, kRangeLedgersButton,
                                  kRangeDependantsButton, kRangeInsuranceButton};
    // The print screen's four documents come first, then the batch screen's four for range 1..1,
    // so document i and document i + 4 are the same kind.
    for (const char* button : printScreenButtons) click(form7::kForm, button);
    typeRange("1", "1");
    for (const char* button : batchButtons) click(kForm, button);
    EXPECT_TRUE(dialogs->messages.empty());

    const auto& documents = printing.documents();
    ASSERT_EQ(documents.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(documents[i + 4].name, documents[i].name);
        // Page logs list every recorded operation, so any shift or layout difference between the
        // two paths fails here.
        EXPECT_EQ(documents[i + 4].page->log(), documents[i].page->log()) << documents[i].name;
    }
    // Too long for one line of 6 points, the maturity stands on two.
    int fitted = 0;
    // documents[3] is the print screen's insurance declaration, where the long maturity must
    // appear as two text runs, both below size 11.
    for (const PrintOperation& text : documents[3].page->operationsOf(PrintOperation::Kind::Text))
        fitted += (text.text == "平成25" || text.text == "年3月") && text.fontSize < 11;
    EXPECT_EQ(fitted, 2);
    const auto& printScreen = static_cast<Form7&>(screens::touch(form7::kForm));
    // Both screens' PrintData must also be equal after printing the same person.
    EXPECT_TRUE(batch().printData() == printScreen.printData());
}

}  // namespace
}  // namespace nencho
