// The ledger's load and save, its totals and what they feed the year-end screens.
#include <QPushButton>
#include <map>

#include "common/paths.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"
#include "ledger_screen_test.h"
#include "support/failing_writes.h"
#include "support/file_faults.h"
#include "withholding/ui/form8_controls.h"
#include "withholding/ui/form9_controls.h"

namespace nencho::test {
namespace {

using Kind = ScreenEvent::Kind;

class LedgerLoadSave : public LedgerScreenTest {};

const char* const kFormThreeTotals[] = {"Text2",  "Text22", "Text23", "Text24",
                                        "Text25", "Text26", "Text29"};

TEST_F(LedgerLoadSave, LoadFillsTheGridAndTheYearEndSheetShowsTheSameTotals) {
    openKnownLedger();
    const std::pair<int, const char*> shown[] = {
        {11, "25"},       {12, "250,000"}, {13, "30,001"},     {14, "219,999"},  {15, "1"},
        {16, "5,010"},    {18, "5,010"},   {29, "末日"},       {33, "0"},        {83, "10,25"},
        {111, "261,000"}, {114, "0"},      {120, "3,066,000"}, {121, "360,078"}, {122, "2,705,922"},
        {124, "60,780"},  {126, "60,780"}, {123, ""},          {127, "6"},       {128, "30"},
        {129, "500,000"}, {132, "2"},      {145, ""},          {147, ""},        {150, "0"},
        {154, "900,000"}, {157, ""},       {165, "3,966,000"}, {166, "468,078"}, {169, "96,780"},
        {171, "96,780"},  {168, ""},
    };
    for (const auto& [number, text] : shown) EXPECT_EQ(box(number), text) << "Text" << number;

    const char* const fed[] = {"3,066,000", "60,780", "900,000", "36,000",
                               "3,966,000", "96,780", "468,078"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(screens::read("Form3", kFormThreeTotals[i]), fed[i]) << kFormThreeTotals[i];
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LedgerLoadSave, LoadThenSaveRecomputesOnlyTheGrandTotals) {
    writeBytes(ledgerPath(1, 2), goldenBytes("ledger_1020.txt"));
    const auto golden = readLines(ledgerPath(1, 2));
    auto stale = golden;
    for (int line : {18, 36, 54, 87}) stale[line - 1] = "1";
    writeLines(ledgerPath(1, 2), stale);

    openLedger(1, 2);
    ledger().press("Command22");
    EXPECT_EQ(readLines(ledgerPath(1, 2)), golden);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LedgerLoadSave, ACodeOfTheNextCompanyIsRefusedAndNothingOfItIsShownOrSaved) {
    // Person 102 of company 1 would name the ledger of person 2 of company 2.
    writeBytes(ledgerPath(2, 2), goldenBytes("ledger_1020.txt"));
    openKnownLedger();
    dialogs->messages.clear();
    openLedger(1, 102);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(box(12), "");
    EXPECT_EQ(box(165), "");

    type(12, "100000");
    click("Form2", "Command1");  // the row's 計算実行 refuses the code too
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_FALSE(screens::touch("Form8").isVisible());
    ledger().press("Command22");
    EXPECT_EQ(readBytes(ledgerPath(2, 2)), goldenBytes("ledger_1020.txt"));
}

// A save writes into no other screen and presses none of their buttons: the screens showing the
// person follow the records by themselves once the save stands, and not before.
TEST_F(LedgerLoadSave, ASaveDrivesNoOtherScreenAndTheOpenOnesFollowItOnceItStands) {
    openLedger(1, 3);
    screens::touch("Form3").setTextOf("Text25", "前");
    clearEvents();
    ledger().press("Command22");
    EXPECT_TRUE(writesWithText().empty());
    EXPECT_TRUE(eventsOf(Kind::Press).empty());
    for (YearFileKind kind :
         {YearFileKind::Ledger, YearFileKind::Insurance, YearFileKind::Dependants})
        EXPECT_TRUE(exists(*yearFilePath("H17", 103, kind)));
    EXPECT_EQ(screens::read("Form3", "Text25"), "");  // followed: the person's ledger holds 0
}

// Screens that hold another person or year are left as they are, and only the ledger's person's
// records are computed again.
TEST_F(LedgerLoadSave, FedScreensHoldingAnotherPersonOrYearAreLeftAlone) {
    openKnownLedger();
    screens::touch("Form4").setTextOf("Text162", "5");
    screens::touch("Form5").setTextOf("Text73", "H14");
    const QString insuranceBox = screens::read("Form4", "Text91");
    clearEvents();
    ledger().press("Command22");
    EXPECT_TRUE(eventsOf(Kind::Press).empty());
    EXPECT_EQ(screens::read("Form4", "Text162"), "5");
    EXPECT_EQ(screens::read("Form4", "Text91"), insuranceBox);
    EXPECT_EQ(screens::read("Form5", "Text73"), "H14");
    EXPECT_EQ(screens::read("Form5", "Text48"), "");
    for (YearFileKind kind : {YearFileKind::Insurance, YearFileKind::Dependants}) {
        EXPECT_TRUE(exists(*yearFilePath("H17", 102, kind)));
        EXPECT_FALSE(exists(*yearFilePath("H17", 105, kind)));
    }
}

// The month totals take the month handed to the monthly screen as it wrote it back, and the rest
// from the stored ledger: nothing typed into other boxes of the grid, which then shows the record,
// but for a pay typed and not yet computed, which stays the clerk's to compute.
TEST_F(LedgerLoadSave, MonthTotalsTakeTheHandedMonthAndTheRestFromTheRecord) {
    openKnownLedger();
    type(31, "");        // March's social insurance emptied
    type(115, "6,000");  // December's tax typed by hand
    type(12, "999");     // January's pay typed without its 計算実行
    type(114, "3");      // December's dependants
    type(39, "300,000");
    click("Form2", "Command8");  // April handed to the monthly screen
    clearEvents();
    // Written back as the monthly screen's manual entry writes it.
    screens::write("Form8", "Text1", "40,000");
    screens::write("Form8", "Text2", "7,000");
    screens::write("Form8", "Text7", "1");
    screens::press("Form8", "Command2");

    const int pay = 3066000 - knownMonth(4).pay + 300000;
    const int insurance = 360078 - knownMonth(4).insurance + 40000;
    const int tax = 60780 - knownMonth(4).tax + 7000;
    EXPECT_EQ(box(120), amount(pay));
    EXPECT_EQ(box(121), amount(insurance));
    EXPECT_EQ(box(124), amount(tax));
    EXPECT_EQ(box(126), amount(tax));
    EXPECT_EQ(box(123), "");
    for (const auto& [number, text] : std::vector<std::pair<int, QString>>{
             {31, "30,003"}, {115, "5,120"}, {12, "999"}, {39, "300,000"}, {42, "1"}})
        EXPECT_EQ(box(number), text) << number;
    EXPECT_EQ(readAmountOrZero(box(114).toStdString()), 0);
    // The year-end sheet showing the person follows the record the calculation stored.
    EXPECT_EQ(screens::read("Form3", "Text2"), amount(pay));
    EXPECT_EQ(screens::read("Form3", "Text22"), amount(tax));

    const auto lines = readLines(ledgerPath(1, 2));
    EXPECT_EQ(lines[1 - 1], "250000");
    EXPECT_EQ(lines[4 - 1], "300000");
    EXPECT_EQ(lines[13 - 1], std::to_string(pay));
    EXPECT_EQ(lines[21 - 1], "30003");
    EXPECT_EQ(lines[22 - 1], "40000");
    EXPECT_EQ(lines[31 - 1], std::to_string(insurance));
    EXPECT_EQ(lines[58 - 1], "1");
    EXPECT_EQ(lines[66 - 1], "0");
    EXPECT_EQ(lines[81 - 1], "5120");
    EXPECT_EQ(lines[87 - 1], std::to_string(tax + 36000));
    EXPECT_TRUE(dialogs->messages.empty());
}

// The bonus totals take the bonus handed to the bonus screen as it wrote it back, and do not save;
// the save pressed after them stores what they formed.
TEST_F(LedgerLoadSave, BonusTotalsTakeTheHandedBonusAndDoNotSave) {
    openKnownLedger();
    type(130, "1,000");   // bonus 1's social insurance typed: not taken
    type(147, "70,000");  // bonus 3's amount typed without its 計算実行: not taken
    click("Form2", "Command19");
    screens::hide("Form9");
    // Bonus 2 written back as the bonus screen writes it.
    const std::pair<int, const char*> row[] = {{138, "450,000"}, {139, "3,150"},  {140, "446,850"},
                                               {141, "1"},       {142, "17,870"}, {144, "17,870"}};
    for (const auto& [number, text] : row)
        screens::write("Form2", QString("Text%1").arg(number), text);
    clearEvents();
    ledger().press("Command21");
    EXPECT_EQ(box(154), "950,000");
    EXPECT_EQ(box(155), "63,150");
    EXPECT_TRUE(writesWithText().empty());
    EXPECT_TRUE(eventsOf(Kind::Press).empty());
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));

    ledger().press("Command22");
    EXPECT_EQ(screens::read("Form3", "Text29"), "423,228");
    EXPECT_EQ(box(166), "423,228");
    EXPECT_EQ(box(130), "60,000");
    EXPECT_EQ(box(147), "70,000");  // typed, not computed: on screen only
    const auto lines = readLines(ledgerPath(1, 2));
    EXPECT_EQ(lines[15 - 1], "450000");
    EXPECT_EQ(lines[16 - 1], "0");
    EXPECT_EQ(lines[32 - 1], "60000");
    EXPECT_EQ(lines[33 - 1], "3150");
    EXPECT_EQ(lines[68 - 1], "1");
    EXPECT_EQ(lines[84 - 1], "17870");
}

// The save stores the days the clerk set since the grid last showed the record (typed, emptied
// with his own keys, or set by 日) and the record's for the others: a cleared display blanks no
// stored day, and a day typed into a save that did not stand stays typed for the next.
TEST_F(LedgerLoadSave, TheSaveStoresTheDaysTheClerkSetAndTheRecordsOthers) {
    const auto clear = [this] { click("Form2", "Command3"); };
    const auto preset = [this] { click("Form2", "Command60"); };
    const std::vector<std::string> monthEnds{"31", "28", "31", "30", "31", "30",
                                             "31", "31", "30", "31", "30", "31"};
    struct Case {
        const char* what;
        std::function<void()> steps;
        std::map<int, std::string> days;  // pay-date text (1 to 18) changed from the record
    };
    std::map<int, std::string> presetDays;
    for (int month = 1; month <= 12; ++month) presetDays[month] = monthEnds[month - 1];
    const Case cases[] = {
        {"the display cleared", clear, {}},
        {"a day typed after the clear",
         [&] {
             clear();
             type(20, "20");
             type(127, "7");
         },
         {{2, "20"}, {13, "7"}}},
        {"a day emptied by the clerk", [&] { type(29, ""); }, {{3, ""}}},
        {"日", preset, presetDays},
        {"日 after the clear",
         [&] {
             clear();
             preset();
         },
         presetDays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openKnownLedger();
        ledger().setTextOf("Text2", "");  // the preset's first step
        auto expected = readLines(ledgerPath(1, 2));
        for (const auto& [index, text] : c.days) expected[87 + index - 1] = "\"" + text + "\"";
        c.steps();
        ledger().press("Command22");
        EXPECT_EQ(readLines(ledgerPath(1, 2)), expected);
        for (int index = 1; index <= 18; ++index) {
            const auto& line = expected[87 + index - 1];
            EXPECT_EQ(box(payDateBox(index)).toStdString(), line.substr(1, line.size() - 2))
                << index;
        }
    }

    openKnownLedger();
    type(11, "20");
    {
        FailingWrites failing;
        failing.arm();
        ledger().press("Command22");
    }
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));
    EXPECT_EQ(box(11), "20");
    ledger().press("Command22");
    EXPECT_EQ(readLines(ledgerPath(1, 2))[87], "\"20\"");
}

TEST_F(LedgerLoadSave, APersonWithoutALedgerShowsAnEmptyGridAndFeedsZeros) {
    openKnownLedger();
    openLedger(1, 3);
    for (int number : displayClearBoxes()) EXPECT_EQ(box(number), "") << "Text" << number;
    for (const char* total : kFormThreeTotals)
        EXPECT_EQ(screens::read("Form3", total), "") << total;
    EXPECT_TRUE(dialogs->messages.empty());

    clearEvents();
    ledger().press("Command22");
    EXPECT_EQ(screens::read("Form5", "Text48"), "");  // no December: none declared stands
    EXPECT_EQ(screens::read("Form4", "Text91"), "");
    const auto lines = readLines(ledgerPath(1, 3));
    ASSERT_EQ(lines.size(), 117u);
    for (int line = 1; line <= 87; ++line) EXPECT_EQ(lines[line - 1], "0") << line;
    for (int line = 88; line <= 105; ++line) EXPECT_EQ(lines[line - 1], "\"\"") << line;
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));
}

TEST_F(LedgerLoadSave, TheSamePersonCodeInAnotherCompanyIsAnotherLedger) {
    openKnownLedger();
    openLedger(2, 2);
    EXPECT_EQ(box(12), "");
    // January's pay computed for company 2's person stays that person's.
    type(12, "100");
    click("Form2", "Command1");
    screens::press("Form8", "Command2");
    EXPECT_EQ(readLines(ledgerPath(2, 2))[0], "100");
    EXPECT_EQ(readLines(ledgerPath(2, 2))[12], "100");

    openLedger(1, 2);
    EXPECT_EQ(box(12), "250,000");
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));
}

TEST_F(LedgerLoadSave, ADamagedLedgerIsReportedAndNothingOfItShown) {
    openKnownLedger();
    writeBytes(ledgerPath(1, 3), goldenBytes("ledger_1020.txt"));
    auto lines = readLines(ledgerPath(1, 3));
    lines.resize(60);
    writeLines(ledgerPath(1, 3), lines);
    const std::string damaged = readBytes(ledgerPath(1, 3));

    openLedger(1, 3);
    // Told by the ledger, and by the year-end sheet showing the person.
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].title, "年末調整");
    EXPECT_EQ(dialogs->messages[1].title, "データ呼出");
    EXPECT_EQ(box(12), "");
    EXPECT_EQ(screens::read("Form3", "Text25"), "");
    EXPECT_EQ(readBytes(ledgerPath(1, 3)), damaged);
}

// A ledger that cannot be read is never saved over as if it were empty: whatever the clerk does
// that would save it is refused before anything is written, once, naming the record and how to
// mend it; the records its save feeds stay as they are. A calculation screen handed a row before
// the ledger was damaged refuses it too.
TEST_F(LedgerLoadSave, NothingIsSavedOverALedgerThatCannotBeRead) {
    struct Case {
        const char* what;
        const char* title;
        bool handedBefore;  // a month and a bonus handed on while the ledger could be read
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a month handed on", "計算実行", false, [] { click("Form2", "Command1"); }},
        {"a bonus handed on", "計算実行", false,
         [] { click("Form2", form2::bonusComputeButton(1)); }},
        {"January copied forward", "源泉徴収簿", false,
         [] { click("Form2", form2::copyButton(1)); }},
        {"January's row cleared", "源泉徴収簿", false,
         [] { click("Form2", form2::rowClearButton(1)); }},
        {"the ledger deleted", "源泉徴収簿データ削除", false,
         [] { click("Form2", form2::kDeleteButton); }},
        {"a save", "源泉徴収簿", false, [this] { ledger().press(form2::kSaveButton); }},
        {"a month computed", "毎月の給与計算", true,
         [] { click("Form8", form8::kWithoutNursingCareButton); }},
        {"a month entered by hand", "毎月の給与計算", true,
         [] { click("Form8", form8::kManualEntryButton); }},
        {"a bonus computed", "賞与計算", true, [] { click("Form9", form9::kCalculateButton); }},
        {"a bonus entered by hand", "賞与計算", true,
         [] { click("Form9", form9::kManualEntryButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writeBytes(ledgerPath(1, 3), goldenBytes("ledger_1020.txt"));
        const auto damage = [] {
            auto lines = readLines(ledgerPath(1, 3));
            lines[20] = "x";
            writeLines(ledgerPath(1, 3), lines);
        };
        if (c.handedBefore) {
            openLedger(1, 3);
            type(12, "100,000");
            click("Form2", "Command1");
            type(129, "300,000");
            click("Form2", form2::bonusComputeButton(1));
            damage();
        } else {
            damage();
            openLedger(1, 3);
            type(12, "100,000");
        }
        dialogs->messages.clear();
        const auto before = dataSnapshot();

        c.act();
        EXPECT_EQ(dataSnapshot(), before);
        EXPECT_EQ(dialogs->messages.size(), 1u);
        if (dialogs->messages.empty()) continue;
        EXPECT_EQ(dialogs->messages[0].title, c.title);
        const QString told = dialogs->messages[0].prompt;
        EXPECT_TRUE(told.startsWith("源泉徴収簿の記録を読めないため、何も保存していません。"))
            << told.toStdString();
        EXPECT_TRUE(told.contains("1030.txt")) << told.toStdString();
        EXPECT_TRUE(told.contains("リストア")) << told.toStdString();
    }
}

TEST_F(LedgerLoadSave, AFailedSaveSaysSoAndKeepsTheOldFile) {
    openKnownLedger();
    type(11, "a\"b");  // a quote cannot be stored in a text field
    ledger().press("Command22");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "源泉徴収簿");
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));

    // A year without its folder: nothing of the save is written, and the screens showing the
    // fed records are not told to follow them.
    type(11, "25");
    ledger().setTextOf("Text10", "H99");
    ledger().press("Command36");
    clearEvents();
    ledger().press("Command22");
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].title, "源泉徴収簿");
    EXPECT_TRUE(dialogs->messages[1].prompt.startsWith("源泉徴収簿を保存できませんでした。"));
    EXPECT_TRUE(eventsOf(Kind::Press).empty());
    EXPECT_FALSE(exists(ledgerPath(1, 2, "H99")));
}

// The save writes the file of the person whose figures it holds, even when the code box was
// changed without a load.
TEST_F(LedgerLoadSave, SaveWritesTheFileOfThePersonItsFiguresBelongTo) {
    openKnownLedger();
    ledger().setTextOf("Text162", "3");
    ledger().press("Command22");
    EXPECT_FALSE(exists(ledgerPath(1, 3)));
    EXPECT_EQ(readBytes(ledgerPath(1, 2)), goldenBytes("ledger_1020.txt"));
}

TEST_F(LedgerLoadSave, SumsBeyondThirtyTwoBitsAreRefusedAndNothingChanges) {
    struct Case {
        const char* what;
        std::vector<int> lines;  // set to 2,000,000,000
        const char* totals;      // the totals button pressed before the save
    };
    // Only the grand total leaves the range in the last two: the month or bonus totals that
    // would fit are not shown or fed either.
    const Case cases[] = {
        {"month pay", {1, 2}, "Command17"},
        {"month tax", {70, 71}, "Command17"},
        {"bonus pay", {14, 15}, "Command21"},
        {"months and bonuses together", {1, 14}, "Command17"},
        {"bonuses and months together", {1, 14}, "Command21"},
    };
    const int kTotalBoxes[] = {120, 121, 122, 124, 126, 154, 155, 156,
                               158, 160, 165, 166, 167, 169, 171};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(ledgerPath(1, 2), goldenBytes("ledger_1020.txt"));
        auto lines = readLines(ledgerPath(1, 2));
        for (int line : c.lines) lines[line - 1] = "2000000000";
        writeLines(ledgerPath(1, 2), lines);
        const std::string stored = readBytes(ledgerPath(1, 2));
        openLedger(1, 2);
        dialogs->messages.clear();
        std::vector<QString> shownTotals;
        for (int number : kTotalBoxes) shownTotals.push_back(box(number));
        clearEvents();

        ledger().press(c.totals);
        ledger().press("Command22");  // as the calculation screen presses it next
        EXPECT_EQ(dialogs->messages.size(), 1u);
        for (std::size_t i = 0; i < std::size(kTotalBoxes); ++i)
            EXPECT_EQ(box(kTotalBoxes[i]), shownTotals[i]) << "Text" << kTotalBoxes[i];
        EXPECT_EQ(readBytes(ledgerPath(1, 2)), stored);
        EXPECT_TRUE(events.empty());  // nothing fed to the year-end screens either

        ledger().press("Command22");  // a save of its own is refused too
        EXPECT_EQ(dialogs->messages.size(), 2u);
        EXPECT_EQ(readBytes(ledgerPath(1, 2)), stored);
    }
}

}  // namespace
}  // namespace nencho::test
