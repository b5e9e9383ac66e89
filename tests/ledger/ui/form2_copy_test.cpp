// The copy buttons of months 1 to 6: the stored line each copies, the grid it leaves, and the two
// saves.
#include <algorithm>

#include "common/amount.h"
#include "ledger/ledger_grid.h"
#include "ledger_screen_test.h"

namespace nencho::test {
namespace {

using Kind = ScreenEvent::Kind;

constexpr int kTypedPay = 999999;
constexpr int kTypedInsurance = 1;
constexpr int kTypedJanuaryAfter = 123;

class CopyEarlyMonths : public LedgerScreenTest {
  protected:
    // After a copy of month m: every month shows and the file holds the stored line of month k
    // before m, and the stored line of m from m on; the copy saved twice.
    void expectCopied(int m) {
        const KnownMonth from = knownMonth(m);
        const auto lines = readLines(ledgerPath(1, 2));
        int payTotal = 0;
        for (int k = 1; k <= 12; ++k) {
            SCOPED_TRACE(k);
            const KnownMonth want = k < m ? knownMonth(k) : from;
            const LedgerRowBoxes b = ledgerRowBoxes(k);
            payTotal += want.pay;
            EXPECT_EQ(box(b.pay), amount(want.pay));
            EXPECT_EQ(box(b.insurance), amount(want.insurance));
            EXPECT_EQ(box(b.afterInsurance), amount(want.after));
            EXPECT_EQ(box(b.tax), amount(want.tax));
            EXPECT_EQ(box(b.taxAgain), amount(want.tax));
            EXPECT_EQ(readAmountOrZero(box(b.dependants).toStdString()), want.dependants);
            EXPECT_EQ(box(b.date), k == 3 ? "末日" : k == 9 ? "10,25" : k == 12 ? "24" : "25");
            EXPECT_EQ(lines[k - 1], std::to_string(want.pay));
            EXPECT_EQ(lines[18 + k - 1], std::to_string(want.insurance));
            EXPECT_EQ(lines[36 + k - 1], std::to_string(want.after));
            EXPECT_EQ(lines[54 + k - 1], std::to_string(want.dependants));
            EXPECT_EQ(lines[69 + k - 1], std::to_string(want.tax));
        }
        EXPECT_EQ(lines[12], std::to_string(payTotal));
        EXPECT_EQ(box(120), amount(payTotal));
        // The month totals save, and the copy saves once more; the screens that show the
        // records follow them by themselves: the saves press no other screen.
        EXPECT_TRUE(eventsOf(Kind::Press).empty());
    }
};

// What was typed into the copied month's boxes (its pay, its social insurance) or January's
// after-insurance box without a calculation never reaches the record: each copy takes the
// month's stored line, and the grid then shows the record.
TEST_F(CopyEarlyMonths, EachButtonCopiesTheStoredMonthAndSavesTwice) {
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        openKnownLedger();
        const LedgerRowBoxes source = ledgerRowBoxes(m);
        type(source.pay, amount(kTypedPay));
        type(source.insurance, amount(kTypedInsurance));
        type(ledgerRowBoxes(1).afterInsurance, amount(kTypedJanuaryAfter));
        clearEvents();
        click("Form2", QString("Command%1").arg(23 + m));
        expectCopied(m);
    }
}

// After データ表示クリア every box is empty: the copy spreads January's stored line, never the
// empty boxes as 0.
TEST_F(CopyEarlyMonths, AfterTheDisplayClearJanuaryIsCopiedFromTheRecord) {
    openKnownLedger();
    click("Form2", "Command3");
    clearEvents();
    click("Form2", "Command24");
    expectCopied(1);
    EXPECT_EQ(box(ledgerRowBoxes(12).pay), "250,000");
}

TEST_F(CopyEarlyMonths, NoPersonOrAPersonCodeWithoutALedgerIsRefusedAndNothingIsWritten) {
    click("Form2", "Command25");  // nothing loaded yet
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Exclamation);

    // Person 102 of company 1 would share its file with person 2 of company 2.
    writeBytes(ledgerPath(2, 2), goldenBytes("ledger_1020.txt"));
    openLedger(1, 102);
    ASSERT_EQ(dialogs->messages.size(), 2u);  // the load refuses the code
    EXPECT_TRUE(dialogs->messages[1].prompt.contains("1 から 99"));
    click("Form2", "Command24");
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(readBytes(ledgerPath(2, 2)), goldenBytes("ledger_1020.txt"));
}

// The copy's saves write every day box: one holding a text no record can hold refuses the copy
// before any box is rewritten or anything written, and names the box.
TEST_F(CopyEarlyMonths, ADayBoxTheLedgerCannotHoldRefusesTheCopyBeforeAnythingChanges) {
    openKnownLedger();
    type(ledgerRowBoxes(5).date, "末日😀");
    const QString juneTax = box(ledgerRowBoxes(6).tax);
    clearEvents();
    click("Form2", "Command24");

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "1月の写しは保存していません。\n"
              "「5月の日」に保存できない文字が含まれています。「😀」は保存できません。");
    const auto presses = eventsOf(Kind::Press);
    EXPECT_EQ(std::find(presses.begin(), presses.end(), "Form2.Command17"), presses.end());
    EXPECT_EQ(box(ledgerRowBoxes(6).tax), juneTax);
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));
}

}  // namespace
}  // namespace nencho::test
