// Pairs of runs that end on the same final inputs, one of them with a screen emptied, a row
// abandoned or cleared, another person's work or a start in between: every line of the person's
// ledger record and the year-end figures end alike.
#include <QCheckBox>
#include <QRadioButton>

#include "app/ui/form1_controls.h"
#include "app/ui/screen_catalog.h"
#include "common/paths.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "support/file_faults.h"
#include "withholding/ui/form8_controls.h"
#include "withholding/ui/form9_controls.h"
#include "yearend/ui/form3_controls.h"

namespace nencho::test {
namespace {

// What a run leaves of one person: the ledger record line by line, the stored adjustment, and
// the year-end sheet's figures after 年末調整実行.
struct RunOutcome {
    std::vector<std::string> ledger;
    std::string adjustment;
    std::vector<QString> yearEnd;
};

// The choices the clerk makes on a calculation screen once it is handed a row: a dependants
// option and check boxes ticked or not; nothing chosen takes what the screen offers.
struct Choices {
    const char* dependants = nullptr;
    std::vector<std::pair<const char*, bool>> checks;
};

class LedgerRecordPairs : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree("H17");
        writeCompany(1, "一社");
        writePerson(1, 1, "甲");
        writePerson(1, 2, "乙");
        menuShown_ = false;
        menu();
    }

    void takeUp(int person) {
        typeCodes("1", QString::number(person));
        click(form1::kPersonLoadButton);
    }

    // The program ended and started again on the same data folder.
    void restart() {
        ScreenRegistry::instance().unloadAll();
        startAgain();
        registerScreens();
        menuShown_ = false;
        menu();
    }

    void showLedger() {
        if (!screens::touch(form2::kForm).isVisible()) click(form1::kLedgerButton);
    }

    static void typeInLedger(int box, const QString& text) {
        screens::touch(form2::kForm).setTextOf(form2::boxName(box), text);
    }
    static QString ledgerBox(int box) { return screens::read(form2::kForm, form2::boxName(box)); }

    static void choose(const char* form, const Choices& choices) {
        Screen& screen = screens::touch(form);
        if (choices.dependants) screen.control<QRadioButton>(choices.dependants)->click();
        for (const auto& [box, ticked] : choices.checks) {
            auto* check = screen.control<QCheckBox>(box);
            if (check->isChecked() != ticked) check->click();
        }
    }

    // The pay typed into the month's row and handed on with 計算実行.
    void handMonth(int month, const QString& pay) {
        showLedger();
        typeInLedger(ledgerRowBoxes(month).pay, pay);
        test::click(form2::kForm, form2::monthComputeButton(month));
    }

    // A month computed on the monthly screen (介護保険なし).
    void enterMonth(int month, const QString& pay, const Choices& choices = {}) {
        handMonth(month, pay);
        choose(form8::kForm, choices);
        test::click(form8::kForm, form8::kWithoutNursingCareButton);
    }
    void enterMonths(int first, int last, const QString& pay, const Choices& choices = {}) {
        for (int month = first; month <= last; ++month)
            enterMonth(month, pay, month == first ? choices : Choices{});
    }

    void handBonus(int bonus, const QString& month, const QString& pay) {
        showLedger();
        typeInLedger(ledgerRowBoxes(bonusRow(bonus)).bonusMonth, month);
        typeInLedger(ledgerRowBoxes(bonusRow(bonus)).pay, pay);
        test::click(form2::kForm, form2::bonusComputeButton(bonus));
    }

    // A bonus computed on the bonus screen with the previous month's pay it offers.
    void enterBonus(int bonus, const QString& month, const QString& pay,
                    const Choices& choices = {}) {
        handBonus(bonus, month, pay);
        choose(form9::kForm, choices);
        test::click(form9::kForm, form9::kCalculateButton);
    }

    void adjust() {
        click(form1::kYearEndButton);
        test::click(form3::kForm, form3::kAdjustButton);
    }

    static RunOutcome outcome(int person) {
        const auto record = [person](YearFileKind kind) {
            const auto path = *yearFilePath("H17", *personKey(1, person), kind);
            return exists(path) ? readBytes(path) : std::string();
        };
        const auto ledger = *yearFilePath("H17", *personKey(1, person), YearFileKind::Ledger);
        RunOutcome result{exists(ledger) ? readLines(ledger) : std::vector<std::string>{},
                          record(YearFileKind::AdjustmentResult),
                          {}};
        for (const char* box : {form3::kGrandPayBox, form3::kGrandTaxBox, form3::kGrandInsuranceBox,
                                form3::kEmploymentIncomeBox, form3::kDeductionsInAllBox,
                                form3::kTaxableIncomeBox, form3::kAnnualTaxBox, form3::kBalanceBox})
            result.yearEnd.push_back(screens::read(form3::kForm, box));
        return result;
    }

    // Runs each order on a fresh data folder and fresh screens; what each left of the person.
    template <class... Orders>
    std::vector<RunOutcome> run(int person, Orders... orders) {
        std::vector<RunOutcome> outcomes;
        const auto one = [&](const std::function<void()>& order) {
            if (!outcomes.empty()) {
                TearDown();
                SetUp();
            }
            order();
            outcomes.push_back(outcome(person));
            EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].prompt.toStdString();
        };
        (one(orders), ...);
        return outcomes;
    }

    static void expectAlike(const std::vector<RunOutcome>& outcomes) {
        ASSERT_FALSE(outcomes.empty());
        ASSERT_EQ(outcomes[0].ledger.size(), 117u);
        for (std::size_t i = 1; i < outcomes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "run " << i + 1);
            ASSERT_EQ(outcomes[i].ledger.size(), outcomes[0].ledger.size());
            for (std::size_t line = 0; line < outcomes[0].ledger.size(); ++line)
                EXPECT_EQ(outcomes[i].ledger[line], outcomes[0].ledger[line])
                    << "ledger line " << line + 1;
            EXPECT_EQ(outcomes[i].adjustment, outcomes[0].adjustment);
            EXPECT_EQ(outcomes[i].yearEnd, outcomes[0].yearEnd);
        }
    }

    static int line(const RunOutcome& outcome, int number) {
        return std::stoi(outcome.ledger.at(static_cast<std::size_t>(number - 1)));
    }
};

const Choices kTwoWithEmployment{"optFu2", {{form8::kEmploymentCheck, true}}};
const Choices kBonusTwoBothInsured{"optFu2",
                                   {{form9::kHealthCheck, true}, {form9::kEmploymentCheck, true}}};

// データ表示クリア empties the grid and nothing else: a month and a bonus entered on the emptied
// grid store the other months and bonus 1 as they were.
TEST_F(LedgerRecordPairs, TheDisplayClearedThenAMonthAndABonusKeepEveryOtherRow) {
    const auto elevenMonthsAndABonus = [this] {
        takeUp(1);
        enterMonths(1, 11, "300000", kTwoWithEmployment);
        enterBonus(1, "6", "500000", kBonusTwoBothInsured);
    };
    const auto outcomes = run(
        1,
        [&] {
            elevenMonthsAndABonus();
            enterMonth(12, "300000");
            enterBonus(2, "12", "400000");
            adjust();
        },
        [&] {
            elevenMonthsAndABonus();
            test::click(form2::kForm, form2::kDisplayClearButton);
            enterMonth(12, "300000");
            test::click(form2::kForm, form2::kDisplayClearButton);
            enterBonus(2, "12", "400000");
            // The grid shows the record again after the save.
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(1).pay), "300,000");
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(bonusRow(1)).tax), "29,790");
            adjust();
        });
    expectAlike(outcomes);
    // Bonus 1 keeps its 3,500, 2 and 29,790; January its social insurance and tax.
    EXPECT_EQ(line(outcomes[1], 32), 3500);
    EXPECT_EQ(line(outcomes[1], 67), 2);
    EXPECT_EQ(line(outcomes[1], 83), 29790);
    EXPECT_GT(line(outcomes[1], 19), 0);
    EXPECT_GT(line(outcomes[1], 70), 0);
}

// Person 2, twelve months of 250,000: December's pay retyped 999999 and left with END on the
// monthly screen, a bonus of 100,000 left with END on the bonus screen, then another month
// computed. Neither abandoned row reaches the record, and each shows as stored at once.
TEST_F(LedgerRecordPairs, AMonthAndABonusLeftWithEndStoreNothing) {
    const auto outcomes = run(
        2,
        [&] {
            takeUp(2);
            enterMonths(1, 12, "250000");
            typeInLedger(ledgerRowBoxes(bonusRow(1)).bonusMonth, "12");
            enterMonth(6, "250000");
            adjust();
        },
        [&] {
            takeUp(2);
            enterMonths(1, 12, "250000");
            handMonth(12, "999999");
            test::click(form8::kForm, form8::kEndButton);
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "250,000");
            handBonus(1, "12", "100000");
            test::click(form9::kForm, form9::kEndButton);
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(bonusRow(1)).pay), "");
            enterMonth(6, "250000");
            adjust();
        },
        [&] {  // another month handed on before December was computed
            takeUp(2);
            enterMonths(1, 12, "250000");
            handBonus(1, "12", "100000");
            test::click(form9::kForm, form9::kEndButton);
            handMonth(12, "999999");
            handMonth(6, "250000");
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "250,000");
            test::click(form8::kForm, form8::kWithoutNursingCareButton);
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(line(outcomes[1], 12), 250000);
    EXPECT_EQ(line(outcomes[1], 18), 3000000);
    EXPECT_EQ(line(outcomes[1], 14), 0);
    EXPECT_EQ(line(outcomes[1], 17), 0);
}

// Pays typed ahead into several months, then computed one by one: each month stores the pay typed
// into it, and a typed pay not yet computed stays in its box through the saves before it, without
// reaching the record.
TEST_F(LedgerRecordPairs, PaysTypedAheadAreComputedAsTyped) {
    const QString pays[] = {"250000", "260000", "270000"};
    const auto outcomes = run(
        2,
        [&] {
            takeUp(2);
            for (int month = 1; month <= 3; ++month) enterMonth(month, pays[month - 1]);
            adjust();
        },
        [&] {
            takeUp(2);
            showLedger();
            for (int month = 1; month <= 3; ++month)
                typeInLedger(ledgerRowBoxes(month).pay, pays[month - 1]);
            for (int month = 1; month <= 3; ++month) {
                test::click(form2::kForm, form2::monthComputeButton(month));
                test::click(form8::kForm, form8::kWithoutNursingCareButton);
                if (month == 1) {
                    EXPECT_EQ(ledgerBox(ledgerRowBoxes(1).pay), "250,000");
                    EXPECT_EQ(ledgerBox(ledgerRowBoxes(2).pay), "260000");
                    EXPECT_EQ(ledgerBox(ledgerRowBoxes(3).pay), "270000");
                    EXPECT_EQ(ledgerBox(ledgerRowBoxes(kMonthTotalRow).pay), "250,000");
                }
            }
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(line(outcomes[1], 13), 780000);
}

// Person 2's February computed and cleared with its row's button, then 年末調整実行 at once: the
// year counts nothing of February, as when it was never entered.
TEST_F(LedgerRecordPairs, ARowClearedLeavesTheRecordAndTheYearEndAtOnce) {
    const auto outcomes = run(
        2,
        [&] {
            takeUp(2);
            enterMonth(1, "250000");
            enterMonths(3, 12, "250000");
            adjust();
        },
        [&] {
            takeUp(2);
            enterMonths(1, 12, "250000");
            test::click(form2::kForm, form2::rowClearButton(2));
            EXPECT_EQ(ledgerBox(120), "2,750,000");
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(line(outcomes[1], 2), 0);
    EXPECT_EQ(line(outcomes[1], 13), 2750000);
}

// The ledger left open while the display is cleared as a person's registration clears it, then
// months 7 to 12 entered on it: months 1 to 6 keep their social insurance, tax and dependants.
TEST_F(LedgerRecordPairs, MonthsEnteredAfterARegistrationsClearKeepTheEarlierMonths) {
    const auto months = [this](int first, int last) {
        for (int month = first; month <= last; ++month)
            enterMonth(month, QString::number(300000 + 5000 * (month - 1)),
                       month == 1 ? kTwoWithEmployment : Choices{});
    };
    const auto outcomes = run(
        1,
        [&] {
            takeUp(1);
            months(1, 12);
            adjust();
        },
        [&] {
            takeUp(1);
            months(1, 6);
            screens::press(form2::kForm, form2::kDisplayClearButton);
            months(7, 12);
            adjust();
        });
    expectAlike(outcomes);
    for (int month = 1; month <= 6; ++month) {
        EXPECT_GT(line(outcomes[1], 18 + month), 0) << month;
        EXPECT_GT(line(outcomes[1], 69 + month), 0) << month;
        EXPECT_EQ(line(outcomes[1], 54 + month), 2) << month;
    }
}

// The same keys on the monthly and bonus screens before and after a start: each screen starts
// from the person's month before as it kept the clerk's last choice within the run, and the
// bonus is offered the pay of the month before it (320,000 for December's bonus, not bonus 1's
// 300,000).
TEST_F(LedgerRecordPairs, TheSameKeysGiveTheSameRowsBeforeAndAfterAStart) {
    const auto firstHalf = [this] {
        takeUp(1);
        enterMonths(1, 6, "300000", kTwoWithEmployment);
        enterBonus(1, "6", "500000", kBonusTwoBothInsured);
    };
    const auto secondHalf = [this](bool startBeforeBonus) {
        enterMonths(7, 11, "320000");
        if (startBeforeBonus) {
            restart();
            takeUp(1);
        }
        handBonus(2, "12", "600000");
        EXPECT_EQ(screens::read(form9::kForm, form9::kPreviousPayBox), "320,000");
        test::click(form9::kForm, form9::kCalculateButton);
        enterMonth(12, "320000");
        adjust();
    };
    const auto outcomes = run(
        1,
        [&] {
            firstHalf();
            secondHalf(false);
        },
        [&] {
            firstHalf();
            restart();
            takeUp(1);
            secondHalf(false);
        },
        [&] {
            firstHalf();
            restart();
            takeUp(1);
            secondHalf(true);
        });
    expectAlike(outcomes);
    // July after the start, with employment insurance: 13,120 + 21,728 + 2,268, and 2 dependants.
    EXPECT_EQ(line(outcomes[2], 18 + 7), 37116);
    EXPECT_EQ(line(outcomes[2], 54 + 7), 2);
}

// Another person's months and bonus in between, with other choices: person 2's later months and
// bonus start from person 2's own month before, never from what the screens kept for person 1.
TEST_F(LedgerRecordPairs, AnotherPersonInBetweenLeavesNoChoicesBehind) {
    const Choices personTwo{"optFu1", {}};
    const Choices personOne{"optFu3",
                            {{form8::kPensionCheck, true}, {form8::kEmploymentCheck, true}}};
    const Choices personOneBonus{"Option1",
                                 {{form9::kHealthCheck, true}, {form9::kEmploymentCheck, true}}};
    const auto outcomes = run(
        2,
        [&] {
            takeUp(2);
            enterMonths(1, 6, "250000", personTwo);
            enterBonus(1, "6", "400000");
            adjust();
        },
        [&] {
            takeUp(2);
            enterMonths(1, 3, "250000", personTwo);
            takeUp(1);
            enterMonths(1, 5, "300000", personOne);
            enterBonus(1, "6", "500000", personOneBonus);
            takeUp(2);
            enterMonths(4, 6, "250000");
            enterBonus(1, "6", "400000");
            adjust();
        });
    expectAlike(outcomes);
    // The bonus of person 2: health insured as the months were, 1 dependant, May's 250,000.
    EXPECT_EQ(line(outcomes[1], 32), 1200);
    EXPECT_EQ(line(outcomes[1], 67), 1);
}

}  // namespace
}  // namespace nencho::test
