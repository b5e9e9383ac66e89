// Pairs of runs that end on the same final inputs, one of them with a screen emptied, a row
// abandoned or cleared, another person's work or a start in between: every line of the person's
// records and the year-end figures end alike.
#include "run_pairs_fixture.h"

namespace nencho::test {
namespace {

class LedgerRecordPairs : public RunPairsTest {
  protected:
    void SetUp() override {
        RunPairsTest::SetUp();
        writePerson(1, 1, "甲");
        writePerson(1, 2, "乙");
    }

    void enterMonths(int first, int last, const QString& pay, const Choices& choices = {}) {
        for (int month = first; month <= last; ++month)
            enterMonth(month, pay, month == first ? choices : Choices{});
    }

    static int line(const RunOutcome& outcome, int number) {
        return std::stoi(
            outcome.record(YearFileKind::Ledger).at(static_cast<std::size_t>(number - 1)));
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
// computed. Neither abandoned row reaches the record; each keeps the pay typed in its box, and
// handed on again goes with it.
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
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "999999");
            handMonth(12, "250000");  // the stored pay typed again and left
            test::click(form8::kForm, form8::kEndButton);
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "250000");
            handMonth(12, "777777");  // left with the close box, as with END
            screens::touch(form8::kForm).close();
            EXPECT_FALSE(screens::isShown(form8::kForm));
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "777777");
            handBonus(1, "12", "100000");
            test::click(form9::kForm, form9::kEndButton);
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(bonusRow(1)).pay), "100000");
            test::click(form2::kForm, form2::bonusComputeButton(1));  // handed on again
            EXPECT_EQ(screens::read(form9::kForm, form9::kBonusLabel), "100,000");
            screens::touch(form9::kForm).close();
            EXPECT_FALSE(screens::isShown(form9::kForm));
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(bonusRow(1)).pay), "100000");
            enterMonth(6, "250000");
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "777777");
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(bonusRow(1)).pay), "100000");
            adjust();
        },
        [&] {  // another month handed on before December was computed
            takeUp(2);
            enterMonths(1, 12, "250000");
            handBonus(1, "12", "100000");
            test::click(form9::kForm, form9::kEndButton);
            handMonth(12, "999999");
            handMonth(6, "250000");
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "999999");
            test::click(form8::kForm, form8::kWithoutNursingCareButton);
            EXPECT_EQ(ledgerBox(ledgerRowBoxes(12).pay), "999999");
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(line(outcomes[1], 12), 250000);
    EXPECT_EQ(line(outcomes[1], 18), 3000000);
    EXPECT_EQ(line(outcomes[1], 14), 0);
    EXPECT_EQ(line(outcomes[1], 17), 0);
    EXPECT_EQ(line(outcomes[2], 12), 250000);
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
    expectAlike(outcomes, /*clearedMonth=*/2);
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
// from the person's month before, which is the clerk's last choice when the months go in order,
// and the bonus is offered the pay of the month before it (320,000 for December's bonus, not
// bonus 1's 300,000).
TEST_F(LedgerRecordPairs, TheSameKeysGiveTheSameRowsBeforeAndAfterAStart) {
    const auto firstHalf = [this] {
        takeUp(1);
        enterMonths(1, 6, "300000", kTwoWithEmployment);
        enterBonus(1, "6", "500000", kBonusTwoBothInsured);
    };
    const auto secondHalf = [this](bool startBeforeBonus) {
        enterMonths(7, 11, "320000");
        if (startBeforeBonus) {
            restartProgram();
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
            restartProgram();
            takeUp(1);
            secondHalf(false);
        },
        [&] {
            firstHalf();
            restartProgram();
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
