// The ledger's row tools: display clear, pay-day presets, row clears, copies of months 7-12, END.
#include "common/amount.h"
#include "ledger/ledger_file.h"
#include "ledger/ledger_grid.h"
#include "ledger_screen_test.h"

namespace nencho::test {
namespace {

using Kind = ScreenEvent::Kind;

class LedgerTools : public LedgerScreenTest {};

TEST_F(LedgerTools, DisplayClearEmptiesTheDataBoxesOnScreenOnly) {
    openKnownLedger();
    const int kept[] = {17, 116, 125, 134, 159, 170, 123, 157, 168};
    for (int number : kept) type(number, "x");
    ledger().setTextOf("Text2", "4");
    clearEvents();
    click("Form2", "Command3");

    for (int number : displayClearBoxes()) EXPECT_EQ(box(number), "") << "Text" << number;
    for (int number : kept) EXPECT_EQ(box(number), "x") << "Text" << number;
    EXPECT_EQ(ledger().textOf("Text2"), "4");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));

    // The emptied boxes never reach the record: a save stores it as it was, its dates too, and
    // the grid shows it again.
    ledger().press("Command22");
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));
    EXPECT_EQ(box(12), "250,000");
    EXPECT_EQ(box(11), "25");
    EXPECT_EQ(box(129), "500,000");
}

TEST_F(LedgerTools, PayDayButtonCyclesThroughNinePresets) {
    openKnownLedger();
    struct Step {
        const char* counter;
        const char* january;
        const char* february;
        const char* december;
    };
    const Step steps[] = {
        {"1", "31", "28", "31"}, {"2", "30", "28", "30"}, {"3", "25", "25", "25"},
        {"4", "20", "20", "20"}, {"5", "15", "15", "15"}, {"6", "10", "10", "10"},
        {"7", "5", "5", "5"},    {"8", "1", "1", "1"},    {"9", "", "", ""},
        {"1", "31", "28", "31"},
    };
    for (const Step& s : steps) {
        click("Form2", "Command60");
        EXPECT_EQ(ledger().textOf("Text2"), s.counter);
        EXPECT_EQ(box(11), s.january) << s.counter;
        EXPECT_EQ(box(20), s.february) << s.counter;
        EXPECT_EQ(box(110), s.december) << s.counter;
        EXPECT_EQ(box(127), "6");  // the bonus dates keep their text
        EXPECT_EQ(box(128), "30");
    }
    // Another person between presses does not restart the cycle.
    openLedger(1, 3);
    click("Form2", "Command60");
    EXPECT_EQ(ledger().textOf("Text2"), "2");
    EXPECT_EQ(box(47), "30");
}

// Each row clear takes its month out of the record (its five columns and its day) with the totals
// and what they feed, in one save; the grid then shows the record, the other months as stored.
TEST_F(LedgerTools, RowClearTakesItsMonthOutOfTheRecordAtOnce) {
    const std::pair<const char*, int> buttons[] = {
        {"Command47", 1}, {"Command46", 2},  {"Command45", 3},  {"Command44", 4},
        {"Command43", 5}, {"Command42", 6},  {"Command41", 7},  {"Command40", 8},
        {"Command39", 9}, {"Command38", 10}, {"Command23", 11}, {"Command5", 12},
    };
    for (const auto& [button, month] : buttons) {
        SCOPED_TRACE(button);
        openKnownLedger();
        auto golden = readLines(ledgerPath(1, 2));
        // Typed into the other months' computed boxes: never taken.
        for (int m = 1; m <= 12; ++m)
            if (m != month) type(ledgerBox(m, LedgerColumn::SocialInsurance), "1");
        clearEvents();
        click("Form2", button);

        const auto lines = readLines(ledgerPath(1, 2));
        for (LedgerColumn column :
             {LedgerColumn::Pay, LedgerColumn::SocialInsurance, LedgerColumn::AfterInsurance,
              LedgerColumn::Dependants, LedgerColumn::Tax})
            golden[*ledgerLine(month, column) - 1] = "0";
        golden[payDateLine(month) - 1] = "\"\"";
        const KnownMonth gone = knownMonth(month);
        const std::pair<int, int> totals[] = {
            {13, 3066000 - gone.pay},      {18, 3966000 - gone.pay},
            {31, 360078 - gone.insurance}, {36, 468078 - gone.insurance},
            {49, 2705922 - gone.after},    {54, 3497922 - gone.after},
            {82, 60780 - gone.tax},        {87, 96780 - gone.tax}};
        for (const auto& [line, total] : totals) golden[line - 1] = std::to_string(total);
        EXPECT_EQ(lines, golden);

        for (int m = 1; m <= 12; ++m) {
            const LedgerRowBoxes b = ledgerRowBoxes(m);
            const KnownMonth known = m == month ? KnownMonth{0, 0, 0, 0, 0} : knownMonth(m);
            EXPECT_EQ(box(b.pay), amount(known.pay)) << m;
            EXPECT_EQ(box(b.insurance), amount(known.insurance)) << m;
            EXPECT_EQ(box(b.tax), amount(known.tax)) << m;
        }
        for (int number : monthRowBoxes(month)) EXPECT_EQ(box(number), "") << number;
        EXPECT_EQ(box(120), amount(3066000 - gone.pay));
        // The year-end sheet showing the person follows the record; no other screen is pressed.
        EXPECT_EQ(screens::read("Form3", "Text2"), amount(3066000 - gone.pay));
        EXPECT_EQ(screens::read("Form3", "Text25"), amount(3966000 - gone.pay));
        EXPECT_TRUE(eventsOf(Kind::Press).empty());
        EXPECT_EQ(ledger().textOf(button), QString::number(month));
    }
}

TEST_F(LedgerTools, CopyButtonsSevenToElevenCopyTheLedgersMonthForward) {
    const std::pair<const char*, int> buttons[] = {
        {"Command30", 7}, {"Command31", 8}, {"Command32", 9}, {"Command33", 10}, {"Command34", 11},
    };
    for (const auto& [button, month] : buttons) {
        SCOPED_TRACE(button);
        openKnownLedger();
        const LedgerRowBoxes source = ledgerRowBoxes(month);
        type(source.insurance, "1");  // typed since the last totals: the ledger's value wins
        clearEvents();
        click("Form2", button);

        const KnownMonth copied = knownMonth(month);
        for (int k = 1; k <= 12; ++k) {
            const KnownMonth want = k < month ? knownMonth(k) : copied;
            const LedgerRowBoxes b = ledgerRowBoxes(k);
            EXPECT_EQ(box(b.pay), amount(want.pay)) << k;
            EXPECT_EQ(box(b.insurance), amount(want.insurance)) << k;
            EXPECT_EQ(box(b.afterInsurance), amount(want.after)) << k;
            EXPECT_EQ(box(b.tax), amount(want.tax)) << k;
            EXPECT_EQ(box(b.taxAgain), amount(want.tax)) << k;
            EXPECT_EQ(readAmountOrZero(box(b.dependants).toStdString()), want.dependants) << k;
            EXPECT_EQ(box(b.date), k == 3 ? "末日" : k == 9 ? "10,25" : k == 12 ? "24" : "25");
            const auto lines = readLines(ledgerPath(1, 2));
            EXPECT_EQ(lines[k - 1], std::to_string(want.pay)) << k;
            EXPECT_EQ(lines[69 + k - 1], std::to_string(want.tax)) << k;
            EXPECT_EQ(lines[54 + k - 1], std::to_string(want.dependants)) << k;
        }
        int payTotal = 0;
        for (int k = 1; k <= 12; ++k) payTotal += k < month ? knownMonth(k).pay : copied.pay;
        EXPECT_EQ(box(120), amount(payTotal));
        // The month totals save, and the copy saves once more; the screens that show the
        // records follow them by themselves: the saves press no other screen.
        EXPECT_TRUE(eventsOf(Kind::Press).empty());
    }
}

TEST_F(LedgerTools, CopyButtonTwelveDoesNothing) {
    openKnownLedger();
    type(112, "1");
    clearEvents();
    click("Form2", "Command35");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(box(112), "1");
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));
}

TEST_F(LedgerTools, CopyThatWouldOverflowTheYearIsRefused) {
    writeBytes(ledgerPath(1, 2), goldenBytes("ledger_1020.txt"));
    auto lines = readLines(ledgerPath(1, 2));
    lines[7 - 1] = "500000000";  // July's pay, six times over
    writeLines(ledgerPath(1, 2), lines);
    const std::string stored = readBytes(ledgerPath(1, 2));
    openLedger(1, 2);
    clearEvents();
    click("Form2", "Command30");
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(box(75), "257,000");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), stored);
}

TEST_F(LedgerTools, EndBeepsAndEndsTheProgram) {
    click("Form2", "Command37");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(programEnds, 1);
}

}  // namespace
}  // namespace nencho::test
