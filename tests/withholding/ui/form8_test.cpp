/*
 * Drives the monthly calculation screen Form8 through the ledger Form2, as a clerk would. Each
 * test hands a month in with the ledger's month button, sets the screen's boxes, options and check
 * boxes, and clicks a calculate or manual-entry button. It then checks what reached the ledger's
 * row, which writes and presses the ledger received, the monthly pay record on the temporary
 * drive, and the dialogs shown. A refused input is expected to leave a message, the screen still
 * shown and no ledger write or press. A few tests check the screen's own buttons, keys, focus and
 * starting captions.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "common/paths.h"
#include "platform/file_system.h"
#include "platform/ui/screen.h"
#include "support/screen_test.h"
#include "withholding/checked_amounts.h"
#include "withholding/ui/calculation_screen_test.h"

namespace nencho::test {
namespace {

using Kind = ScreenEvent::Kind;
using Lines = std::vector<std::string>;

// The two ledger presses that end every month the screen writes back, after the row's boxes.
const std::vector<QString> kTotalsAndSave = {"Form2.Command17", "Form2.Command22"};

class Form8Test : public CalculationScreenTest {
  protected:
    // The ledger's month button hands the month over; the pay caption, the month, the year and
    // the codes (company 1, person 2) are then as the test gives them.
    Screen& handIn(int month, const QString& pay, const QString& year = "H17") {
        // January uses Command1 and every later month uses Command(month + 4): month 2 uses
        // Command6, month 12 uses Command16.
        return CalculationScreenTest::handIn("Form8",
                                             QString("Command%1").arg(month == 1 ? 1 : month + 4),
                                             {{"Label3", pay},
                                              {"Text3", QString::number(month)},
                                              {"Text11", year},
                                              {"Text161", "1"},
                                              {"Text162", "2"}});
    }

    static QStringList rowOf(int month) { return ledgerRow(month); }

    // Only the control names, in order, of writes and presses on the ledger since the last
    // clearEvents, which handIn calls.
    QStringList ledgerWritesAndPresses() const {
        QStringList seen;
        for (const ScreenEvent& event : events)
            if (event.form == "Form2" && (event.kind == Kind::Write || event.kind == Kind::Press))
                seen << event.control;
        return seen;
    }

    static std::string recordPath(int month, const std::string& year = "H17") {
        return *monthlyPayRecordPath(year, 102, month);
    }

    static void choose(const QString& option) { screens::setOption("Form8", option, true); }
};

TEST_F(Form8Test, JanuaryIsComputedWrittenBackRecordedTotalledAndSaved) {
    Screen& form = handIn(1, "250,000");
    click("Form8", "Command1");

    EXPECT_FALSE(form.isVisible());
    // 221,686 is the pay of 250,000 less the 28,314 of social insurance; both tax boxes show the
    // same 8,680.
    EXPECT_EQ(rowOf(1), (QStringList{"250,000", "28,314", "221,686", "", "8,680", "8,680"}));
    // The row's boxes come first and the totals and save presses last, in exactly this order.
    EXPECT_EQ(ledgerWritesAndPresses(),
              (QStringList{"Text12", "Text13", "Text14", "Text15", "Text16", "Text18", "Command17",
                           "Command22"}));
    EXPECT_EQ(readBytes(recordPath(1)), goldenBytes("monthly_pay_record_january.txt"));
    EXPECT_TRUE(dialogs->messages.empty());
}

// Input methods type full-width digits; the pay reads as the number it shows.
TEST_F(Form8Test, AFullWidthPayIsComputedAsItsNumber) {
    handIn(1, "２５００００");
    click("Form8", "Command1");
    EXPECT_EQ(rowOf(1)[0], "250,000");
    EXPECT_EQ(readBytes(recordPath(1)), goldenBytes("monthly_pay_record_january.txt"));
}

// The ledger refuses a month whose totals would pass 2,147,483,647 with the stored months; the
// calculation finds that out first and writes nothing, no pay record either, whatever the ledger
// shows (its display cleared too).
TEST_F(Form8Test, AMonthTheLedgerWouldRefuseWritesNoPayRecord) {
    const std::string ledger = *yearFilePath("H17", 102, YearFileKind::Ledger);
    writeBytes(ledger, goldenBytes("ledger_1020.txt"));
    auto lines = readLines(ledger);
    // July's 2,000,000,000 plus January's 200,000,000 makes 2,200,000,000, past 2,147,483,647, so
    // the January calculation has to be refused.
    lines[7 - 1] = "2000000000";  // July's pay
    writeLines(ledger, lines);
    const std::string stored = readBytes(ledger);
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "display cleared" : "as loaded");
        dialogs->messages.clear();
        // Reopened on each pass; on the second pass the display is also cleared by Command3 before
        // the hand-in.
        openLedgerOf("1", "2");
        if (cleared) screens::press("Form2", "Command3");
        // January's row as shown before the calculation, which the refusal must leave unchanged.
        const QStringList january = rowOf(1);

        handIn(1, "200,000,000");
        click("Form8", "Command1");

        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("合計が 2,147,483,647 円を超える"));
        EXPECT_FALSE(exists(recordPath(1)));
        EXPECT_TRUE(ledgerWritesAndPresses().isEmpty());
        EXPECT_EQ(rowOf(1), january);
        EXPECT_EQ(readBytes(ledger), stored);
        screens::hide("Form8");
    }
}

TEST_F(Form8Test, MonthsTwoToFiveGoToTheirOwnRowsAndRecords) {
    const std::pair<int, QString> months[] = {
        {2, "Text21"}, {3, "Text30"}, {4, "Text39"}, {5, "Text48"}};
    for (const auto& [month, payBox] : months) {
        handIn(month, "250,000");
        click("Form8", "Command1");
        // Each month's pay box is nine boxes after the one before. January's is Text12, so month
        // m's is Text(12 + 9 × (m − 1)); here that gives Text21 to Text48.
        EXPECT_EQ(ledgerWritesAndPresses().front(), payBox) << month;
        EXPECT_EQ(rowOf(month), (QStringList{"250,000", "28,314", "221,686", "", "8,680", "8,680"}))
            << month;
        // The last two lines follow from the others: 10,660 + 17,654 + 0 + 8,680 = 36,994
        // deducted, and 250,000 − 36,994 = 213,006.
        EXPECT_EQ(readLines(recordPath(month)), (Lines{std::to_string(month), "250000", "10660",
                                                       "17654", "0", "8680", "36994", "213006"}))
            << month;
        EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave) << month;
    }
}

TEST_F(Form8Test, CheckBoxesAndTheNursingCareRateChangeThePremiums) {
    struct Case {
        const char* checkBox;  // nullptr: none ticked
        const char* button;
        Lines premiums;  // health, pension, employment, tax
        QString socialInsurance;
    };
    // Each social insurance is the sum of the health, pension and employment premiums: 17,654
    // alone, 10,660 alone, 10,660 + 17,654 + 1,754 = 30,068, and with Command3 12,103 + 17,654 =
    // 29,757.
    const Case cases[] = {
        {"chkKenkou", "Command1", {"0", "17654", "0", "9270"}, "17,654"},
        {"chkNenkin", "Command1", {"10660", "0", "0", "9670"}, "10,660"},
        {"chkKoho", "Command1", {"10660", "17654", "1754", "8580"}, "30,068"},
        {nullptr, "Command3", {"12103", "17654", "0", "8600"}, "29,757"},
    };
    for (const Case& c : cases) {
        // Month 3 every time, so each case rewrites the same record and the ledger's Text31, month
        // 3's social insurance box.
        handIn(3, "250,000");
        for (const char* box : {"chkKenkou", "chkNenkin", "chkKoho"})
            screens::setCheck("Form8", box, c.checkBox && QString(box) == c.checkBox);
        click("Form8", c.button);
        const Lines lines = readLines(recordPath(3));
        ASSERT_EQ(lines.size(), 8u);
        EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 6), c.premiums) << c.button;
        EXPECT_EQ(screens::read("Form2", "Text31"), c.socialInsurance) << c.button;
    }
}

TEST_F(Form8Test, AnEmptyPayWritesAnEmptyRowAndAZeroRecord) {
    handIn(1, "");
    // optFu2 puts 2 in the dependants box even with no pay, while every figure of the record is 0.
    choose("optFu2");
    click("Form8", "Command1");
    EXPECT_EQ(rowOf(1), (QStringList{"", "", "", "2", "", ""}));
    EXPECT_EQ(readLines(recordPath(1)), (Lines{"1", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
}

TEST_F(Form8Test, APayBelowThePremiumsShowsItsMinusSign) {
    // The premiums of 10,672 exceed the pay of 9,000, giving 9,000 − 10,672 = −1,672 in both the
    // row and the record's last line.
    handIn(1, "9,000");
    click("Form8", "Command1");
    EXPECT_EQ(rowOf(1), (QStringList{"9,000", "10,672", "-1,672", "", "", ""}));
    EXPECT_EQ(readLines(recordPath(1)).back(), "-1672");
}

TEST_F(Form8Test, FiveOrMoreAsksTheCountUntilAllowedOrCancelled) {
    struct Case {
        std::vector<std::optional<QString>> answers;
        int explained;          // messages saying what is allowed
        QString dependantsBox;  // the dependants box after the calculation
    };
    // A refused answer is explained and asked again: "-1", "4", "abc" and "100" each add one
    // message, while the full-width "６" is taken as 6. A cancel leaves the box as it was.
    const Case cases[] = {
        {{"6"}, 0, "6"},
        {{"-1", "6"}, 1, "6"},
        {{"4", "abc", "６"}, 2, "6"},
        {{std::nullopt}, 0, "unwritten"},
        {{"100", std::nullopt}, 1, "unwritten"},
    };
    for (const Case& c : cases) {
        dialogs->messages.clear();
        dialogs->inputPrompts.clear();
        dialogs->inputs.assign(c.answers.begin(), c.answers.end());
        // Removed behind the program's back, so that no screen follows the removal.
        std::filesystem::remove(drives->host(recordPath(6)));
        // A marker in month 6's fourth box, the dependants box, so the test can tell whether the
        // calculation wrote it.
        screens::write("Form2", "Text60", "unwritten");
        Screen& form = handIn(6, "600,000");
        choose("optFu5");
        click("Form8", "Command1");

        EXPECT_EQ(dialogs->inputPrompts.size(), c.answers.size());
        EXPECT_EQ(dialogs->inputPrompts.front(), "扶養家族は何人ですか(配偶者を含む）？");
        EXPECT_EQ(static_cast<int>(dialogs->messages.size()), c.explained);
        EXPECT_EQ(screens::read("Form2", "Text60"), c.dependantsBox);
        if (c.dependantsBox == "6") {
            EXPECT_EQ(screens::read("Form2", "Text61"), "12,950");  // (6 + 1) × 31,667 deducted
        } else {
            EXPECT_TRUE(form.isVisible());
            EXPECT_TRUE(ledgerWritesAndPresses().isEmpty());
            EXPECT_FALSE(exists(recordPath(6)));
        }
    }
}

TEST_F(Form8Test, AWrongMonthOrCodeIsExplainedAndNothingIsWritten) {
    struct Case {
        const char* box;
        QString text;
    };
    // The month box gets 13, 0 and a letter; a person code and the year are blanked, and a company
    // code of 2148 is typed.
    const Case cases[] = {{"Text3", "13"}, {"Text3", "0"},      {"Text3", "x"},
                          {"Text162", ""}, {"Text161", "2148"}, {"Text11", ""}};
    for (const Case& c : cases) {
        for (const char* button : {"Command1", "Command2"}) {
            Screen& form = handIn(1, "250,000");
            form.setTextOf(c.box, c.text);
            dialogs->messages.clear();
            click("Form8", button);
            const bool manual = QString(button) == "Command2";
            // The calculation refuses every case, but manual entry refuses only a bad month: a
            // blank Text162 with Command2 shows no message and writes the row.
            const bool refused = !manual || QString(c.box) == "Text3";
            EXPECT_EQ(dialogs->messages.size(), refused ? 1u : 0u) << c.box << c.text.toStdString();
            EXPECT_EQ(form.isVisible(), refused) << c.box;
            EXPECT_EQ(ledgerWritesAndPresses().isEmpty(), refused) << c.box;
        }
    }
    // No case leaves January's record: Command2 never writes one and Command1 is always refused.
    EXPECT_FALSE(exists(recordPath(1)));
}

// The pay record and the ledger change together: a record that cannot be written puts the
// ledger's saves back too, and the ledger shows its record again.
TEST_F(Form8Test, ARecordThatCannotBeWrittenIsReportedAndTheMonthIsPutBack) {
    handIn(1, "250,000", "H16");
    // The fixture made only the H17 data tree, and this hand-in gives H16 as the year.
    click("Form8", "Command1");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "毎月の給与計算");
    EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("計算した月を保存できませんでした。"));
    EXPECT_EQ(rowOf(1), (QStringList{"", "", "", "", "", ""}));
    // The H17 ledger file does not exist afterwards, so the ledger's save did not stay on disk.
    EXPECT_FALSE(exists(*yearFilePath("H17", 102, YearFileKind::Ledger)));
    EXPECT_EQ(pressesOn("Form2"),
              (std::vector<QString>{"Form2.Command17", "Form2.Command22", "Form2.ShowStored"}));
}

TEST_F(Form8Test, ManualEntryWritesTheTypedRowWithoutARecord) {
    Screen& form = handIn(1, "300,000");
    form.setTextOf("Text1", "42,000");
    form.setTextOf("Text2", "6530");
    form.setTextOf("Text7", "1");
    click("Form8", "Command2");

    EXPECT_FALSE(form.isVisible());
    // The row comes from the typed boxes: 300,000 − 42,000 = 258,000 after insurance, and the
    // typed 6530 appears as 6,530 in both tax boxes.
    EXPECT_EQ(rowOf(1), (QStringList{"300,000", "42,000", "258,000", "1", "6,530", "6,530"}));
    EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
    EXPECT_FALSE(exists(recordPath(1)));
    // After a successful manual entry, the three typed boxes are emptied.
    for (const char* box : {"Text1", "Text2", "Text7"}) EXPECT_EQ(form.textOf(box), "") << box;
}

TEST_F(Form8Test, ManualEntryOfEmptyBoxesAndOfTooMuchInsurance) {
    handIn(12, "250,000");
    click("Form8", "Command2");
    // Empty manual boxes leave insurance and tax blank and carry the whole pay into the
    // after-insurance box.
    EXPECT_EQ(rowOf(12), (QStringList{"250,000", "", "250,000", "", "", ""}));

    Screen& form = handIn(12, "1,000");
    form.setTextOf("Text1", "1,500");
    click("Form8", "Command2");
    // 1,000 − 1,500 gives −500.
    EXPECT_EQ(rowOf(12)[2], "-500");
}

TEST_F(Form8Test, ManualEntryBeyondThirtyTwoBitsIsRefused) {
    // −2,000,000,000 less 2,000,000,000 is −4,000,000,000, below the 32-bit minimum of
    // −2,147,483,648. So the after-insurance amount is refused and the typed box is kept.
    Screen& form = handIn(1, "-2,000,000,000");
    form.setTextOf("Text1", "2,000,000,000");
    click("Form8", "Command2");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              QString::fromStdString(overflowDescription("社会保険料控除後の金額")));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(ledgerWritesAndPresses().isEmpty());
    EXPECT_EQ(form.textOf("Text1"), "2,000,000,000");
}

// The month is the ledger's: typed over, January's pay would go into December's records.
TEST_F(Form8Test, TheMonthBoxShowsTheMonthAndTakesNoTyping) {
    Screen& form = handIn(1, "100,000");
    auto* month = form.control<QLineEdit>("Text3");
    // A plain 12 and a comma-grouped one are typed over the selected month, and the box still
    // shows 1.
    for (const char* typed : {"12", "1,2"}) {
        month->selectAll();
        QTest::keyClicks(month, typed);
        EXPECT_EQ(form.textOf("Text3"), "1") << typed;
    }
    click("Form8", "Command1");
    EXPECT_EQ(rowOf(1)[0], "100,000");
    EXPECT_EQ(rowOf(12)[0], "");
    EXPECT_TRUE(exists(recordPath(1)));
    EXPECT_FALSE(exists(recordPath(12)));
}

// A manual value is taken as typed or refused by its box, before the screen writes anything.
TEST_F(Form8Test, AManualValueThatIsNoNumberAsTypedIsRefusedByItsBox) {
    struct Case {
        const char* box;
        const char* typed;
        const char* caption;
    };
    // 2147483648 is one past the 32-bit maximum. The other cases carry a unit, a misplaced comma,
    // a decimal point, or 40000 in the dependants box.
    const Case cases[] = {
        {"Text1", "60000円", "社会保険等入力"},
        {"Text1", "1,2", "社会保険等入力"},
        {"Text1", "4.5", "社会保険等入力"},
        {"Text2", "35万", "源泉所得税入力"},
        {"Text2", "2147483648", "源泉所得税入力"},
        {"Text7", "12番", "扶養家族数"},
        {"Text7", "7.5", "扶養家族数"},
        {"Text7", "40000", "扶養家族数"},
    };
    for (const Case& c : cases) {
        Screen& form = handIn(1, "300,000");
        form.setTextOf(c.box, c.typed);
        dialogs->messages.clear();
        click("Form8", "Command2");
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.typed;
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(c.caption))
            << dialogs->messages[0].prompt.toStdString();
        EXPECT_TRUE(form.isVisible()) << c.typed;
        EXPECT_TRUE(ledgerWritesAndPresses().isEmpty()) << c.typed;
        EXPECT_EQ(form.textOf(c.box), c.typed);
    }
    // No case reached the ledger, so January's row is still empty.
    EXPECT_EQ(rowOf(1), (QStringList{"", "", "", "", "", ""}));
}

TEST_F(Form8Test, DependantsStepperAndClear) {
    screens::show("Form8");
    Screen& form = screens::touch("Form8");
    // Command5 counts up and Command6 counts down. An empty box counts as 0, 32767 steps up to 1
    // again, and 0 does not go below 0.
    const std::tuple<QString, const char*, QString> steps[] = {
        {"", "Command5", "1"}, {"32767", "Command5", "1"}, {"3", "Command5", "4"},
        {"", "Command6", "0"}, {"0", "Command6", "0"},     {"3", "Command6", "2"},
    };
    for (const auto& [before, button, after] : steps) {
        form.setTextOf("Text7", before);
        click("Form8", button);
        EXPECT_EQ(form.textOf("Text7"), after) << before.toStdString() << button;
    }
    handIn(4, "100");
    for (const char* box : {"Text1", "Text2", "Text7"}) form.setTextOf(box, "9");
    // Command7 empties the three manual boxes but leaves the handed-in pay caption and month.
    click("Form8", "Command7");
    for (const char* box : {"Text1", "Text2", "Text7"}) EXPECT_EQ(form.textOf(box), "") << box;
    EXPECT_EQ(form.textOf("Label3"), "100");
    EXPECT_EQ(form.textOf("Text3"), "4");
}

TEST_F(Form8Test, EnterMovesThroughTheManualBoxes) {
    Screen& form = handIn(1, "");
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    form.control<QLineEdit>("Text1")->setFocus();
    for (const char* next : {"Text2", "Text7"}) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
        EXPECT_EQ(QApplication::focusWidget(), form.controlWidget(next)) << next;
    }
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(QApplication::focusWidget(), &letter);
    // dialogs->tabs counts sendTab calls: after two Returns and a letter it is 2, so each Return
    // asked for one tab and the letter for none.
    EXPECT_EQ(dialogs->tabs, 2);
}

TEST_F(Form8Test, OptionsAndCheckBoxesStartAsDesigned) {
    Screen& form = screens::touch("Form8");
    // Touched without a hand-in, so these are the states the screen is built with.
    EXPECT_TRUE(form.control<QRadioButton>("optFu0")->isChecked());
    for (const char* box : {"chkKenkou", "chkNenkin", "chkKoho"})
        EXPECT_FALSE(form.control<QCheckBox>(box)->isChecked()) << box;
    const std::pair<const char*, const char*> captions[] = {
        {"Command1", "介護保険なし"},  {"Command3", "介護保険あり"},  {"Command2", "手動計算実行"},
        {"chkKenkou", "健康保険なし"}, {"chkNenkin", "厚生年金なし"}, {"chkKoho", "雇用保険あり"},
        {"optFu1", " １人"},           {"optFu5", "５人以上"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(form.textOf(name), caption) << name;
}

}  // namespace
}  // namespace nencho::test
