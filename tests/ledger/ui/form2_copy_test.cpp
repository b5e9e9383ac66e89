// The copy buttons of months 1 to 6: the stored line each copies, the grid it leaves, and the two
// saves.
#include <algorithm>

#include "common/amount.h"
#include "ledger/ledger_grid.h"
#include "ledger_screen_test.h"
#include "support/file_faults.h"
#include "yearend/ui/form3_controls.h"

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

using Snapshot = std::vector<std::pair<std::string, std::string>>;

// The person adjusted (年末調整実行) on the known ledger, so that a copy changes the ledger, the
// records its saves feed and the stored result made from them.
class CopyCutShort : public LedgerScreenTest {
  protected:
    Snapshot adjustedPerson() {
        TearDown();
        SetUp();
        openKnownLedger();
        screens::press(form3::kForm, form3::kAdjustButton);
        EXPECT_TRUE(dialogs->messages.empty());
        dialogs->messages.clear();
        return dataSnapshot();
    }
    void copyMarch() { click("Form2", "Command26"); }
};

// A copy whose write or folder sync fails at any of its file steps: the person's records are all as
// before or all as after, and the clerk reads which. Stopped at any step, a start leaves them so.
TEST_F(CopyCutShort, AFailureAtAnyStepLeavesAllAsBeforeOrAllAsAfterAndSaysWhich) {
    const Snapshot before = adjustedPerson();
    copyMarch();
    const Snapshot after = dataSnapshot();
    ASSERT_TRUE(dialogs->messages.empty());
    for (const char* changed : {"1020.txt", "1021.txt", "1023.txt"}) {
        const std::string name = std::string("年末調整/H17年末調整/") + changed;
        const auto bytesIn = [&](const Snapshot& files) {
            const auto found = std::find_if(files.begin(), files.end(),
                                            [&](const auto& file) { return file.first == name; });
            return found == files.end() ? std::string() : found->second;
        };
        ASSERT_NE(bytesIn(before), bytesIn(after)) << name;
    }
    const struct {
        FileFaults::Mode mode;
        const char* how;
    } faults[] = {{FileFaults::Mode::Fail, "failed at step "},
                  {FileFaults::Mode::FailFolderSync, "a folder's sync failed at "},
                  {FileFaults::Mode::Stop, "stopped at step "}};
    for (const auto& [mode, how] : faults) {
        int putBack = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE(testing::Message() << how << step);
            ASSERT_EQ(adjustedPerson(), before);
            if (!runWithFault(mode, step, [this] { copyMarch(); })) break;
            if (mode == FileFaults::Mode::Stop) {
                startAgain();
                const Snapshot outcome = dataSnapshot();
                EXPECT_TRUE(outcome == before || outcome == after);
                putBack += outcome == before;
                continue;
            }
            const Snapshot outcome = dataSnapshot();
            ASSERT_TRUE(outcome == before || outcome == after);
            ASSERT_EQ(dialogs->messages.size(), 1u);
            const QString told = dialogs->messages[0].prompt;
            EXPECT_EQ(dialogs->messages[0].title, "源泉徴収簿");
            if (outcome == before) {
                ++putBack;
                EXPECT_TRUE(told.startsWith("3月の写しを保存できませんでした。\n"))
                    << told.toStdString();
                EXPECT_EQ(box(ledgerRowBoxes(12).pay), amount(knownMonth(12).pay));
            } else {
                EXPECT_FALSE(told.contains("できませんでした") || told.contains("戻しました"))
                    << told.toStdString();
                EXPECT_EQ(box(ledgerRowBoxes(12).pay), amount(knownMonth(3).pay));
            }
            startAgain();
            EXPECT_EQ(dataSnapshot(), outcome);
        }
        EXPECT_GT(putBack, 0) << how;
    }
}

}  // namespace
}  // namespace nencho::test
