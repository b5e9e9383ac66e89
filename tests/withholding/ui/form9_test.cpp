/*
 * Drives the bonus calculation screen Form9 through the ledger Form2. A bonus is handed in by the
 * ledger's bonus button; the insurances, the dependants option and the boxes are set; then
 * Command1 (計算実行) or Command4 (手動計算実行) is clicked or reached by keys. The checks cover the bonus
 * row written back with the ledger's totals and save presses, and refusals that leave the screen
 * shown and the ledger without any recorded event. They also cover the one title every message
 * carries, the small clear and step buttons, and which keys and focus routes run an entry.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "platform/file_system.h"
#include "platform/ui/screen.h"
#include "support/failing_writes.h"
#include "support/screen_test.h"
#include "withholding/checked_amounts.h"
#include "withholding/ui/calculation_screen_test.h"

namespace nencho::test {
namespace {

using Kind = ScreenEvent::Kind;

// The two ledger presses that end every bonus written back; the month screen uses Command17 where
// this uses Command21.
const std::vector<QString> kTotalsAndSave = {"Form2.Command21", "Form2.Command22"};

class Form9Test : public CalculationScreenTest {
  protected:
    // The ledger's bonus button hands the bonus over; the bonus caption and its number for both
    // calculations are then as the test gives them.
    Screen& handIn(int bonusNumber, const QString& bonus) {
        // Bonus n uses ledger button Command(17 + n): bonus 1 is Command18, the one the fixture's
        // set-up pressed, and bonus 3 is Command20. Text3 and Text28 both get the number, one for
        // each calculation.
        return CalculationScreenTest::handIn("Form9", QString("Command%1").arg(17 + bonusNumber),
                                             {{"Label3", bonus},
                                              {"Text3", QString::number(bonusNumber)},
                                              {"Text28", QString::number(bonusNumber)}});
    }

    static QStringList rowOf(int bonusNumber) { return ledgerRow(bonusRow(bonusNumber)); }

    // Any recorded event on Form2 counts, not only writes and presses; builds and follows are kept
    // apart and so are not seen here.
    bool ledgerUntouched() const {
        for (const ScreenEvent& event : events)
            if (event.form == "Form2") return false;
        return true;
    }

    static void chooseInsurances(bool health, bool employment) {
        screens::setCheck("Form9", "chkKenkou", health);
        screens::setCheck("Form9", "chkKoho", employment);
    }
};

TEST_F(Form9Test, ABonusOf500000IsComputedWrittenBackTotalledAndSaved) {
    Screen& form = handIn(1, "500,000");
    chooseInsurances(true, true);
    screens::setOption("Form9", "optFu2", true);
    form.setTextOf("Text1", "300000");
    click("Form9", "Command1");

    EXPECT_FALSE(form.isVisible());
    // 496,500 is 500,000 less the 3,500 of insurance; both tax boxes show the same 29,790.
    EXPECT_EQ(rowOf(1), (QStringList{"500,000", "3,500", "496,500", "2", "29,790", "29,790"}));
    EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
    EXPECT_EQ(form.textOf("Text1"), "300,000");
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form9Test, EachBonusGoesToItsRowAndTheOptionsSetTheDependants) {
    const std::tuple<int, const char*, QString> cases[] = {
        {2, "Option2", "6"}, {3, "optFu5", "7"}, {1, "optFu0", ""}};
    for (const auto& [number, option, dependants] : cases) {
        handIn(number, "200,000");
        chooseInsurances(false, false);
        screens::setOption("Form9", option, true);
        click("Form9", "Command1");
        EXPECT_EQ(rowOf(number), (QStringList{"200,000", "", "200,000", dependants, "", ""}))
            << number;
        EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave) << number;
    }
}

TEST_F(Form9Test, ACompanyCodeLeftInThePreviousPayBoxCountsAsThatPay) {
    Screen& form = handIn(1, "500,000");
    form.setTextOf("Text1", "5");
    click("Form9", "Command1");
    // A previous pay of 5 gives no tax, so the tax box stays empty, and the box keeps its 5
    // unformatted.
    EXPECT_EQ(rowOf(1)[4], "");  // rate 0 %
    EXPECT_EQ(form.textOf("Text1"), "5");
}

TEST_F(Form9Test, AnOverflowIsReportedBeforeAnythingIsWritten) {
    // Three times 715,827,883 is 2,147,483,649, one past the 32-bit maximum, so the message names
    // the bonus tripled and nothing is written.
    Screen& form = handIn(1, "715,827,883");
    chooseInsurances(true, false);
    form.setTextOf("Text1", "300000");
    click("Form9", "Command1");

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "賞与計算");
    EXPECT_EQ(dialogs->messages[0].prompt,
              QString::fromStdString(overflowDescription("賞与の3倍の額")));
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(ledgerUntouched());
    EXPECT_EQ(form.textOf("Text1"), "300000");
}

TEST_F(Form9Test, ManualEntryWritesTheTypedRowAndKeepsTheBoxes) {
    Screen& form = handIn(2, "500,000");
    form.setTextOf("Text8", "3,500");
    form.setTextOf("Text2", "29790");
    form.setTextOf("Text7", "2");
    click("Form9", "Command4");

    EXPECT_FALSE(form.isVisible());
    // 496,500 is the typed bonus less the typed 3,500.
    EXPECT_EQ(rowOf(2), (QStringList{"500,000", "3,500", "496,500", "2", "29,790", "29,790"}));
    EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
    // Unlike the month screen's manual entry, the typed boxes keep their values after the row is
    // written.
    EXPECT_EQ(form.textOf("Text8"), "3,500");
}

TEST_F(Form9Test, ManualEntryOfEmptyBoxesBlanksTheRowAndTooMuchInsuranceGoesNegative) {
    screens::write("Form2", "Text130", "old");
    handIn(1, "");
    click("Form9", "Command4");
    EXPECT_EQ(rowOf(1), (QStringList{"", "", "", "", "", ""}));

    Screen& form = handIn(1, "1,000");
    form.setTextOf("Text8", "12,345");
    click("Form9", "Command4");
    // 1,000 − 12,345 = −11,345.
    EXPECT_EQ(rowOf(1)[2], "-11,345");
}

// What the clerk types is taken as typed or refused by its box, before anything is written.
TEST_F(Form9Test, ATypedValueThatIsNoNumberAsTypedIsRefusedByItsBox) {
    struct Case {
        const char* box;
        const char* typed;
        const char* button;
        const char* caption;
    };
    const Case cases[] = {
        {"Text8", "60000円", "Command4", "社会保険等入力"},
        {"Text2", "2147483648", "Command4", "源泉所得税入力"},
        {"Text2", "1,2", "Command4", "源泉所得税入力"},
        {"Text7", "7.5", "Command4", "扶養家族数"},
        {"Text1", "30万", "Command1", "前月給与額"},
    };
    for (const Case& c : cases) {
        Screen& form = handIn(1, "500,000");
        form.setTextOf(c.box, c.typed);
        dialogs->messages.clear();
        click("Form9", c.button);
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.typed;
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(c.caption))
            << dialogs->messages[0].prompt.toStdString();
        EXPECT_TRUE(form.isVisible()) << c.typed;
        EXPECT_TRUE(ledgerUntouched()) << c.typed;
        // The refused text stays in its box as typed, not reformatted or cleared.
        EXPECT_EQ(form.textOf(c.box), c.typed);
    }
}

// Whatever either calculation tells of one press (a typed value refused, a calculation that cannot
// be made, a bonus number that is not one, a save the disk refuses) comes under one title.
TEST_F(Form9Test, EveryMessageOfTheBonusScreenComesUnderTheBonusCalculationsTitle) {
    struct Case {
        const char* what;
        const char* button;
        std::function<void(Screen&)> set;
        bool diskRefuses;
    };
    const Case cases[] = {
        {"a previous pay that is no number", "Command1",
         [](Screen& form) { form.setTextOf("Text1", "30万"); }, false},
        {"a bonus whose premium leaves the range", "Command1",
         [](Screen& form) {
             form.setTextOf("Label3", "715,827,883");
             screens::setCheck("Form9", "chkKenkou", true);
         },
         false},
        {"a bonus number that is not one", "Command1",
         [](Screen& form) { form.setTextOf("Text3", "4"); }, false},
        {"a save the disk refuses", "Command1", [](Screen&) {}, true},
        {"a typed tax that is no number", "Command4",
         [](Screen& form) { form.setTextOf("Text2", "1,2"); }, false},
        {"too much social insurance typed", "Command4",
         [](Screen& form) {
             // −2,147,483,648 less 1 of typed insurance would be −2,147,483,649, one below the
             // 32-bit range.
             form.setTextOf("Label3", "-2,147,483,648");
             form.setTextOf("Text8", "1");
         },
         false},
        {"a manual entry the disk refuses", "Command4", [](Screen&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen& form = handIn(1, "500,000");
        form.setTextOf("Text1", "300000");
        c.set(form);
        dialogs->messages.clear();
        {
            // The block ends the FailingWrites before the messages are checked; it is armed only
            // in the two cases where the disk refuses.
            FailingWrites failing;
            if (c.diskRefuses) failing.arm();
            click("Form9", c.button);
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, "賞与計算");
        // handIn does not reset check boxes, so the health box that one case ticks is cleared for
        // the next.
        screens::setCheck("Form9", "chkKenkou", false);
    }
}

TEST_F(Form9Test, ABonusNumberThatIsNotOneToThreeIsExplained) {
    for (const char* button : {"Command1", "Command4"}) {
        Screen& form = handIn(1, "500,000");
        // Command1 reads its bonus number from Text3 and Command4 from Text28, so only the clicked
        // button's box gets the 4.
        form.setTextOf(QString(button) == "Command1" ? "Text3" : "Text28", "4");
        dialogs->messages.clear();
        click("Form9", button);
        EXPECT_EQ(dialogs->messages.size(), 1u) << button;
        EXPECT_TRUE(form.isVisible()) << button;
        EXPECT_TRUE(ledgerUntouched()) << button;
    }
}

TEST_F(Form9Test, SmallButtonsClearAndStep) {
    screens::show("Form9");
    Screen& form = screens::touch("Form9");
    // Here Command7 counts up and Command6 counts down: empty counts as 0, 32767 steps up to 1,
    // and 0 does not go below 0.
    const std::tuple<QString, const char*, QString> steps[] = {
        {"", "Command7", "1"},  {"32767", "Command7", "1"}, {"", "Command6", "0"},
        {"0", "Command6", "0"}, {"3", "Command6", "2"},
    };
    for (const auto& [before, button, after] : steps) {
        form.setTextOf("Text7", before);
        click("Form9", button);
        EXPECT_EQ(form.textOf("Text7"), after) << before.toStdString() << button;
    }
    // Command2 empties only the previous pay box Text1; Command10 empties the three manual boxes
    // and leaves Text1.
    const std::pair<const char*, QStringList> clears[] = {
        {"Command8", {"Text8"}},
        {"Command9", {"Text2"}},
        {"Command2", {"Text1"}},
        {"Command10", {"Text8", "Text2", "Text7"}},
    };
    for (const auto& [button, emptied] : clears) {
        for (const char* box : {"Text1", "Text8", "Text2", "Text7"}) form.setTextOf(box, "9");
        click("Form9", button);
        for (const char* box : {"Text1", "Text8", "Text2", "Text7"})
            EXPECT_EQ(form.textOf(box).isEmpty(), emptied.contains(box)) << button << box;
    }
}

TEST_F(Form9Test, EnterLeadsThroughTheManualBoxesToTheEntryButton) {
    Screen& form = handIn(3, "500,000");
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    // After a hand-in the focus starts on Text8, the first manual box.
    EXPECT_EQ(QApplication::focusWidget(), form.controlWidget("Text8"));
    for (const char* next : {"Text2", "Text7", "Command4"}) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
        EXPECT_EQ(QApplication::focusWidget(), form.controlWidget(next)) << next;
    }
    // A fourth Return, now on Command4, runs the manual entry and writes bonus 3's row.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
    EXPECT_EQ(rowOf(3)[0], "500,000");
}

// 計算実行 reached by the clerk's keys: Enter computes the bonus and writes it back, as the space
// bar does.
TEST_F(Form9Test, EnterOnTheFocusedCalculateButtonComputesTheBonus) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Screen& form = handIn(1, "500,000");
        form.setTextOf("Text1", "300000");
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        form.control<QPushButton>("Command1")->setFocus(Qt::TabFocusReason);
        // Events are dropped just before the key, so only what the key caused is compared.
        clearEvents();
        QTest::keyClick(form.controlWidget("Command1"), key);
        EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(rowOf(1)[0], "500,000");
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// Only a key that types a character (Enter included) runs the entry from its button; moving on
// with Tab or Shift+Tab, a lone modifier or an arrow must not write the bonus row.
TEST_F(Form9Test, OnlyACharacterKeyOnTheEntryButtonRunsTheManualEntry) {
    Screen& form = handIn(1, "500,000");
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    // Tab carries the text "\t" yet still only moves the focus on; none of these keys may write
    // the row or hide the screen.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, QString> navigation[] = {
        {Qt::Key_Shift, Qt::ShiftModifier, ""}, {Qt::Key_Control, Qt::ControlModifier, ""},
        {Qt::Key_Left, Qt::NoModifier, ""},     {Qt::Key_F1, Qt::NoModifier, ""},
        {Qt::Key_Tab, Qt::NoModifier, "\t"},    {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    };
    for (const auto& [key, modifiers, text] : navigation) {
        // Tab has moved it on.
        form.control<QPushButton>("Command4")->setFocus(Qt::TabFocusReason);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(form.controlWidget("Command4"), &press);
        EXPECT_TRUE(ledgerUntouched()) << key;
        EXPECT_TRUE(form.isVisible()) << key;
    }
    form.control<QPushButton>("Command4")->setFocus(Qt::TabFocusReason);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(form.controlWidget("Command4"), &space);
    EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
}

// The focus put on the button otherwise than by the clerk's keys (here by code, as a window
// shown again restores it): a digit typed as data runs nothing; once Tab brings it there, it does.
TEST_F(Form9Test, AKeyRunsTheManualEntryOnlyWhenTheClerksKeysReachedTheButton) {
    Screen& form = handIn(2, "400,000");
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    auto* button = form.control<QPushButton>("Command4");
    // Focus set by code, with OtherFocusReason, so the digit typed next must run nothing.
    button->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(button, "3");
    EXPECT_TRUE(ledgerUntouched());
    EXPECT_TRUE(form.isVisible());

    form.control<QLineEdit>("Text7")->setFocus(Qt::TabFocusReason);
    // A Tab from the last manual box is the clerk's route to the button, after which the same
    // digit runs the entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClicks(button, "3");
    EXPECT_EQ(pressesOn("Form2"), kTotalsAndSave);
}

TEST_F(Form9Test, StartsWithNoDependantsAndNoInsurance) {
    Screen& form = screens::touch("Form9");
    // Touched without a hand-in, so these are the states the screen is built with.
    EXPECT_TRUE(form.control<QRadioButton>("optFu0")->isChecked());
    EXPECT_FALSE(form.control<QCheckBox>("chkKenkou")->isChecked());
    EXPECT_FALSE(form.control<QCheckBox>("chkKoho")->isChecked());
    const std::pair<const char*, const char*> captions[] = {
        {"Command1", "計算実行"}, {"Command4", "手動計算実行"}, {"Option1", "５人"},
        {"Option2", "６人"},      {"optFu5", "７人以上"},       {"chkKenkou", "健康保険あり"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(form.textOf(name), caption) << name;
}

}  // namespace
}  // namespace nencho::test
