// One person's year entered in two orders, or with a mistake made and corrected, against the
// final values entered once: the records and the year-end figures end alike.
#include "printing/ui/form7.h"
#include "printing/ui/form7_controls.h"
#include "run_pairs_fixture.h"
#include "support/recording_pages.h"

namespace nencho::test {
namespace {

using EntryOrder = RunPairsTest;

// A person's own status set on the person screen counts in the year-end however the clerk goes
// on: straight to the ledger, through the menu's lists, or set after December.
TEST_F(EntryOrder, APersonsOwnStatusCountsWhereverTheClerkGoesNext) {
    const char* disabled = form6::kOwnConditionOptions[1].control;  // 障害者
    const auto months = [this] {
        enterMonth(1, "1300000", {"optFu2", {}});
        enterMonth(12, "1300000", {"optFu2", {}});
    };
    const auto outcomes = run(
        1,
        [&] {  // straight on to the ledger after 登録実行
            addPerson(1, "甲");
            takeUp(1);
            registerAgain(1, "甲", disabled);
            months();
            adjust();
        },
        [&] {  // the person chosen again through the menu after 登録実行
            addPerson(1, "甲");
            takeUp(1);
            registerAgain(1, "甲", disabled);
            takeUp(1);
            months();
            adjust();
        },
        [&] {  // the status set after December
            addPerson(1, "甲");
            takeUp(1);
            months();
            registerAgain(1, "甲", disabled);
            takeUp(1);
            adjust();
        });
    expectAlike(outcomes);
    const RunOutcome& year = outcomes[0];
    EXPECT_EQ(year.record(YearFileKind::Dependants).at(1), "270000");
    // The deductions: 1,410,000 and the social insurance.
    EXPECT_EQ(year.figure(form3::kDeductionsInAllBox), "1,574,556");
    EXPECT_EQ(year.figure(form3::kAnnualTaxBox), "5,200");
}

// The monthly screen's dependants option and the bonus screen's previous month's pay start from
// the person's own records at every hand-over (the first after a start too), never from the
// person before.
TEST_F(EntryOrder, ThePersonBeforeLeavesNoDependantsCountOrPreviousPayBehind) {
    const auto outcomes = run(
        2,
        [&] {  // person 2 alone, everything chosen and typed
            addPerson(2, "乙");
            takeUp(2);
            enterMonth(5, "250000", {"optFu1", {}});
            enterMonth(6, "250000", {"optFu1", {}});
            handBonus(1, "6", "400000");  // the previous month's pay typed
            screens::touch(form9::kForm).setTextOf(form9::kPreviousPayBox, "250,000");
            test::click(form9::kForm, form9::kCalculateButton);
            adjust();
        },
        [&] {  // person 1's month and bonus in between, person 2's taken as offered
            addPerson(1, "甲");
            addPerson(2, "乙");
            takeUp(2);
            enterMonth(5, "250000", {"optFu1", {}});
            takeUp(1);
            enterMonth(5, "400000", {"optFu3", {}});
            enterBonus(1, "6", "500000");
            EXPECT_EQ(screens::read(form9::kForm, form9::kPreviousPayBox), "400,000");
            takeUp(2);
            enterMonth(6, "250000");
            enterBonus(1, "6", "400000");
            EXPECT_EQ(screens::read(form9::kForm, form9::kPreviousPayBox), "250,000");
            adjust();
        },
        [&] {  // a start between May and June, June's month and bonus taken as offered
            addPerson(2, "乙");
            takeUp(2);
            enterMonth(5, "250000", {"optFu1", {}});
            restartProgram();
            takeUp(2);
            enterMonth(6, "250000");
            enterBonus(1, "6", "400000");
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(screens::read(form9::kForm, form9::kPreviousPayBox), "250,000");
    EXPECT_TRUE(screens::touch(form8::kForm).control<QRadioButton>("optFu1")->isChecked());
}

// A pay computed in the wrong month and its row cleared counts nothing once the right month is
// computed.
TEST_F(EntryOrder, AClearedRowCountsNothing) {
    const auto outcomes = run(
        1,
        [&] {
            addPerson(1, "甲");
            takeUp(1);
            enterMonth(1, "250000", {"optFu0", {}});
            adjust();
        },
        [&] {
            addPerson(1, "甲");
            takeUp(1);
            enterMonth(2, "250000", {"optFu0", {}});
            test::click(form2::kForm, form2::rowClearButton(2));
            enterMonth(1, "250000", {"optFu0", {}});
            adjust();
        });
    expectAlike(outcomes, /*clearedMonth=*/2);
    EXPECT_EQ(outcomes[0].figure(form3::kGrandPayBox), "250,000");
    EXPECT_EQ(screens::read(form2::kForm, form2::boxName(120)), "250,000");  // the month total
}

// The print screen shows the result of a year-end run made while it stood open, and a printout
// prints the records as they stand when it prints, whenever the screen last loaded them.
TEST_F(EntryOrder, ThePrintScreenFollowsTheYearEndRun) {
    struct Printed {
        QString annualTax;
        QString payInAll;
        std::vector<std::string> texts;
    };
    std::vector<Printed> printed;
    const auto months = [this] {
        addPerson(1, "甲");
        takeUp(1);
        enterMonth(1, "1300000", {"optFu2", {}});
        enterMonth(12, "1300000", {"optFu2", {}});
    };
    const auto printStatement = [&] {
        const auto label = [](const char* name) { return screens::read(form7::kForm, name); };
        Printed shown{label(form7::kAnnualTaxLabel), label(form7::kPayInAllLabel), {}};
        RecordedPrinting printing;
        test::click(form7::kForm, form7::kStatementDataPrintButton);
        std::vector<std::string> texts;
        for (const auto& document : printing.documents())
            for (const PrintOperation& text :
                 document.page->operationsOf(PrintOperation::Kind::Text))
                texts.push_back(text.text);
        shown.texts = texts;
        printed.push_back(shown);
    };
    run(
        1,
        [&] {  // the run first, then 印刷
            months();
            adjust();
            click(form1::kPrintButton);
            printStatement();
        },
        [&] {  // 印刷 left open over the run
            months();
            click(form1::kPrintButton);
            adjust();
            screens::show(form7::kForm);
            printStatement();
        },
        [&] {  // 印刷 loaded before the run, shown again without its load
            months();
            click(form1::kPrintButton);
            screens::hide(form7::kForm);
            adjust();
            screens::show(form7::kForm);
            printStatement();
        });
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].payInAll, "2,600,000");
    EXPECT_FALSE(printed[0].texts.empty());
    // The screen left open shows the run's result before anything is printed.
    EXPECT_EQ(printed[1].annualTax, printed[0].annualTax);
    EXPECT_EQ(printed[1].payInAll, printed[0].payInAll);
    for (std::size_t i = 1; i < printed.size(); ++i)
        EXPECT_EQ(printed[i].texts, printed[0].texts) << i;
}

// １３年 chosen by mistake with the screens open, and １７年 again: February and the year-end go
// into H17 as when no other year was chosen, and H13 gets nothing of the person.
TEST_F(EntryOrder, AnEarlierYearChosenAndLeftAgainLeavesTheWorkInTheYearShown) {
    const auto outcomes = run(
        1,
        [&] {
            addPerson(1, "甲");
            takeUp(1);
            enterMonth(1, "250000", {"optFu0", {}});
            enterMonth(2, "250000", {"optFu0", {}});
            adjust();
        },
        [&] {
            addPerson(1, "甲");
            takeUp(1);
            enterMonth(1, "250000", {"optFu0", {}});
            click(form1::kInsuranceButton);
            click(form1::kYearEndButton);
            click(form1::kYear13Option);
            click(form1::kYear17Option);
            enterMonth(2, "250000", {"optFu0", {}});
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(outcomes[0].figure(form3::kGrandPayBox), "500,000");
    EXPECT_EQ(menu().textOf(form1::kYearLabel), "平成 17 年分");
    for (YearFileKind kind : {YearFileKind::Ledger, YearFileKind::AdjustmentResult})
        EXPECT_FALSE(exists(*yearFilePath("H13", *personKey(1, 1), kind)));
}

}  // namespace
}  // namespace nencho::test
