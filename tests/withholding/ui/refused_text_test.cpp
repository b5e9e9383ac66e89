// A text of the ledger that no record can hold (a day box with a double quote, a line break or a
// character outside code page 932) refuses the month or bonus being computed before anything of
// it is shown or written: the records stay as they were, the screens show what they hold, and the
// clerk reads which box holds the character and that the month was not saved.
#include <QString>

#include "common/paths.h"
#include "ledger/ledger_file.h"
#include "ledger/ledger_grid.h"
#include "platform/file_system.h"
#include "platform/ui/screen.h"
#include "support/file_faults.h"
#include "support/screen_test.h"

namespace nencho::test {
namespace {

const QString kQuoteRefused = "「\"」は保存できません。";

struct Character {
    QString typed;    // typed between "2" and "5" in a day box
    QString refusal;  // what the clerk reads of it; empty when it is stored
    QString stored;   // as the record holds it, when stored
};

const Character kCharacters[] = {
    {"\"", kQuoteRefused, {}},
    {"\n", "改行は保存できません。", {}},
    {"𠮷", "「𠮷」は保存できません。", {}},
    {"😀", "「😀」は保存できません。", {}},
    {"〜", {}, "～"},  // an input method's wave dash is stored as its twin
};

class RefusedTextTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ensureDataTree("H17");
        openYearEndSheetOf("1", "2");
        openLedgerOf("1", "2");
        screens::show("Form2");
    }

    // A fresh ledger of person 2 holding January computed from 100,000.
    void startWithJanuary() {
        TearDown();
        SetUp();
        computeMonth(1, "100000", "Command1");
        ASSERT_TRUE(dialogs->messages.empty());
    }

    // The pay typed into the month's row, its 計算実行, then the button of the monthly screen;
    // the manual entry with social insurance 42,000 and tax 6,530.
    static void computeMonth(int month, const QString& pay, const char* button) {
        Screen& ledger = screens::touch("Form2");
        ledger.setTextOf(QString("Text%1").arg(ledgerRowBoxes(month).pay), pay);
        click("Form2", month == 1 ? "Command1" : QString("Command%1").arg(month + 4));
        Screen& monthly = screens::touch("Form8");
        monthly.setTextOf("Text1", "42000");
        monthly.setTextOf("Text2", "6530");
        click("Form8", button);
    }

    static void typeInDayBox(int month, const QString& text) {
        screens::touch("Form2").setTextOf(QString("Text%1").arg(ledgerRowBoxes(month).date), text);
    }

    static LedgerRecord storedLedger() {
        return readLedgerFile(*ledgerFilePath("H17", LedgerOwner{1, 2}));
    }
};

// February computed, by the automatic and by the manual path, while January's day box holds a
// character no record can hold.
TEST_F(RefusedTextTest, AMonthComputedWhileADayBoxHoldsAnUnstorableCharacterIsNotSaved) {
    for (const char* button : {"Command1", "Command2"}) {
        for (const Character& c : kCharacters) {
            const std::string what = std::string(button) + " " + c.typed.toStdString();
            startWithJanuary();
            const auto before = dataSnapshot();
            typeInDayBox(1, "2" + c.typed + "5");

            computeMonth(2, "200000", button);

            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(dialogs->messages.empty()) << what;
                EXPECT_EQ(storedLedger().payDates[0], "2" + c.stored.toStdString() + "5") << what;
                EXPECT_EQ(storedLedger().sheet.cell(2, LedgerColumn::Pay), 200000) << what;
                EXPECT_EQ(screens::read("Form3", "Text25"), "300,000") << what;
                continue;
            }
            ASSERT_EQ(dialogs->messages.size(), 1u) << what;
            EXPECT_EQ(dialogs->messages[0].title, "毎月の給与計算") << what;
            EXPECT_EQ(dialogs->messages[0].prompt,
                      "2月分の給与は保存していません。\n"
                      "「1月の日」に保存できない文字が含まれています。" +
                          c.refusal)
                << what;
            // Nothing written: no pay record of February, the ledger and the records it feeds
            // as they were.
            EXPECT_EQ(dataSnapshot(), before) << what;
            EXPECT_FALSE(exists(*monthlyPayRecordPath("H17", 102, 2))) << what;
            // The screens show what the records hold: February computed nowhere, the totals and
            // the year-end sheet January's alone.
            const LedgerRecord stored = storedLedger();
            EXPECT_EQ(stored.sheet.cell(2, LedgerColumn::Pay), 0) << what;
            EXPECT_EQ(stored.sheet.cell(kGrandTotalRow, LedgerColumn::Pay), 100000) << what;
            const LedgerRowBoxes february = ledgerRowBoxes(2);
            for (int box : {february.insurance, february.afterInsurance, february.tax})
                EXPECT_EQ(screens::read("Form2", QString("Text%1").arg(box)), "") << what << box;
            EXPECT_EQ(screens::read("Form2", "Text120"), "100,000") << what;
            EXPECT_EQ(screens::read("Form3", "Text2"), "100,000") << what;
            EXPECT_EQ(screens::read("Form3", "Text25"), "100,000") << what;
            // The monthly screen stays for the clerk, who mends the day box and computes again.
            EXPECT_TRUE(screens::touch("Form8").isVisible()) << what;
            typeInDayBox(1, "25");
            click("Form8", button);
            EXPECT_EQ(storedLedger().sheet.cell(2, LedgerColumn::Pay), 200000) << what;
            EXPECT_EQ(screens::read("Form3", "Text25"), "300,000") << what;
        }
    }
}

// Every text of the ledger is the save's: the bonus days and months, and the day of the month
// being computed itself.
TEST_F(RefusedTextTest, EveryDateBoxOfTheLedgerIsNamedWhenItRefusesAComputation) {
    struct Case {
        int dateBox;  // the pay-date text 1 to 18
        const char* name;
    };
    const Case cases[] = {{2, "2月の日"}, {12, "12月の日"}, {13, "賞与1の月"}, {18, "賞与3の日"}};
    for (const Case& c : cases) {
        startWithJanuary();
        const auto before = dataSnapshot();
        screens::touch("Form2").setTextOf(QString("Text%1").arg(payDateBox(c.dateBox)), "\"");
        computeMonth(2, "200000", "Command1");
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.name;
        EXPECT_TRUE(dialogs->messages[0].prompt.contains(QString("「%1」に").arg(c.name)))
            << dialogs->messages[0].prompt.toStdString();
        EXPECT_EQ(dataSnapshot(), before) << c.name;
    }
}

// The bonus screen's calculation and its manual entry are refused the same way.
TEST_F(RefusedTextTest, ABonusComputedWhileADayBoxHoldsAQuoteIsNotSaved) {
    for (const char* button : {"Command1", "Command4"}) {
        startWithJanuary();
        const auto before = dataSnapshot();
        typeInDayBox(1, "2\"5");
        screens::touch("Form2").setTextOf(QString("Text%1").arg(ledgerRowBoxes(bonusRow(1)).pay),
                                          "500000");
        click("Form2", "Command18");
        click("Form9", button);

        ASSERT_EQ(dialogs->messages.size(), 1u) << button;
        EXPECT_EQ(dialogs->messages[0].title, "賞与計算");
        EXPECT_EQ(dialogs->messages[0].prompt,
                  "賞与1は保存していません。\n"
                  "「1月の日」に保存できない文字が含まれています。" +
                      kQuoteRefused);
        EXPECT_EQ(dataSnapshot(), before) << button;
        EXPECT_EQ(screens::read("Form2", "Text154"), "") << button;  // the bonus total
        EXPECT_EQ(screens::read("Form3", "Text23"), "") << button;
        EXPECT_EQ(screens::read("Form3", "Text25"), "100,000") << button;
        EXPECT_TRUE(screens::touch("Form9").isVisible()) << button;
    }
}

// A text typed on the insurance screen that no record can hold (an insurer's name), not computed
// there, is not the ledger's to store: the month is saved, the insurance record holds what it
// held, and the screen keeps what the clerk typed, to be mended there.
TEST_F(RefusedTextTest, ATextTypedOnTheInsuranceScreenAndNotComputedThereLeavesTheMonthSaved) {
    startWithJanuary();
    const std::string insurancePath = *yearFilePath("H17", 102, YearFileKind::Insurance);
    const std::string insurance = readBytes(insurancePath);
    Screen& screen = screens::touch("Form4");
    screen.setTextOf("Text85", "H17");
    screen.setTextOf("Text161", "1");
    screen.setTextOf("Text162", "2");
    for (const char* button : {"Command36", "Command3", "Command2", "Command5"})
        screen.press(button);
    screen.setTextOf("Text9", "\"A\"生命");

    computeMonth(2, "200000", "Command1");

    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(storedLedger().sheet.cell(2, LedgerColumn::Pay), 200'000);
    EXPECT_EQ(readBytes(insurancePath), insurance);
    EXPECT_EQ(screen.textOf("Text9"), "\"A\"生命");
}

}  // namespace
}  // namespace nencho::test
