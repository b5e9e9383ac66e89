/*
 * Drives the summary screen through its controls, as the main menu would, over records stored by
 * the summary fixture, and reads back captions, colours, visibility, figures and dialogs. Each run
 * writes the year and company boxes, then presses the year button and then the sum button. figures
 * gathers every amount the table shows in a fixed order, so two runs compare as lists. The tests
 * cover rows and half-years, a balance remade from the ledgers, empty figures with one titled
 * message on every failed run, the end button, and opening the table from the main menu.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "app/ui/main_menu_fixture.h"
#include "summary/summary_fixture.h"
#include "summary/ui/form13_controls.h"
#include "support/screen_test.h"

namespace nencho {
namespace {

using namespace form13;

// The grid's amount boxes of ledger rows 1 to 18, as the screen's design names them.
const std::pair<const char*, const char*> kRowBoxes[] = {
    {"Text12", "Text16"},   {"Text21", "Text25"},   {"Text30", "Text34"},   {"Text39", "Text43"},
    {"Text48", "Text52"},   {"Text57", "Text61"},   {"Text66", "Text70"},   {"Text75", "Text79"},
    {"Text84", "Text88"},   {"Text93", "Text97"},   {"Text102", "Text106"}, {"Text111", "Text115"},
    {"Text120", "Text124"}, {"Text129", "Text133"}, {"Text138", "Text142"}, {"Text147", "Text151"},
    {"Text154", "Text158"}, {"Text165", "Text169"}};
// The order is first-half pay, first-half tax, second-half pay, second-half tax, as the fixture
// test expects them.
const char* const kHalfYearBoxes[] = {"Text6", "Text5", "Text9", "Text8"};
// Nothing ever writes the day cells nor the bonus rows' month cells.
const char* const kNeverWritten[] = {"Text11",  "Text20",  "Text29",  "Text38",  "Text47",
                                     "Text56",  "Text65",  "Text74",  "Text83",  "Text92",
                                     "Text101", "Text110", "Text127", "Text128", "Text136",
                                     "Text137", "Text145", "Text146"};

// Expected cells are built with formatAmount, so 666105 is written 666,105 and a negative keeps
// its minus sign, as in -1,074.
QString yen(std::int64_t amount) {
    return QString::fromStdString(formatAmount(amount));
}

class SummaryScreenTest : public test::ScreenTest {
  protected:
    Screen& form() { return screens::touch(kForm); }
    QString cell(const char* box) { return screens::read(kForm, box); }

    // What the main menu does before it shows the table.
    void run(const QString& year, const QString& company) {
        screens::write(kForm, kYearBox, year);
        screens::write(kForm, kCompanyBox, company);
        screens::press(kForm, kYearButton);
        screens::press(kForm, kSumButton);
    }

    // Every figure the table shows, in a fixed order.
    QStringList figures() {
        // This holds 36 row cells, 4 half-year cells, the balance and the person count: 42
        // entries. An empty table is therefore 42 empty strings.
        QStringList shown;
        for (const auto& [pay, tax] : kRowBoxes) shown << cell(pay) << cell(tax);
        for (const char* box : kHalfYearBoxes) shown << cell(box);
        shown << cell("Text41") << cell("Label1");
        return shown;
    }

    bool allFiguresEmpty() {
        for (const QString& text : figures())
            if (!text.isEmpty()) return false;
        return true;
    }

    QColor background(const char* box) {
        // This reads the palette's Base role, the fill behind a text box's contents.
        return form().controlWidget(box)->palette().color(QPalette::Base);
    }
};

TEST_F(SummaryScreenTest, LayoutCaptionsColoursAndHiddenControls) {
    Screen& screen = form();
    EXPECT_EQ(screen.windowTitle(), "集計表");
    const std::pair<const char*, const char*> captions[] = {{"Text1", "月"},
                                                            {"Text2", "日"},
                                                            {"Text3", "給与支給額"},
                                                            {"Text7", "源泉所得税額"},
                                                            {"Text37", "1"},
                                                            {"Text31", "6"},
                                                            {"Text24", "10"},
                                                            {"Text22", "12"},
                                                            {"Text118", "合  計"},
                                                            {"Text119", "合  計"},
                                                            {"Text163", "総  計"},
                                                            {"Text18", "１月から６月までの計"},
                                                            {"Text14", "給与支給額"},
                                                            {"Text13", "源泉所得税額"},
                                                            {"Text19", "７月から１２月までの計"},
                                                            {"Text17", "給与支給額"},
                                                            {"Text15", "源泉所得税額"},
                                                            {"Text40", "年末調整の超過"},
                                                            {"Text42", "・不足の合計額"},
                                                            {"Command37", "END"},
                                                            {"Command5", "集計"},
                                                            {"Command29", "6"},
                                                            {"Command35", "12"}};
    for (const auto& [box, caption] : captions) EXPECT_EQ(screen.textOf(box), caption) << box;

    // Visibility is checked only after show, because Qt never reports a widget of a hidden window
    // as visible.
    screen.show();
    for (const char* hidden :
         {"Text10", "Text161", "Text162", "Command36", "Command5", "Command29", "Command35"})
        EXPECT_FALSE(screen.controlWidget(hidden)->isVisible()) << hidden;
    for (const char* shown : {"Text4", "Text41", "Command37", "Text12", "Text169"})
        EXPECT_TRUE(screen.controlWidget(shown)->isVisible()) << shown;

    // Colours are compared as exact RGB values, so any change of shade fails.
    const QColor grey(224, 224, 224), orange(255, 224, 192), cyan(192, 255, 255),
        green(192, 255, 192);
    const std::pair<const char*, QColor> colours[] = {
        {"Text3", grey},     {"Text12", grey},  {"Text61", grey},   {"Text6", grey},
        {"Text18", grey},    {"Text129", grey}, {"Text146", grey},  {"Text66", orange},
        {"Text115", orange}, {"Text9", orange}, {"Text19", orange}, {"Text120", cyan},
        {"Text158", cyan},   {"Text163", cyan}, {"Text4", cyan},    {"Text40", green},
        {"Text41", green}};
    for (const auto& [box, colour] : colours) EXPECT_EQ(background(box), colour) << box;
}

// Each stored decision is made again from the person's ledger before its balance is added: on
// so little pay no tax is due, and persons 1, 2 and 99 get back all that was withheld (row 18,
// 10p + 18), person 4 (no ledger) and person 6 (not adjusted) nothing.
constexpr std::int32_t kReplayedBalance = -(28 + 38 + 1'008);

// Rows and half-years match the stored ledgers exactly. The balance shown, though, is the replayed
// -1,074 rather than the fixture's stored -23,400, while the count still covers all five persons
// with a result: 1, 2, 4, 6 and 99.
TEST_F(SummaryScreenTest, FixtureCompanyShowsRowsHalfYearsAndTheNetBalanceOfItsPersons) {
    test::storeFixtureCompany();
    run("H17", "5");

    for (int row = 1; row <= kLedgerRows; ++row) {
        EXPECT_EQ(cell(kRowBoxes[row - 1].first), yen(test::fixturePay(row))) << row;
        EXPECT_EQ(cell(kRowBoxes[row - 1].second), yen(test::fixtureTax(row))) << row;
    }
    EXPECT_EQ(cell("Text6"), "666,105");
    EXPECT_EQ(cell("Text5"), "6,765");
    EXPECT_EQ(cell("Text9"), "666,285");
    EXPECT_EQ(cell("Text8"), "6,945");
    EXPECT_EQ(cell("Text41"), yen(kReplayedBalance));  // a net excess, with its minus sign
    EXPECT_EQ(cell("Text41"), "-1,074");
    EXPECT_EQ(cell("Label1"), "5 人分");
    for (const char* box : kNeverWritten) EXPECT_EQ(cell(box), "") << box;
    EXPECT_TRUE(dialogs->messages.empty());

    // A second run over the same records shows the same figures: nothing accumulates.
    const QStringList first = figures();
    run("H17", "5");
    EXPECT_EQ(figures(), first);
}

TEST_F(SummaryScreenTest, ABalanceOfZeroShowsAnEmptyTotalBesideThePersonsItCovers) {
    // Both results are 0, one not adjusted and one adjusted. The total cell stays empty rather
    // than showing 0, yet both persons are counted.
    test::storeBalance("H17", 5, 1, 0, AdjustmentStatus::NotAdjusted);
    test::storeBalance("H17", 5, 2, 0);
    run("H17", "5");
    EXPECT_EQ(cell("Text41"), "");
    EXPECT_EQ(cell("Label1"), "2 人分");
    run("H17", "8");  // a company without records
    EXPECT_EQ(cell("Label1"), "0 人分");
    EXPECT_TRUE(dialogs->messages.empty());
}

// A run that cannot be made says why under the action's title and leaves no figure of the
// run before it.
TEST_F(SummaryScreenTest, RunsThatCannotBeMadeSaySoAndShowNoFigures) {
    test::storeFixtureCompany();
    struct Case {
        QString year;
        QString company;
        QString message;
    };
    // An empty, non-numeric or out-of-range company code gives the same prompt; 40000 is above the
    // largest 16-bit value, 32767. An empty year gives a prompt of its own.
    const Case cases[] = {{"H17", "", "会社を選んでから「集計表」を押してください。"},
                          {"H17", "abc", "会社を選んでから「集計表」を押してください。"},
                          {"H17", "40000", "会社を選んでから「集計表」を押してください。"},
                          {"", "5", "作業年度が決まっていないため、集計できません。"}};
    for (const Case& c : cases) {
        // A good run first fills the figures, so an empty table afterwards proves the failed run
        // cleared them.
        run("H17", "5");
        ASSERT_FALSE(allFiguresEmpty());
        // The good run's messages are dropped, leaving exactly the one the failed run raises.
        dialogs->messages.clear();
        run(c.year, c.company);
        EXPECT_TRUE(allFiguresEmpty()) << c.company.toStdString();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].prompt, c.message);
        EXPECT_EQ(dialogs->messages[0].title, "集計");
    }
}

TEST_F(SummaryScreenTest, ASumBeyondThirtyTwoBitsIsReportedAndNoFigureIsShown) {
    test::storeFixtureCompany();
    run("H17", "5");
    LedgerSheet sheet;
    // Person 97's row 1 pay of 2,147,483,647 plus the fixture's 111,005 for row 1 passes 32 bits.
    // Row 1 pay is therefore the sum the message names.
    sheet.setCell(1, LedgerColumn::Pay, 2'147'483'647);
    test::storeLedger("H17", 5, 97, sheet);
    run("H17", "5");
    EXPECT_TRUE(allFiguresEmpty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "1月の給与支給額の合計が扱える金額の範囲を超えるため、集計できません。");
    EXPECT_EQ(dialogs->messages[0].title, "集計");
}

TEST_F(SummaryScreenTest, UnreadableRecordsAreNamedAfterTheOthersAreShown) {
    test::storeFixtureCompany();
    // Person 3's ledger shrinks to two lines, the second non-numeric. The other persons' row 1
    // still shows, less 3,001, and the balance is unchanged because person 3 has no result.
    test::writeLines(*ledgerFilePath("H17", {5, 3}), {"1", "x"});
    run("H17", "5");
    EXPECT_EQ(cell("Text12"), yen(test::fixturePay(1) - 3'001));
    EXPECT_EQ(cell("Text41"), yen(kReplayedBalance));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("個人コード 3 の源泉徴収簿"));
    EXPECT_EQ(dialogs->messages[0].title, "集計");
}

TEST_F(SummaryScreenTest, EndBeepsAndEndsTheProgram) {
    screens::show(kForm);
    // One click must give exactly one beep and one program end, as counted by the fixture.
    test::click(kForm, "Command37");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(programEnds, 1);
}

class SummaryFromMainMenuTest : public test::MainMenuTest {};

// The main menu fills the boxes; after the close box the table keeps them, so the next 集計表
// reads the current year and company.
TEST_F(SummaryFromMainMenuTest, TheMenuButtonRunsTheTableOfTheChosenCompanyAlsoAfterClosing) {
    // The company is named so the table's name box has something to show. Choosing the first list
    // entry selects it.
    writeCompany(5, "五社");
    test::storeFixtureCompany();
    choose("List1", 0);
    click("Command20");
    Screen& table = screens::touch(kForm);
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.textOf(kCompanyNameBox), "五社");
    EXPECT_EQ(table.textOf("Text12"), yen(test::fixturePay(1)));

    // After the close box the same table is shown again for the newly chosen year. H14 holds
    // person 5's ledger only and no results.
    table.close();
    screens::setOption("Form1", "Option2", true);  // 平成14年
    click("Command20");
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.textOf(kCompanyNameBox), "五社");
    EXPECT_EQ(table.textOf("Text12"), "5,001");  // person 5's ledger of H14
    EXPECT_EQ(table.textOf("Label1"), "0 人分");
    EXPECT_TRUE(dialogs->messages.empty());
}

}  // namespace
}  // namespace nencho
