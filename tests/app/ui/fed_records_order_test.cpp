// Pairs of runs that end on the same final inputs, one entered straight and the others by a way
// that goes through a screen showing less than the records (a newcomer registered between two
// months, a sheet cleared or typed over and left uncomputed, a status set after December):
// every record of the person's year and the year-end figures end alike.
#include "run_pairs_fixture.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/form5_controls.h"

namespace nencho::test {
namespace {

class FedRecordsOrder : public RunPairsTest {
  protected:
    static constexpr int kPerson = 1;

    // 保険等 from the menu: an insurer, its premium, long-term casualty premiums and declared
    // social insurance, computed.
    void enterInsurance() {
        click(form1::kInsuranceButton);
        Screen& sheet = screens::touch(form4::kForm);
        sheet.setTextOf("Text9", "さくら生命保険");
        sheet.setTextOf("Text14", "120,000");
        sheet.setTextOf("Text74", "15,000");
        sheet.setTextOf("Text83", "60,000");
        test::click(form4::kForm, form4::kComputeButton);
    }

    // 扶養控除等 from the menu: two children, two dependants, computed.
    void enterDependants() {
        click(form1::kDependantsButton);
        Screen& sheet = screens::touch(form5::kForm);
        sheet.setTextOf("Text24", "山田　一郎");
        sheet.setTextOf("Text25", "長男");
        sheet.setTextOf("Text35", "山田　花子");
        sheet.setTextOf("Text36", "長女");
        sheet.setTextOf(form5::kDependantsCountBox, "2");
        test::click(form5::kForm, form5::kComputeButton);
    }

    // A month computed with two dependants, the three insurance boxes ticked and no nursing care.
    void enterInsuredMonth(int month, int pay) {
        enterMonth(month, QString::number(pay),
                   {"optFu2",
                    {{form8::kHealthCheck, true},
                     {form8::kPensionCheck, true},
                     {form8::kEmploymentCheck, true}}});
    }
    // Months first to last, 300,000 for January and 5,000 more each month.
    void enterMonths(int first, int last) {
        for (int month = first; month <= last; ++month)
            enterInsuredMonth(month, 295'000 + 5'000 * month);
    }
};

// A newcomer registered between June and July, with the ledger left open on the person, or with
// the ledger opened again from the menu: the person's insurance, dependants and months stay as
// entered.
TEST_F(FedRecordsOrder, ANewcomerRegisteredBetweenMonthsLeavesThePersonsYearAsEntered) {
    const auto before = [this] {
        addPerson(kPerson, "山田　太郎");
        takeUp(kPerson);
        enterInsurance();
        enterDependants();
        enterMonths(1, 6);
    };
    const auto outcomes = run(
        kPerson,
        [&] {  // registered first
            addPerson(kPerson, "山田　太郎");
            takeUp(kPerson);
            registerPerson(2, "鈴木　次郎");
            enterInsurance();
            enterDependants();
            enterMonths(1, 12);
            adjust();
        },
        [&] {  // registered with the ledger open
            before();
            registerPerson(2, "鈴木　次郎");
            enterMonths(7, 12);
            adjust();
        },
        [&] {  // registered, then the ledger opened from the menu
            before();
            registerPerson(2, "鈴木　次郎");
            click(form1::kLedgerButton);
            enterMonths(7, 12);
            adjust();
        });
    expectAlike(outcomes);
    const RunOutcome& year = outcomes[0];
    EXPECT_EQ(year.record(YearFileKind::Insurance).at(0), "\"さくら生命保険\"");
    // Dependant 1's name.
    EXPECT_EQ(year.record(YearFileKind::Dependants).at(32), "\"山田　一郎\"");
    EXPECT_EQ(year.record(YearFileKind::AdjustmentResult).at(24), "104900");  // the annual tax
    EXPECT_EQ(year.record(YearFileKind::AdjustmentResult).at(18), "-10420");  // a refund
    EXPECT_EQ(year.figure(form3::kAnnualTaxBox), "104,900");
    EXPECT_EQ(year.figure(form3::kBalanceBox), "10,420");
}

// クリア on either sheet, or an amount typed over on the insurance screen, left without 計算実行,
// then a month entered: the records keep what was computed on the sheets.
TEST_F(FedRecordsOrder, ASheetClearedOrTypedOverAndLeftUncomputedChangesNoRecord) {
    const auto january = [this] {
        addPerson(kPerson, "山田　太郎");
        takeUp(kPerson);
        enterInsurance();
        enterDependants();
        enterMonths(1, 1);
    };
    const auto februaryAndAdjust = [this] {
        enterMonths(2, 2);
        adjust();
    };
    const auto outcomes = run(
        kPerson,
        [&] {  // entered straight
            january();
            februaryAndAdjust();
        },
        [&] {  // 保険等 cleared
            january();
            click(form1::kInsuranceButton);
            test::click(form4::kForm, form4::kClearButton);
            februaryAndAdjust();
        },
        [&] {  // 扶養控除等 cleared
            january();
            click(form1::kDependantsButton);
            test::click(form5::kForm, form5::kClearButton);
            februaryAndAdjust();
        },
        [&] {  // 保険等 typed over
            january();
            click(form1::kInsuranceButton);
            screens::touch(form4::kForm).setTextOf("Text14", "90,000");
            februaryAndAdjust();
        });
    expectAlike(outcomes);
}

// A status set on the person screen after December counts at 年末調整実行 straight away: 270,000
// for 障害者, deductions of 1,410,000 from the dependants record.
TEST_F(FedRecordsOrder, AStatusSetAfterDecemberCountsAtOnceInTheYearEnd) {
    const char* disabled = form6::kOwnConditionOptions[1].control;  // 障害者
    const auto months = [this] {
        enterInsuredMonth(1, 1'300'000);
        enterInsuredMonth(12, 1'300'000);
    };
    const auto outcomes = run(
        kPerson,
        [&] {  // set before the months
            addPerson(kPerson, "甲");
            takeUp(kPerson);
            registerAgain(kPerson, "甲", disabled);
            months();
            adjust();
        },
        [&] {  // set after December, then the year-end at once
            addPerson(kPerson, "甲");
            takeUp(kPerson);
            months();
            registerAgain(kPerson, "甲", disabled);
            adjust();
        });
    expectAlike(outcomes);
    const RunOutcome& year = outcomes[0];
    EXPECT_EQ(year.record(YearFileKind::Dependants).at(1), "270000");    // R2
    EXPECT_EQ(year.record(YearFileKind::Dependants).at(16), "1410000");  // R17
    EXPECT_EQ(year.figure(form3::kAnnualTaxBox), "16,800");
}

// A status registered by mistake and taken off again on the person screen counts nothing, as if
// it had never been set, whenever the mistake and its correction came.
TEST_F(FedRecordsOrder, AStatusTakenOffAgainOnThePersonScreenStopsCounting) {
    const char* disabled = form6::kOwnConditionOptions[1].control;  // 障害者
    const auto months = [this] {
        enterInsuredMonth(1, 1'300'000);
        enterInsuredMonth(12, 1'300'000);
    };
    const auto outcomes = run(
        kPerson,
        [&] {  // never set
            addPerson(kPerson, "甲");
            takeUp(kPerson);
            registerAgain(kPerson, "甲", form6::kNoOwnConditionOption);
            months();
            adjust();
        },
        [&] {  // set before the months, taken off after December
            addPerson(kPerson, "甲");
            takeUp(kPerson);
            registerAgain(kPerson, "甲", disabled);
            months();
            registerAgain(kPerson, "甲", form6::kNoOwnConditionOption);
            adjust();
        },
        [&] {  // set and taken off after December
            addPerson(kPerson, "甲");
            takeUp(kPerson);
            months();
            registerAgain(kPerson, "甲", disabled);
            adjust();
            registerAgain(kPerson, "甲", form6::kNoOwnConditionOption);
            adjust();
        });
    expectAlike(outcomes);
    const RunOutcome& year = outcomes[0];
    EXPECT_EQ(year.record(YearFileKind::Dependants).at(1), "0");         // R2
    EXPECT_EQ(year.record(YearFileKind::Dependants).at(16), "1140000");  // R17
    EXPECT_EQ(year.figure(form3::kAnnualTaxBox), "38,400");
}

// After a start, a ledger save gives the same insurance and dependants records whether the two
// sheets were opened in the run or not, looked at or typed over and left uncomputed.
TEST_F(FedRecordsOrder, ASaveFeedsTheSameRecordsWhetherTheSheetsWereOpenedOrNot) {
    const auto entered = [this] {
        addPerson(kPerson, "山田　太郎");
        takeUp(kPerson);
        enterInsurance();
        enterDependants();
        enterMonths(1, 1);
        restartProgram();
        takeUp(kPerson);
    };
    const auto outcomes = run(
        kPerson,
        [&] {  // not opened
            entered();
            enterMonths(2, 2);
        },
        [&] {  // opened and looked at
            entered();
            click(form1::kInsuranceButton);
            click(form1::kDependantsButton);
            enterMonths(2, 2);
        },
        [&] {  // opened and typed over
            entered();
            click(form1::kInsuranceButton);
            screens::touch(form4::kForm).setTextOf("Text23", "ひまわり生命");
            click(form1::kDependantsButton);
            screens::touch(form5::kForm).setTextOf("Text46", "山田　三郎");
            screens::touch(form5::kForm).setTextOf(form5::kDependantsCountBox, "3");
            enterMonths(2, 2);
        });
    expectAlike(outcomes);
}

}  // namespace
}  // namespace nencho::test
