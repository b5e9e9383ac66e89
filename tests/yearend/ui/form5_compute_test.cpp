// 計算実行: what the sheet shows and what the record stores.
#include <QApplication>
#include <QTest>
#include <tuple>

#include "dependants_sheet_fixture.h"
#include "ledger/ui/form2_controls.h"
#include "printing/ui/form7_controls.h"

namespace nencho::test {
namespace {

using namespace form5;

const GridRow& gridRow(ConditionRow row) {
    return kGridRows[static_cast<std::size_t>(row)];
}

class DependantsComputation : public DependantsSheetTest {
  protected:
    // The clerk's keys: into a box of a screen, the text typed over what it held.
    static void typeInto(const QString& form, const QString& box, const QString& text) {
        auto* field = screens::touch(form).control<QLineEdit>(box);
        tabInto(field);
        field->selectAll();
        QTest::keyClicks(field, text);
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

    // A month's pay typed into the ledger and Enter: the monthly screen comes forward.
    static Screen& handMonthOn(int payBox, const QString& pay) {
        typeInto("Form2", QString("Text%1").arg(payBox), pay + "\r");
        Screen& month = screens::touch("Form8");
        EXPECT_TRUE(month.isVisible());
        QApplication::setActiveWindow(&month);
        return month;
    }

    // The declaration: two dependants, one 特定扶養家族 and one 老人扶養, computed by the clerk.
    void declareTwoDependantsWithConditions() {
        typeInto(kForm, kDependantsCountBox, "2");
        typeInto(kForm, gridRow(ConditionRow::SpecificDependant).typedCount, "1");
        typeInto(kForm, gridRow(ConditionRow::ElderlyDependant).typedCount, "1");
        click(kComputeButton);
        ASSERT_EQ(text(kTotalBox), "1,490,000円");
        ASSERT_EQ(record().totalDeduction, 1'490'000);
    }

    void expectTheConditionsKept(const char* after) {
        EXPECT_EQ(text(gridRow(ConditionRow::SpecificDependant).typedCount), "1") << after;
        EXPECT_EQ(text(gridRow(ConditionRow::ElderlyDependant).typedCount), "1") << after;
        const DependantsRecord r = record();
        EXPECT_EQ(r.typedCounts.specificDependant, 1) << after;
        EXPECT_EQ(r.typedCounts.elderlyDependant, 1) << after;
        EXPECT_EQ(dialogs->beeps, 0) << after;
    }
};

TEST_F(DependantsComputation, BasicAndTotalDeductionsOfTheConditionsEntered) {
    struct Case {
        const char* what;
        std::function<void(DependantsComputation&)> enter;
        QString totalBox;
        std::int32_t basic;  // R16
        std::int32_t total;  // R17
    };
    const Case cases[] = {
        {"nothing entered", [](DependantsComputation&) {}, "380,000円", 380'000, 380'000},
        {"one specific dependant of two",
         [](DependantsComputation& t) {
             t.type(kDependantsCountBox, "2");
             t.type(gridRow(ConditionRow::SpecificDependant).typedCount, "1");
         },
         "1,390,000円", 1'140'000, 1'390'000},
        {"spouse marked elderly with its marker",
         [](DependantsComputation& t) {
             t.click(kSpouseRow.markerButton);
             t.type(kDependantsCountBox, "1");
         },
         "960,000円", 760'000, 960'000},
        {"a count of -1", [](DependantsComputation& t) { t.type(kDependantsCountBox, "-1"); }, "円",
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(kClearButton);
        c.enter(*this);
        click(kComputeButton);
        EXPECT_EQ(text(kTotalBox), c.totalBox);
        EXPECT_EQ(sheet().control<QLineEdit>(kTotalBox)->alignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignRight);
        const DependantsRecord r = record();
        EXPECT_EQ(r.basicAndDependantsDeduction, c.basic);
        EXPECT_EQ(r.totalDeduction, c.total);
    }
    EXPECT_EQ(dialogs->beeps, 0);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(DependantsComputation, TheSheetShowsRowTotalsAndTheGrandTotal) {
    type(kDependantsCountBox, "3");
    type(gridRow(ConditionRow::SpecificDependant).typedCount, "1");
    click(kSpouseRow.markerButton);  // the spouse counts in the 老人扶養 row
    type(gridRow(ConditionRow::ElderlyDependant).typedCount, "1");
    type(kCohabitingSpeciallyDisabledTotalBox, "1");  // a company code written there
    click(kComputeButton);

    EXPECT_EQ(text(gridRow(ConditionRow::ElderlyDependant).total), "2");
    EXPECT_EQ(text(gridRow(ConditionRow::SpecificDependant).total), "1");
    EXPECT_EQ(text(kCohabitingSpeciallyDisabledTotalBox), "");
    EXPECT_EQ(text(kGrandTotalBox), "3");
    const DependantsRecord r = record();
    EXPECT_EQ(r.elderlyDependantCount, 2);
    EXPECT_EQ(r.specificDependantCount, 1);
    EXPECT_EQ(r.cohabitingSpeciallyDisabledCount, 0);
    EXPECT_EQ(r.spouseElderly, 100'000);
    EXPECT_EQ(r.spouse.marker, "老人");
    EXPECT_EQ(r.totalDeduction, 100'000 + 200'000 + 250'000 + 1'520'000);
}

TEST_F(DependantsComputation, TheRecordKeepsTheTableAndTheTypedSpouseIncome) {
    type(kSpouseRow.name, "山田　花子");
    type(kSpouseRow.annualIncome, "850,000");
    type(kDependantTableRows[4].name, "山田　五郎");
    type(kDependantTableRows[4].annualIncome, "なし");
    click(kDependantTableRows[4].markerButton);  // 老人
    click(kComputeButton);

    const auto lines = readLines(recordPath());
    ASSERT_EQ(lines.size(), 92u);
    EXPECT_EQ(lines[26 - 1], "\"山田　花子\"");
    EXPECT_EQ(lines[27 - 1], "\"\"");  // the relation is what was typed: nothing here
    EXPECT_EQ(lines[65 - 1], "\"山田　五郎\"");
    EXPECT_EQ(lines[68 - 1], "\"老人\"");
    EXPECT_EQ(lines[71 - 1], "\"なし\"");
    EXPECT_EQ(lines[73 - 1], "850000");
    EXPECT_EQ(lines[74 - 1], "0");
    EXPECT_EQ(lines[92 - 1], "\"予備12\"");
}

// A typed count or the spouse's income is taken as typed or refused by its box, and nothing is
// stored.
TEST_F(DependantsComputation, ATypedNumberThatIsNoNumberAsTypedIsRefusedByItsBox) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {gridRow(ConditionRow::SpecificDependant).typedCount, "1.5", "特定扶養家族の人数"},
        {gridRow(ConditionRow::ElderlyDependant).typedCount, "2人", "老人扶養の人数"},
        {kDependantsCountBox, "1,2", "扶養家族の人数合計"},
        {kSpouseRow.annualIncome, "35万", "配偶者の年間所得"},
    };
    for (const auto& [box, typed, caption] : cases) {
        type(box, typed);
        dialogs->messages.clear();
        click(kComputeButton);
        ASSERT_EQ(dialogs->messages.size(), 1u) << typed;
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(caption))
            << dialogs->messages[0].prompt.toStdString();
        EXPECT_EQ(text(box), typed);
        EXPECT_FALSE(stored()) << typed;
        type(box, "");
    }
}

// The person marked 特別障害者 and two 障害者 typed with no dependants counted: 3 > 1.
TEST_F(DependantsComputation, TheCountCheckStoresWhatTheResetSheetShows) {
    type(kDependantsCountBox, "0");
    click(kPersonMarks[1].button);
    type(gridRow(ConditionRow::DisabledOrStudent).typedCount, "2");
    click(kSpouseConditionButton);  // 障害者: R6
    click(kComputeButton);

    EXPECT_EQ(dialogs->beeps, 1);
    // The clerk is told why, in words.
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "計算実行");
    EXPECT_EQ(dialogs->messages[0].prompt,
              "扶養家族の条件に数えた人（本人と配偶者を含む）が 4 人で、"
              "扶養家族の人数合計に本人を加えた 1 人より多いため、"
              "条件の人数、人数合計と配偶者の条件を取り消しました。\n"
              "扶養家族の人数合計を確かめて、もう一度入力してください。");
    EXPECT_EQ(text(kDependantsCountBox), "");
    for (const GridRow& row : kGridRows) {
        EXPECT_EQ(text(row.typedCount), "") << row.heading;
        EXPECT_EQ(text(row.total), "") << row.heading;
    }
    EXPECT_EQ(text(kTotalBox), kTotalCaption);
    EXPECT_EQ(text(kPersonMarks[1].button), kMark);  // the marks stay on the sheet
    EXPECT_FALSE(optionOn(kSpouseOptions[0]));

    DependantsRecord expected;
    expected.basicAndDependantsDeduction = 380'000;
    expected.totalDeduction = 380'000;
    EXPECT_EQ(record(), expected);

    // The next computation counts the marks that stayed: the check passes, once.
    click(kComputeButton);
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(record().speciallyDisabledCount, 1);
    EXPECT_EQ(record().totalDeduction, 780'000);
}

// The declaration entered first: January computed leaves the number declared counted. December
// computed with none leaves the conditions typed on the sheet and in its record, uncounted; they
// come back with データ呼出, and count again once December is entered with two dependants.
TEST_F(DependantsComputation, ASaveFromTheLedgerKeepsTheConditionsTypedOnTheSheet) {
    declareTwoDependantsWithConditions();
    openLedgerOf("1", "2");
    // December's option clicked on its round mark.
    const auto computeDecember = [this](const char* option) {
        handMonthOn(111, "250000");
        auto* dependants = screens::touch("Form8").control<QRadioButton>(option);
        QTest::mouseClick(dependants, Qt::LeftButton, {}, QPoint(8, dependants->height() / 2));
        ASSERT_TRUE(dependants->isChecked());
        test::click("Form8", "Command1");
    };

    handMonthOn(12, "250000");
    typeKeys("\b\b\r");  // 介護保険なし
    expectTheConditionsKept("January");
    EXPECT_EQ(record().totalDeduction, 1'490'000);  // the number declared, until December

    computeDecember("optFu0");
    expectTheConditionsKept("December of none");
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(record().totalDeduction, 380'000);  // left out while December allows none

    click(kLoadButton);
    expectTheConditionsKept("データ呼出");

    computeDecember("optFu2");
    EXPECT_EQ(screens::read("Form2", "Text111"), "250,000");
    EXPECT_EQ(screens::read("Form2", "Text112"), "28,314");
    EXPECT_EQ(screens::read("Form2", "Text114"), "2");
    EXPECT_EQ(record().totalDeduction, 1'490'000);
    EXPECT_EQ(text(kTotalBox), "1,490,000円");
    expectTheConditionsKept("December");
    EXPECT_TRUE(dialogs->messages.empty());
}

// December's dependants typed as "-3" in the manual entry: nothing the clerk typed on the sheet is
// reset, and no beep goes off without a word.
TEST_F(DependantsComputation, ANegativeDecemberCountTypedByHandResetsNoCondition) {
    declareTwoDependantsWithConditions();
    openLedgerOf("1", "2");

    handMonthOn(111, "250000");
    typeKeys("\r\r-3\r\r");  // 手動計算実行
    expectTheConditionsKept("December");
}

TEST_F(DependantsComputation, TheLedgerSaveGivesDecembersDependantsAndStoresTheRecord) {
    const std::string ledger = *yearFilePath("H17", 102, YearFileKind::Ledger);
    writeBytes(ledger, goldenBytes("ledger_1020.txt"));
    auto lines = readLines(ledger);
    lines[66 - 1] = "3";  // December's number of dependants
    writeLines(ledger, lines);
    openAsTheMenuDoes();
    openLedgerOf("1", "2");
    screens::press("Form2", form2::kSaveButton);

    // The sheet showing the person follows the record the save fed.
    EXPECT_EQ(text(kDependantsCountBox), "3");
    const DependantsRecord r = record();
    EXPECT_EQ(r.dependantsInAll, 3);
    EXPECT_EQ(r.totalDeduction, 1'520'000);
    EXPECT_TRUE(dialogs->messages.empty());
}

// Pressed by the ledger's save, a record that cannot be stored is told in the save's message.
TEST_F(DependantsComputation, AFailurePressedByTheLedgerSaveIsToldWithTheSave) {
    openLedgerOf("1", "2", "H99");  // no folder for the year
    screens::press("Form2", form2::kSaveButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "源泉徴収簿");
    // The dependants record is written inside the save's piece of work, which tells its failure.
    EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("源泉徴収簿を保存できませんでした。"))
        << dialogs->messages[0].prompt.toStdString();
}

TEST_F(DependantsComputation, ThePersonScreensOptionsSetThePersonsAmounts) {
    struct Case {
        const char* option;
        std::int32_t disabled;  // R2
        std::int32_t special;   // R3
        std::int32_t widow;     // R5
    };
    const Case cases[] = {
        {kDisabledWidowStudentOption, 270'000, 0, 0},
        {kSpeciallyDisabledOption, 0, 400'000, 0},
        {kSpecialWidowOption, 0, 0, 350'000},
        {kElderlyOption, 0, 0, 0},
    };
    for (const Case& c : cases) {
        screens::setOption(kForm, c.option, true);
        click(kComputeButton);
        const DependantsRecord r = record();
        EXPECT_EQ(r.personDisabledWidowOrStudent, c.disabled) << c.option;
        EXPECT_EQ(r.personSpeciallyDisabled, c.special) << c.option;
        EXPECT_EQ(r.personSpecialWidow, c.widow) << c.option;
    }
    // 該当なし switches the four off and changes no amount.
    screens::setOption(kForm, kSpecialWidowOption, true);
    for (const char* option : kPersonOptions) screens::setOption(kForm, option, false);
    click(kComputeButton);
    EXPECT_EQ(record().personSpecialWidow, 350'000);

    // After the clear the amounts are 0 and the options off, so choosing again sets them.
    click(kClearButton);
    EXPECT_FALSE(optionOn(kSpecialWidowOption));
    screens::setOption(kForm, kSpecialWidowOption, true);
    click(kComputeButton);
    EXPECT_EQ(record().personSpecialWidow, 350'000);
}

// A computation stores the person's record and drives no other screen: the print screen showing
// the person takes the record up itself.
TEST_F(DependantsComputation, AComputationDrivesNoOtherScreen) {
    clearEvents();
    click(kComputeButton);
    EXPECT_TRUE(exists(recordPath()));
    EXPECT_TRUE(events.empty());
}

// A text of the table no record can hold is named with its box, whoever pressed 計算実行, before
// the sheet or its record changes; one that shows nothing is named by its code point.
TEST_F(DependantsComputation, ATextNoRecordCanHoldIsRefusedByItsBox) {
    click(kComputeButton);
    const std::string before = readBytes(recordPath());
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {kSpouseRow.name, "山田\"花子\"", "配偶者の氏名", "\""},
        {kDependantTableRows[1].address, "東京都\u200B港区", "扶養家族2の住所",
         "見えない文字（U+200B）"},
        {kDependantTableRows[4].other, "メモ\u2060あり", "扶養家族5のその他",
         "見えない文字（U+2060）"},
    };
    for (const auto& [box, typed, caption, shown] : cases) {
        SCOPED_TRACE(caption);
        type(box, typed);
        type(kDependantsCountBox, "2");
        dialogs->messages.clear();
        click(kComputeButton);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, "計算実行");
        EXPECT_EQ(dialogs->messages[0].prompt,
                  QString("扶養控除等のデータを保存できませんでした。\n「%1」に保存できない文字が"
                          "含まれています。「%2」は保存できません。")
                      .arg(caption, shown));
        EXPECT_EQ(readBytes(recordPath()), before);
        EXPECT_EQ(text(kTotalBox), "380,000円");  // not the two dependants' total
        type(box, "");
        type(kDependantsCountBox, "");
    }
}

TEST_F(DependantsComputation, FailuresAreSaidAndLeaveTheStoredRecord) {
    click(kComputeButton);
    const std::string before = readBytes(recordPath());

    type(kDependantTableRows[0].name, "引用符\"入り");
    click(kComputeButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "計算実行");
    EXPECT_EQ(readBytes(recordPath()), before);

    type(kDependantTableRows[0].name, "");
    type(kDependantsCountBox, "2000000000");
    click(kComputeButton);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[1].title, "計算実行");
    EXPECT_EQ(readBytes(recordPath()), before);

    type(kDependantsCountBox, "");
    type(kPersonBox, "");
    click(kComputeButton);
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(readBytes(recordPath()), before);
}

}  // namespace
}  // namespace nencho::test
