// The working loop of a payroll month as the clerk goes through it: the pay typed into the
// ledger, Enter, the calculation, and the row written back, totalled and saved.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "common/paths.h"
#include "ledger/ledger_file.h"
#include "ledger/ledger_grid.h"
#include "ledger/ledger_table.h"
#include "platform/file_system.h"
#include "platform/ui/screen.h"
#include "support/screen_test.h"

namespace nencho::test {
namespace {

class LedgerLoopTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ensureDataTree("H17");
        openLedgerOf("1", "2");
    }

    static void typeAndEnter(const QString& box, const QString& text) {
        auto* field = screens::touch("Form2").control<QLineEdit>(box);
        field->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(field, &enter);
    }

    // The clerk's keys: into a pay box of the ledger, the pay, then Enter.
    static void typeInLedger(int box, const QString& pay) {
        auto* field = screens::touch("Form2").control<QLineEdit>(QString("Text%1").arg(box));
        tabInto(field);
        field->selectAll();
        QTest::keyClicks(field, pay);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Keys to whatever has the focus: "\r" is Enter, "\b" Shift+Tab, anything else typed.
    static void typeKeys(const QString& keys) {
        for (const QChar key : keys) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            if (key == '\r')
                QTest::keyClick(focused, Qt::Key_Return);
            else if (key == '\b')
                QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClicks(focused, QString(key));
        }
    }

    // The six boxes of a ledger row a calculation writes.
    static QStringList ledgerRow(int row) {
        const LedgerRowBoxes boxes = ledgerRowBoxes(row);
        QStringList texts;
        for (int box : {boxes.pay, boxes.insurance, boxes.afterInsurance, boxes.dependants,
                        boxes.tax, boxes.taxAgain})
            texts << screens::read("Form2", QString("Text%1").arg(box));
        return texts;
    }

    static LedgerRecord storedLedger() {
        return readLedgerFile(*ledgerFilePath("H17", LedgerOwner{1, 2}));
    }
};

TEST_F(LedgerLoopTest, JanuaryTypedInTheLedgerIsComputedWrittenBackAndSaved) {
    typeAndEnter("Text12", "250000");
    Screen& month = screens::touch("Form8");
    ASSERT_TRUE(month.isVisible());
    month.press("Command1");

    EXPECT_FALSE(month.isVisible());
    QStringList row;
    for (int box : {12, 13, 14, 15, 16, 18})
        row << screens::read("Form2", QString("Text%1").arg(box));
    EXPECT_EQ(row, (QStringList{"250,000", "28,314", "221,686", "", "8,680", "8,680"}));

    const LedgerRecord stored = storedLedger();
    EXPECT_EQ(stored.sheet.cell(1, LedgerColumn::Pay), 250000);
    EXPECT_EQ(stored.sheet.cell(1, LedgerColumn::SocialInsurance), 28314);
    EXPECT_EQ(stored.sheet.cell(1, LedgerColumn::Tax), 8680);
    EXPECT_EQ(stored.sheet.cell(18, LedgerColumn::Pay), 250000);  // the grand total
    EXPECT_TRUE(exists(*monthlyPayRecordPath("H17", 102, 1)));
    EXPECT_TRUE(dialogs->messages.empty());
}

// Handed a month, the calculation screen starts in 社会保険等入力 however its last use ended:
// what the clerk types lands there, Enter walks the manual boxes to 手動計算実行 and presses it,
// and Shift+Tab reaches the automatic buttons, which Enter presses too.
TEST_F(LedgerLoopTest, EachMonthTheCalculationScreenStartsInItsFirstBoxAndEnterActs) {
    struct Case {
        int month;
        QString pay;
        QString keys;  // typed in the calculation screen; "\r" is Enter, "\b" Shift+Tab
        QStringList row;
    };
    const QStringList automatic250000{"250,000", "28,314", "221,686", "", "8,680", "8,680"};
    // Offered the count typed into the month before.
    const QStringList automaticOneDependant{"250,000", "28,314", "221,686", "1", "6,140", "6,140"};
    const Case cases[] = {
        {1,
         "300000",
         "42000\r6530\r1\r\r",
         {"300,000", "42,000", "258,000", "1", "6,530", "6,530"}},
        {2, "250000", "\b\b\r", automaticOneDependant},
        {3,
         "300000",
         "42000\r6530\r1\r\r",
         {"300,000", "42,000", "258,000", "1", "6,530", "6,530"}},
        {4, "250000", "\b\b\r", automaticOneDependant},  // the focus had last been on 介護保険なし
        {12, "250000", "28314\r8680\r\r\r", automatic250000},
    };
    Screen& screen = screens::touch("Form8");
    for (const Case& c : cases) {
        const LedgerRowBoxes boxes = ledgerRowBoxes(c.month);
        typeInLedger(boxes.pay, c.pay);
        ASSERT_TRUE(screen.isVisible()) << c.month;
        // The window shown takes the keys, as a window manager gives them to it.
        QApplication::setActiveWindow(&screen);
        EXPECT_EQ(QApplication::focusWidget(), screen.controlWidget("Text1")) << c.month;
        typeKeys(c.keys);
        EXPECT_FALSE(screen.isVisible()) << c.month;
        EXPECT_EQ(ledgerRow(c.month), c.row) << c.month;
        EXPECT_EQ(storedLedger().sheet.cell(c.month, LedgerColumn::Pay), c.pay.toInt());
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// A month left with END after the clerk walked to 手動計算実行: the next month still starts in
// the first box, and the digits typed there are its social insurance.
TEST_F(LedgerLoopTest, TheNextMonthStartsInTheFirstBoxAfterEndOnTheEntryButton) {
    Screen& screen = screens::touch("Form8");
    typeInLedger(ledgerRowBoxes(1).pay, "300000");
    QApplication::setActiveWindow(&screen);
    typeKeys("\r\r\r");
    EXPECT_EQ(QApplication::focusWidget(), screen.controlWidget("Command2"));
    click("Form8", "Command4");

    typeInLedger(ledgerRowBoxes(2).pay, "300000");
    QApplication::setActiveWindow(&screen);
    typeKeys("42000");
    EXPECT_EQ(screen.textOf("Text1"), "42000");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(ledgerRow(1)[1], "");
}

// Keyboard only, three bonuses one after another: each starts in 社会保険等入力, so the digits
// of the second and third are their premiums, never a press of 手動計算実行.
TEST_F(LedgerLoopTest, EveryBonusByKeyboardStartsInItsFirstBox) {
    struct Case {
        int bonus;
        QString pay;
        QString keys;
        QStringList row;
    };
    const Case cases[] = {
        {1,
         "500000",
         "3500\r29790\r2\r\r",
         {"500,000", "3,500", "496,500", "2", "29,790", "29,790"}},
        {2,
         "400000",
         "3000\r23830\r2\r\r",
         {"400,000", "3,000", "397,000", "2", "23,830", "23,830"}},
        {3,
         "300000",
         "2000\r17870\r1\r\r",
         {"300,000", "2,000", "298,000", "1", "17,870", "17,870"}},
    };
    Screen& screen = screens::touch("Form9");
    for (const Case& c : cases) {
        typeInLedger(ledgerRowBoxes(bonusRow(c.bonus)).pay, c.pay);
        ASSERT_TRUE(screen.isVisible()) << c.bonus;
        QApplication::setActiveWindow(&screen);
        EXPECT_EQ(QApplication::focusWidget(), screen.controlWidget("Text8")) << c.bonus;
        typeKeys(c.keys);
        EXPECT_FALSE(screen.isVisible()) << c.bonus;
        EXPECT_EQ(ledgerRow(bonusRow(c.bonus)), c.row) << c.bonus;
        const LedgerRecord stored = storedLedger();
        EXPECT_EQ(stored.sheet.cell(bonusRow(c.bonus), LedgerColumn::SocialInsurance),
                  QString(c.row[1]).remove(',').toInt());
        EXPECT_EQ(stored.sheet.cell(bonusRow(c.bonus), LedgerColumn::Tax),
                  QString(c.row[4]).remove(',').toInt());
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LedgerLoopTest, ABonusTypedInTheLedgerGoesThroughTheBonusScreen) {
    typeAndEnter("Text129", "500000");
    Screen& bonus = screens::touch("Form9");
    ASSERT_TRUE(bonus.isVisible());
    screens::setCheck("Form9", "chkKenkou", true);
    screens::setCheck("Form9", "chkKoho", true);
    screens::setOption("Form9", "optFu2", true);
    bonus.setTextOf("Text1", "300000");
    bonus.press("Command1");

    EXPECT_EQ(storedLedger().sheet.cell(14, LedgerColumn::Tax), 29790);
    EXPECT_EQ(screens::read("Form2", "Text133"), "29,790");
    EXPECT_TRUE(dialogs->messages.empty());
}

}  // namespace
}  // namespace nencho::test
