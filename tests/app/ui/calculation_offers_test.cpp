// The same keys for one person give the same rows whether another person, a start or nothing
// came between: the monthly and bonus screens offer the person's nearest computed month, from the
// person's records, and the clerk takes every offer.
#include <span>

#include "run_pairs_fixture.h"

namespace nencho::test {
namespace {

using Checks = std::vector<std::pair<const char*, bool>>;

class CalculationOffers : public RunPairsTest {
  protected:
    void SetUp() override {
        RunPairsTest::SetUp();
        addPerson(1, "山田　太郎");
        addPerson(2, "鈴木　花子");
    }

    // What the screen handed a row offers: the dependants option chosen and each box.
    static void expectOffered(const char* form, const char* option, const Checks& checks) {
        Screen& screen = screens::touch(form);
        EXPECT_TRUE(screen.control<QRadioButton>(option)->isChecked()) << form << " " << option;
        for (const auto& [box, ticked] : checks)
            EXPECT_EQ(screen.control<QCheckBox>(box)->isChecked(), ticked) << form << " " << box;
    }
    static QString offeredPreviousPay() {
        return screens::read(form9::kForm, form9::kPreviousPayBox);
    }

    static int line(const RunOutcome& outcome, int number) {
        return std::stoi(
            outcome.record(YearFileKind::Ledger).at(static_cast<std::size_t>(number - 1)));
    }
    // Lines of the ledger record: the dependants of month 1 to 12 and bonus 1 to 3, and the
    // social insurance of row 1 to 18.
    static constexpr int monthDependants(int month) { return 54 + month; }
    static constexpr int bonusDependants(int bonus) { return 66 + bonus; }
    static constexpr int socialInsurance(int row) { return 18 + row; }

    // Person 2's months and bonus with no dependants and nothing ticked, between two steps of
    // person 1's.
    void anotherPersonsWork() {
        takeUp(2);
        const Choices none{"optFu0",
                           {{form8::kHealthCheck, false},
                            {form8::kPensionCheck, false},
                            {form8::kEmploymentCheck, false}}};
        enterMonth(1, "300000", none);
        enterMonth(12, "300000", none);
        enterBonus(1, "7", "200000",
                   {"optFu0", {{form9::kHealthCheck, false}, {form9::kEmploymentCheck, false}}});
        takeUp(1);
    }
    void aStart() {
        restartProgram();
        takeUp(1);
    }

    // Person 1's steps before and after, with nothing, person 2's work or a start between.
    std::vector<RunOutcome> runWithEachBetween(const std::function<void()>& before,
                                               const std::function<void()>& after) {
        return run(
            1,
            [&] {
                before();
                after();
            },
            [&] {
                before();
                anotherPersonsWork();
                after();
            },
            [&] {
                before();
                aStart();
                after();
            });
    }
};

// January and June with two dependants and the three boxes ticked, bonus 1 of July with both
// boxes ticked. December, after five empty months, is offered June's; bonus 2 of December June's
// count, insurances and pay; bonus 3, its month box empty, those of the last computed month,
// December.
TEST_F(CalculationOffers, AMonthAfterEmptyMonthsAndBonusesWithAndWithoutTheirMonth) {
    const Checks allTicked{
        {form8::kHealthCheck, true}, {form8::kPensionCheck, true}, {form8::kEmploymentCheck, true}};
    const auto januaryToJuly = [&] {
        takeUp(1);
        enterMonth(1, "400000", {"optFu2", allTicked});
        enterMonth(6, "400000", {"optFu2", allTicked});
        enterBonus(1, "7", "500000",
                   {"optFu2", {{form9::kHealthCheck, true}, {form9::kEmploymentCheck, true}}});
    };
    // June's insurances on a bonus: no health insurance, employment insurance.
    const Checks bonusOfJune{{form9::kHealthCheck, false}, {form9::kEmploymentCheck, true}};
    const auto decemberAndTwoBonuses = [&] {
        handMonth(12, "420000");
        expectOffered(form8::kForm, "optFu2", allTicked);
        test::click(form8::kForm, form8::kWithoutNursingCareButton);
        handBonus(2, "12", "600000");
        EXPECT_EQ(offeredPreviousPay(), "400,000");
        expectOffered(form9::kForm, "optFu2", bonusOfJune);
        test::click(form9::kForm, form9::kCalculateButton);
        handBonus(3, "", "300000");
        EXPECT_EQ(offeredPreviousPay(), "420,000");
        expectOffered(form9::kForm, "optFu2", bonusOfJune);
        test::click(form9::kForm, form9::kCalculateButton);
        adjust();
    };
    const auto outcomes = runWithEachBetween(januaryToJuly, decemberAndTwoBonuses);
    expectAlike(outcomes);
    const RunOutcome& year = outcomes[0];
    EXPECT_EQ(line(year, monthDependants(12)), 2);
    // Employment insurance alone, as in June: 4/1,000 of the wage group.
    EXPECT_EQ(line(year, socialInsurance(bonusRow(2))), 2400);
    EXPECT_EQ(line(year, socialInsurance(bonusRow(3))), 1200);
    for (int bonus : {2, 3}) EXPECT_EQ(line(year, bonusDependants(bonus)), 2) << bonus;
}

// March with two dependants and employment insurance, May with one and no health insurance.
// April, between them, is offered March's; January, with none before it, the nearest after it,
// March again, not the last computed month.
TEST_F(CalculationOffers, AMonthBetweenTwoComputedOnesAndOneBeforeThemAll) {
    const Checks march{{form8::kHealthCheck, false},
                       {form8::kPensionCheck, false},
                       {form8::kEmploymentCheck, true}};
    const auto marchAndMay = [&] {
        takeUp(1);
        enterMonth(3, "300000", {"optFu2", march});
        enterMonth(5, "300000",
                   {"optFu1",
                    {{form8::kHealthCheck, true},
                     {form8::kPensionCheck, false},
                     {form8::kEmploymentCheck, false}}});
    };
    const auto aprilAndJanuary = [&] {
        for (int month : {4, 1}) {
            handMonth(month, "300000");
            expectOffered(form8::kForm, "optFu2", march);
            test::click(form8::kForm, form8::kWithoutNursingCareButton);
        }
        adjust();
    };
    const auto outcomes = runWithEachBetween(marchAndMay, aprilAndJanuary);
    expectAlike(outcomes);
    const RunOutcome& year = outcomes[0];
    for (int month : {1, 4}) {
        EXPECT_EQ(line(year, monthDependants(month)), 2) << month;
        EXPECT_EQ(line(year, socialInsurance(month)), line(year, socialInsurance(3))) << month;
    }
}

// A person with no computed month is offered what a fresh start offers, never the count and the
// insurances of the person computed before.
TEST_F(CalculationOffers, APersonWithNoComputedMonthIsOfferedNothingOfThePersonBefore) {
    // What a calculation screen handed a row offers: the dependants option on, each box ticked.
    const auto offered = [](const char* form, std::span<const char* const> options,
                            std::initializer_list<const char*> checks) {
        Screen& screen = screens::touch(form);
        QStringList shown;
        for (const char* option : options)
            if (screen.control<QRadioButton>(option)->isChecked()) shown << option;
        for (const char* check : checks)
            shown << QString(check) + "=" +
                         (screen.control<QCheckBox>(check)->isChecked() ? "1" : "0");
        return shown;
    };
    const auto offersToPersonTwo = [&] {
        takeUp(2);
        handMonth(1, "300000");
        QStringList both =
            offered(form8::kForm, form8::kDependantsOptions,
                    {form8::kHealthCheck, form8::kPensionCheck, form8::kEmploymentCheck});
        handBonus(1, "7", "200000");
        both << offered(form9::kForm, form9::kDependantsOptions,
                        {form9::kHealthCheck, form9::kEmploymentCheck})
             << offeredPreviousPay();
        return both;
    };
    const QStringList fresh = offersToPersonTwo();
    TearDown();
    SetUp();
    takeUp(1);
    enterMonth(1, "250000",
               {"optFu3",
                {{form8::kHealthCheck, false},
                 {form8::kPensionCheck, false},
                 {form8::kEmploymentCheck, true}}});
    enterBonus(1, "6", "100000",
               {"optFu2", {{form9::kHealthCheck, false}, {form9::kEmploymentCheck, true}}});
    EXPECT_EQ(offersToPersonTwo(), fresh);
}

}  // namespace
}  // namespace nencho::test
