/*
 * Drives the print screen through its controls, as the main menu and a clerk do, and checks what
 * it shows, what it keeps in its PrintData for the printouts, and how it hands over to the main
 * menu and the batch screen. Every test starts from the fixture year written in SetUp. Most then
 * open company 1's person 5 with openPrintScreen, which writes the year, era year, company and
 * person boxes and presses a fixed run of buttons before showing the screen. Results are read back
 * as label text, as PrintData fields, as documents collected by RecordedPrinting, and as the
 * dialog messages and beeps the fixture records.
 */
#include "printing/ui/form7.h"

#include <QLabel>
#include <QWidget>

#include "app/ui/form1_controls.h"
#include "batch/ui/form17_controls.h"
#include "platform/ui/screen.h"
#include "printing/print_fixture.h"
#include "printing/ui/form7_controls.h"
#include "printing/ui/page_image_renderer.h"
#include "support/recording_pages.h"
#include "support/screen_test.h"
#include "support/test_queues.h"

namespace nencho {
namespace {

using namespace form7;

class Form7Test : public test::ScreenTest {
  protected:
    // The base set-up runs first; the fixture year it is followed by is what openPrintScreen("1",
    // "5") loads in most tests.
    void SetUp() override {
        ScreenTest::SetUp();
        test::writeFixtureYear();
    }

    // As the main menu sets the screen up at start-up and opens it with 印刷.
    void openPrintScreen(const QString& company, const QString& person) {
        screens::write(kForm, kYearBox, "H17");
        screens::write(kForm, kEraYearBox, "17");
        screens::write(kForm, kCompanyBox, company);
        screens::write(kForm, kPersonBox, person);
        // The boxes are filled before any press, and the presses always run in this order, clear
        // first and load before display and notes, so each test sees one fully loaded person and
        // nothing left from an earlier opening.
        for (const char* button :
             {kClearButton, kYearButton, kLoadButton, kDisplayButton, kNotesButton})
            screens::press(kForm, button);
        screens::show(kForm);
    }

    QString shown(const char* control) const { return screens::read(kForm, control); }
    // static_cast is only valid because kForm's screen is a Form7. The reference points into the
    // live screen, so each call reads PrintData as it stands after the last action.
    const PrintData& data() const { return static_cast<Form7&>(screens::touch(kForm)).printData(); }
    // existing() gives null for a screen the registry has not made; that screen counts as hidden.
    bool isVisible(const char* form) const {
        Screen* screen = ScreenRegistry::instance().existing(form);
        return screen && screen->isVisible();
    }

    struct Shown {
        const char* control;
        const char* text;
    };
    // Streams the control name on a mismatch, so a failure says which label was wrong.
    void expectShown(std::initializer_list<Shown> expected) const {
        for (const Shown& s : expected) EXPECT_EQ(shown(s.control), s.text) << s.control;
    }
};

// Each stored value in its place; the result is one no decision makes again, so it is shown as
// stored.
TEST_F(Form7Test, ShowsThePersonsYearEndSummary) {
    test::storeUndecidedResult(1, 5, test::fixtureAdjustment());
    openPrintScreen("1", "5");
    expectShown({{"Label31", "取締役"},
                 {kNameBox, "山田　太郎"},
                 {"Label50", "昭和 45年 3月 12日生"},
                 {"Label6", "役員報酬"},
                 {"Label7", "4,100,078"},
                 {"Label8", "2,810,000"},
                 {"Label9", "16,007"},
                 {"Label10", "30,007"},
                 {"Label15", "13,007"},
                 {"Label21", "512,000"},
                 {"Label30", "内 12,000"},
                 {"Label22", "11,007"},
                 {"Label23", "12,007"},
                 {"Label38", "還 付 額"},
                 {"Label32", "12,300"},
                 {"Label51", "年調定率控除額"},
                 {"Label52", "12,300  円"},
                 {"Label29", "寡婦"},
                 {"Label45", "外国人"},
                 {"Label41", "退　職"},
                 {"Label47", "乙欄"},
                 {"Label40", ""},
                 {"Label46", ""},
                 {"Label14", "有"},
                 {"Label28", "山田　花子"},
                 {"Label33", "山田　一郎"},
                 {"Label34", "山田　梅"},
                 {"Label35", ""},
                 {"Label16", "1"},
                 {"Label17", "1"},
                 {"Label18", "1"},
                 {"Label19", ""},
                 {"Label20", "1"},
                 {kHousingCreditLabel, "150,000"},
                 {kSpouseIncomeLabel, "480,000"},
                 {kPensionPremiumsLabel, "60,000"},
                 {kLongTermCasualtyLabel, "30,000"},
                 {"Label42", "前職 株式会社緑 300,000円"},
                 {"Label43", "住宅取得 平成16年"}});
    // A refund leaves the balance label without a style sheet; the next test shows a shortfall
    // gets one.
    EXPECT_EQ(screens::touch(kForm).control<QLabel>("Label32")->styleSheet(), "");
    EXPECT_EQ(data().personName, "山田　太郎");
    EXPECT_EQ(data().spouseFlag, 1);
    EXPECT_EQ(data().otherDependantsCount, 1);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form7Test, AShortfallShowsOnRedAndEmptyAmountsShowEmpty) {
    AdjustmentResult result = test::fixtureAdjustment(5'000, 0);
    // A zero mutual-aid premium makes Label30 read "内 " with nothing after it: an empty amount is
    // shown empty, not as 0.
    result[AdjustmentValue::MutualAidPremiums] = 0;
    test::storeUndecidedResult(1, 5, result);
    openPrintScreen("1", "5");
    expectShown({{"Label38", "不 足 額"},
                 {"Label32", "5,000"},
                 {"Label51", ""},
                 {"Label52", ""},
                 {"Label30", "内 "},
                 {"Label21", "500,000"}});
    EXPECT_TRUE(
        screens::touch(kForm).control<QLabel>("Label32")->styleSheet().contains("255, 0, 0"));
}

TEST_F(Form7Test, APersonWithoutRecordsAfterOneWithShowsAndHoldsNothingOfTheFirst) {
    openPrintScreen("1", "5");
    // Person 6 has no record, so every label set for person 5 must be emptied; one left over would
    // show person 5's figures under code 6.
    test::click(kForm, kNextPersonButton);  // person 6 has no record at all

    EXPECT_EQ(shown(kPersonBox), "6");
    for (const char* control : {kNameBox,
                                "Label50",
                                "Label6",
                                "Label7",
                                "Label8",
                                "Label9",
                                "Label10",
                                "Label15",
                                "Label21",
                                "Label22",
                                "Label23",
                                "Label32",
                                "Label29",
                                "Label45",
                                "Label41",
                                "Label47",
                                "Label42",
                                "Label43",
                                "Label51",
                                "Label52",
                                "Label28",
                                "Label33",
                                "Label16",
                                "Label18",
                                "Label20",
                                kHousingCreditLabel,
                                kSpouseIncomeLabel,
                                kPensionPremiumsLabel,
                                kLongTermCasualtyLabel})
        EXPECT_EQ(shown(control), "") << control;
    // These labels have texts of their own when there is no person, instead of staying empty.
    expectShown(
        {{"Label31", "役職なし"}, {"Label38", "還 付 額"}, {"Label30", "内 "}, {"Label14", "無"}});
    EXPECT_EQ(data().personName, "");
    EXPECT_EQ(data().noteLines[1], "");
    EXPECT_EQ(data().printLedgerTable, LedgerSheet{});
    EXPECT_EQ(data().adjustmentResult, AdjustmentResult{});
    EXPECT_EQ(data().dependantTable[kSpouseRow][kDependantNameColumn], "");
    EXPECT_EQ(data().kindCounts[7], 0);
    EXPECT_EQ(data().spouseFlag, 0);
    EXPECT_EQ(data().lifePensionTexts[1], "");
    // The company's texts stay after stepping, since the company did not change.
    EXPECT_EQ(data().companyTexts[2], "株式会社青葉");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form7Test, SteppingLoadsTheNeighbourWithItsNotesAndHidesTheOtherScreens) {
    // Adds company 1's person 4, so the step back from 5 lands on a person with records; their key
    // reads 104.
    test::writeFixtureYear(1, 4);
    openPrintScreen("1", "5");
    screens::show(form1::kForm);
    screens::show("Form2");
    clearEvents();

    // Stepping to a code in range loads that person with notes, hides the main menu and the ledger
    // screen, leaves the print screen shown, and does not beep.
    screens::press(kForm, kPreviousPersonButton);
    EXPECT_EQ(shown(kPersonBox), "4");
    EXPECT_EQ(data().personKey, 104);
    EXPECT_EQ(shown(kNameBox), "山田　太郎");
    EXPECT_EQ(shown("Label42"), "前職 株式会社緑 300,000円");
    EXPECT_FALSE(isVisible(form1::kForm));
    EXPECT_FALSE(isVisible("Form2"));
    EXPECT_TRUE(isVisible(kForm));
    EXPECT_EQ(dialogs->beeps, 0);
}

// Codes 1 and 99 step out of the range, and an empty or non-numeric code cannot be stepped at all.
// In each case there is one beep, the box keeps its text, no screen is hidden and no person is
// loaded.
TEST_F(Form7Test, SteppingStaysWithinPersonCodesOneTo99) {
    struct Case {
        const char* person;
        const char* button;
    };
    for (const Case& c : {Case{"1", kPreviousPersonButton}, Case{"99", kNextPersonButton},
                          Case{"", kNextPersonButton}, Case{"abc", kPreviousPersonButton}}) {
        // Load is never pressed here, so personKey stays 0 unless the step itself loads someone.
        screens::write(kForm, kYearBox, "H17");
        screens::press(kForm, kYearButton);
        screens::write(kForm, kCompanyBox, "1");
        screens::write(kForm, kPersonBox, c.person);
        screens::show(kForm);
        clearEvents();
        const int beeps = dialogs->beeps;
        test::click(kForm, c.button);
        EXPECT_EQ(dialogs->beeps, beeps + 1) << c.person;
        EXPECT_EQ(shown(kPersonBox), c.person);
        EXPECT_EQ(eventsOf(ScreenEvent::Kind::Hide), std::vector<QString>{}) << c.person;
        EXPECT_EQ(data().personKey, 0) << c.person;
    }
}

TEST_F(Form7Test, TheBatchScreenTakesOverTheYearCompanyAndPerson) {
    openPrintScreen("1", "5");
    // Writing H14 after the load shows the batch button copies the year box's text at the press,
    // not the year that was loaded.
    screens::write(kForm, kYearBox, "H14");  // the year box is copied again
    clearEvents();
    test::click(kForm, kBatchButton);
    EXPECT_EQ(screens::read(form17::kForm, form17::kYearBox), "H14");
    EXPECT_EQ(screens::read(form17::kForm, form17::kEraYearBox), "17");
    EXPECT_EQ(screens::read(form17::kForm, form17::kCompanyBox), "1");
    EXPECT_EQ(screens::read(form17::kForm, form17::kPersonBox), "5");
    // After the copy the batch screen's year and load buttons are pressed, in that order.
    EXPECT_EQ(pressesOn(form17::kForm),
              (std::vector<QString>{"Form17.Command36", "Form17.Command5"}));
    EXPECT_TRUE(isVisible(form17::kForm));
    EXPECT_TRUE(isVisible(kForm));

    // Without a person code the loaded person goes; without a company nothing goes.
    screens::write(kForm, kPersonBox, "");
    test::click(kForm, kBatchButton);
    // With the person box empty, the person who was loaded, 5, goes over instead.
    EXPECT_EQ(screens::read(form17::kForm, form17::kPersonBox), "5");
    screens::write(kForm, kCompanyBox, "");
    clearEvents();
    test::click(kForm, kBatchButton);
    EXPECT_EQ(pressesOn(form17::kForm), std::vector<QString>{});
    // With no company, the button beeps once and presses nothing on the batch screen.
    EXPECT_EQ(dialogs->beeps, 1);
}

TEST_F(Form7Test, BackToTheMainMenuHandsThePersonOver) {
    openPrintScreen("1", "5");
    test::click(kForm, kNextPersonButton);
    clearEvents();
    test::click(kForm, kBackToMenuButton);
    // After stepping from 5 the code handed over is 6. The main menu is shown, the print screen
    // hidden, and Command11 pressed on the menu.
    EXPECT_EQ(screens::read(form1::kForm, form1::kPersonBox), "6");
    EXPECT_TRUE(isVisible(form1::kForm));
    EXPECT_FALSE(isVisible(kForm));
    EXPECT_EQ(pressesOn(form1::kForm), std::vector<QString>{"Form1.Command11"});
}

TEST_F(Form7Test, TheClearEmptiesTheSummaryAndTheNotes) {
    openPrintScreen("1", "5");
    screens::press(kForm, kClearButton);
    for (const char* control : {kNameBox, "Label50", "Label7", "Label29", "Label45", "Label32",
                                "Label31", "Label14", "Label42", "Label43"})
        EXPECT_EQ(shown(control), "") << control;
    EXPECT_EQ(data().noteLines[1], "");
    // Clear empties the labels and note lines only, and PrintData keeps the person.
    EXPECT_EQ(data().personName, "山田　太郎");  // the data stays for the printouts
}

TEST_F(Form7Test, EachPrintButtonPrintsOneDocument) {
    test::RecordedPrinting printing;
    openPrintScreen("1", "5");
    struct Case {
        const char* button;
        const char* document;
    };
    // Six buttons give six documents, in press order. The three statement buttons all give a
    // document named 源泉徴収票.
    const Case cases[] = {{kLedgerPrintButton, "源泉徴収簿"},
                          {kDependantsPrintButton, "扶養控除等申告書"},
                          {kInsurancePrintButton, "保険控除 兼 配偶者特別控除申告書"},
                          {kStatementPrintButton, "源泉徴収票"},
                          {kStatementDataPrintButton, "源泉徴収票"},
                          {kStatementFormPrintButton, "源泉徴収票"}};
    for (const Case& c : cases) test::click(kForm, c.button);
    ASSERT_EQ(printing.documents().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(printing.documents()[i].name, cases[i].document);
        // Each document's last operation is EndDocument, so every job was closed.
        EXPECT_EQ(printing.documents()[i].page->operations().back().kind,
                  PrintOperation::Kind::EndDocument);
    }
    EXPECT_TRUE(dialogs->messages.empty());
    // Holds the era year written into the box by openPrintScreen.
    EXPECT_EQ(data().taxEraYear, "17");
}

// Past the last person 次の人 shows an empty code; nothing of a person is printed for it, as the
// batch prints nothing for a code without a person, and the clerk is told so in its words. The
// blank form is nobody's and prints.
TEST_F(Form7Test, NothingOfAPersonIsPrintedForACodeWithoutOne) {
    test::RecordedPrinting printing;
    openPrintScreen("1", "5");
    test::click(kForm, kNextPersonButton);
    ASSERT_EQ(shown(kPersonBox), "6");
    struct Case {
        const char* button;
        const char* title;
    };
    // Each button that prints a person gives exactly one message, titled after that button, and no
    // document. The data-only statement button has a title of its own.
    const Case cases[] = {{kStatementPrintButton, "源泉徴収票の印刷"},
                          {kStatementDataPrintButton, "データのみ印刷"},
                          {kLedgerPrintButton, "源泉徴収簿"},
                          {kDependantsPrintButton, "扶養控除等申告書"},
                          {kInsurancePrintButton, "保険控除 兼 配偶者特別控除申告書"}};
    for (const Case& c : cases) {
        dialogs->messages.clear();
        test::click(kForm, c.button);
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.title;
        EXPECT_EQ(dialogs->messages[0].title, c.title);
        EXPECT_EQ(dialogs->messages[0].prompt,
                  "個人コード 6 の個人は登録されていないため、印刷できません。");
    }
    EXPECT_TRUE(printing.documents().empty());

    dialogs->messages.clear();
    // The blank statement form belongs to no person, so code 6 prints it.
    test::click(kForm, kStatementFormPrintButton);
    EXPECT_EQ(printing.documents().size(), 1u);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form7Test, TheShiftBoxesStartAtZeroAndABadOnePrintsNothing) {
    test::RecordedPrinting printing;
    openPrintScreen("1", "5");
    EXPECT_EQ(shown(kShiftRightBox), "0");
    EXPECT_EQ(shown(kShiftDownBox), "0");
    screens::write(kForm, kShiftRightBox, "3");
    // The full-width "２" is read as 2, as the shift-down field shows.
    screens::write(kForm, kShiftDownBox, "２");
    test::click(kForm, kStatementDataPrintButton);
    EXPECT_EQ(data().statementDataShiftRight, 3);
    EXPECT_EQ(data().statementDataShiftDown, 2);

    // Words, a fraction or a misplaced separator are refused by the box, never read otherwise.
    for (const char* typed : {"下へ", "2.5", "1,2"}) {
        dialogs->messages.clear();
        screens::write(kForm, kShiftDownBox, typed);
        test::click(kForm, kStatementPrintButton);
        ASSERT_EQ(dialogs->messages.size(), 1u) << typed;
        EXPECT_TRUE(dialogs->messages[0].prompt.contains("下方へ")) << typed;
        EXPECT_EQ(dialogs->messages[0].title, "源泉徴収票の印刷");
        EXPECT_EQ(printing.documents().size(), 1u) << typed;
    }
    // A number that would move the data off the paper is refused the same way.
    screens::write(kForm, kShiftDownBox, "0");
    // The same check applies to the right shift, and its message names the rightward direction.
    screens::write(kForm, kShiftRightBox, "40");
    dialogs->messages.clear();
    test::click(kForm, kStatementDataPrintButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("右側へ"));
    EXPECT_EQ(printing.documents().size(), 1u);

    // Shift clear empties both boxes, rather than setting them back to "0".
    test::click(kForm, kShiftClearButton);
    EXPECT_EQ(shown(kShiftRightBox), "");
    EXPECT_EQ(shown(kShiftDownBox), "");
    // Empty boxes count as a shift of 0, so this is the second document.
    test::click(kForm, kStatementDataPrintButton);  // empty boxes move nothing
    EXPECT_EQ(printing.documents().size(), 2u);
    EXPECT_EQ(data().statementDataShiftRight, 0);
}

TEST_F(Form7Test, WithoutAPrinterThePrintoutSaysSo) {
    test::RecordedPrinting printing;
    // Without a printer the ledger print shows one message, titled after its button, and records
    // no document.
    printing.opener().noPrinter = true;
    openPrintScreen("1", "5");
    test::click(kForm, kLedgerPrintButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("プリンター"));
    EXPECT_EQ(dialogs->messages[0].title, "源泉徴収簿");
    EXPECT_TRUE(printing.documents().empty());
}

TEST_F(Form7Test, APrinterThatRefusesTheJobIsNamedUnderTheButtonsTitle) {
    // Runs only where a test printer is set up; without one the test is skipped, not failed.
    if (!test::hasTestPrinter()) GTEST_SKIP() << "no test printer (NENCHO_TEST_CUPS)";
    registerFormPageImages();
    // DefaultQueue makes the refusing queue the default printer for this test.
    test::DefaultQueue queue(test::kRefusingQueue);
    openPrintScreen("1", "5");
    struct Case {
        const char* button;
        const char* title;
    };
    for (const Case& c :
         {Case{kLedgerPrintButton, "源泉徴収簿"}, Case{kDependantsPrintButton, "扶養控除等申告書"},
          Case{kInsurancePrintButton, "保険控除 兼 配偶者特別控除申告書"},
          Case{kStatementPrintButton, "源泉徴収票の印刷"}}) {
        dialogs->messages.clear();
        screens::press(kForm, c.button);
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.title;
        EXPECT_EQ(dialogs->messages[0].title, c.title);
        // The message names the refusing printer and also carries the refusal text reported for
        // the job.
        const QString& said = dialogs->messages[0].prompt;
        EXPECT_TRUE(said.contains("プリンター「TEST-REFUSE」が印刷を受け付けませんでした"))
            << said.toStdString();
        EXPECT_TRUE(said.contains("not accepting jobs")) << said.toStdString();
    }
}

TEST_F(Form7Test, TheEndButtonBeepsAndEndsTheProgram) {
    screens::show(kForm);
    // The end button beeps once and ends the program once; programEnds counts how many times it
    // ends.
    test::click(kForm, kEndButton);
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(programEnds, 1);
}

}  // namespace
}  // namespace nencho
