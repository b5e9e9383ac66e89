// Pairs of runs that end on the same final inputs, one entered straight and the others by a way
// that goes through a screen showing less than the records (a newcomer registered between two
// months, a sheet cleared or typed over and left uncomputed, a status set after December):
// every record of the person's year and the year-end figures end alike.
#include <QCheckBox>
#include <QRadioButton>

#include "app/ui/form1_controls.h"
#include "app/ui/screen_catalog.h"
#include "common/paths.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "records/maintenance_fixture.h"
#include "records/ui/form6_controls.h"
#include "withholding/ui/form8_controls.h"
#include "yearend/ui/form3_controls.h"
#include "yearend/ui/form4_controls.h"
#include "yearend/ui/form5_controls.h"

namespace nencho::test {
namespace {

// What a year leaves: each record of the person's year (the ledger, insurance, dependants,
// adjustment, notes and spouse and housing records, then the twelve month pay records) as its
// lines, and the year-end sheet's figures.
struct YearOutcome {
    std::vector<std::vector<std::string>> records;
    QString deductions;
    QString annualTax;
    QString balance;

    bool operator==(const YearOutcome&) const = default;
};

class FedRecordsOrder : public MainMenuTest {
  protected:
    static constexpr int kPerson = 1;

    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree("H17");
        test::writeCompany(1, "一社");
        menuShown_ = false;  // fresh screens for each run
        menu();
    }

    // A person record as registration writes it, without an own status.
    static void addPerson(int person, const std::string& name) {
        writeLines(personFilePath(*personKey(1, person)), personLines(person, name));
    }

    // The main menu's way to a person: the codes, then 個人名.
    void takeUp(int person) {
        typeCodes("1", QString::number(person));
        click(form1::kPersonLoadButton);
    }

    // 個人登録 from the menu: a new person, or a rewrite with an own status option (or none).
    void registerNew(int person, const char* name) {
        click(form1::kPersonScreenButton);
        Screen& screen = screens::touch(form6::kForm);
        screen.setTextOf(form6::kPersonCodeBox, QString::number(person));
        screen.setTextOf(form6::kNameBox, name);
        test::click(form6::kForm, form6::kRegisterButton);
    }
    void registerAgain(int person, const char* name, const char* ownOption) {
        click(form1::kPersonScreenButton);
        Screen& screen = screens::touch(form6::kForm);
        screen.setTextOf(form6::kPersonCodeBox, QString::number(person));
        screen.setTextOf(form6::kNameBox, name);
        screen.control<QRadioButton>(ownOption)->setChecked(true);
        dialogs->answers.push_back(MessageAnswer::Ok);  // 書き換えますか
        test::click(form6::kForm, form6::kRegisterButton);
        // The rewrite's own messages: the code is taken, and the question.
        ASSERT_EQ(dialogs->messages.size(), 2u);
        dialogs->messages.clear();
    }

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

    // A month typed into the ledger on screen (opened from the menu when it is not shown) and
    // computed with two dependants, the three insurance boxes ticked and no nursing care.
    void enterMonth(int month, int pay) {
        if (!screens::touch(form2::kForm).isVisible()) click(form1::kLedgerButton);
        screens::touch(form2::kForm)
            .setTextOf(form2::boxName(ledgerRowBoxes(month).pay), QString::number(pay));
        test::click(form2::kForm, form2::monthComputeButton(month));
        Screen& monthly = screens::touch(form8::kForm);
        monthly.control<QRadioButton>("optFu2")->click();
        for (const char* check :
             {form8::kHealthCheck, form8::kPensionCheck, form8::kEmploymentCheck})
            monthly.control<QCheckBox>(check)->setChecked(true);
        test::click(form8::kForm, form8::kWithoutNursingCareButton);
    }
    // Months first to last, 300,000 for January and 5,000 more each month.
    void enterMonths(int first, int last) {
        for (int month = first; month <= last; ++month) enterMonth(month, 295'000 + 5'000 * month);
    }

    void adjust() {
        click(form1::kYearEndButton);
        test::click(form3::kForm, form3::kAdjustButton);
    }

    // The program ended and started again on the same data folder: every screen anew.
    void restartProgram() {
        ScreenRegistry::instance().unloadAll();
        registerScreens();
        menuShown_ = false;
        menu();
    }

    static std::vector<std::string> linesOf(const std::optional<std::string>& path) {
        return path && exists(*path) ? readLines(*path) : std::vector<std::string>{};
    }

    static YearOutcome outcome() {
        const std::int32_t key = *personKey(1, kPerson);
        YearOutcome result;
        for (int kind = 0; kind < kYearFileKindCount; ++kind)
            result.records.push_back(linesOf(yearFilePath("H17", key, YearFileKind(kind))));
        for (int month = 1; month <= 12; ++month)
            result.records.push_back(linesOf(monthlyPayRecordPath("H17", key, month)));
        const auto sheet = [](const char* box) { return screens::read(form3::kForm, box); };
        result.deductions = sheet(form3::kDeductionsInAllBox);
        result.annualTax = sheet(form3::kAnnualTaxBox);
        result.balance = sheet(form3::kBalanceBox);
        return result;
    }

    // Runs each way on a fresh data folder and fresh screens; each ends alike with the first.
    YearOutcome expectAlike(
        std::initializer_list<std::pair<const char*, std::function<void()>>> ways) {
        std::optional<YearOutcome> first;
        for (const auto& [what, way] : ways) {
            SCOPED_TRACE(what);
            if (first) {
                TearDown();
                SetUp();
            }
            way();
            EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].prompt.toStdString();
            const YearOutcome ended = outcome();
            if (!first) {
                first = ended;
                continue;
            }
            for (std::size_t i = 0; i < ended.records.size(); ++i)
                EXPECT_EQ(ended.records[i], first->records[i]) << "record " << i;
            EXPECT_EQ(ended.deductions, first->deductions);
            EXPECT_EQ(ended.annualTax, first->annualTax);
            EXPECT_EQ(ended.balance, first->balance);
        }
        return *first;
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
    const YearOutcome year = expectAlike({
        {"registered first",
         [&] {
             addPerson(kPerson, "山田　太郎");
             takeUp(kPerson);
             registerNew(2, "鈴木　次郎");
             enterInsurance();
             enterDependants();
             enterMonths(1, 12);
             adjust();
         }},
        {"registered with the ledger open",
         [&] {
             before();
             registerNew(2, "鈴木　次郎");
             enterMonths(7, 12);
             adjust();
         }},
        {"registered, then the ledger opened from the menu",
         [&] {
             before();
             registerNew(2, "鈴木　次郎");
             click(form1::kLedgerButton);
             enterMonths(7, 12);
             adjust();
         }},
    });
    EXPECT_EQ(year.records[1].at(0), "\"さくら生命保険\"");
    EXPECT_EQ(year.records[2].at(32), "\"山田　一郎\"");  // dependant 1's name
    EXPECT_EQ(year.records[3].at(24), "104900");          // the annual tax
    EXPECT_EQ(year.records[3].at(18), "-10420");          // a refund
    EXPECT_EQ(year.annualTax, "104,900");
    EXPECT_EQ(year.balance, "10,420");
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
    expectAlike({
        {"entered straight",
         [&] {
             january();
             februaryAndAdjust();
         }},
        {"保険等 cleared",
         [&] {
             january();
             click(form1::kInsuranceButton);
             test::click(form4::kForm, form4::kClearButton);
             februaryAndAdjust();
         }},
        {"扶養控除等 cleared",
         [&] {
             january();
             click(form1::kDependantsButton);
             test::click(form5::kForm, form5::kClearButton);
             februaryAndAdjust();
         }},
        {"保険等 typed over",
         [&] {
             january();
             click(form1::kInsuranceButton);
             screens::touch(form4::kForm).setTextOf("Text14", "90,000");
             februaryAndAdjust();
         }},
    });
}

// A status set on the person screen after December counts at 年末調整実行 straight away: 270,000
// for 障害者, deductions of 1,410,000 from the dependants record.
TEST_F(FedRecordsOrder, AStatusSetAfterDecemberCountsAtOnceInTheYearEnd) {
    const char* disabled = form6::kOwnConditionOptions[1].control;  // 障害者
    const auto months = [this] {
        enterMonth(1, 1'300'000);
        enterMonth(12, 1'300'000);
    };
    const YearOutcome year = expectAlike({
        {"set before the months",
         [&] {
             addPerson(kPerson, "甲");
             takeUp(kPerson);
             registerAgain(kPerson, "甲", disabled);
             months();
             adjust();
         }},
        {"set after December, then the year-end at once",
         [&] {
             addPerson(kPerson, "甲");
             takeUp(kPerson);
             months();
             registerAgain(kPerson, "甲", disabled);
             adjust();
         }},
    });
    EXPECT_EQ(year.records[2].at(1), "270000");    // R2
    EXPECT_EQ(year.records[2].at(16), "1410000");  // R17
    EXPECT_EQ(year.annualTax, "16,800");
}

// A status registered by mistake and taken off again on the person screen counts nothing, as if
// it had never been set, whenever the mistake and its correction came.
TEST_F(FedRecordsOrder, AStatusTakenOffAgainOnThePersonScreenStopsCounting) {
    const char* disabled = form6::kOwnConditionOptions[1].control;  // 障害者
    const auto months = [this] {
        enterMonth(1, 1'300'000);
        enterMonth(12, 1'300'000);
    };
    const YearOutcome year = expectAlike({
        {"never set",
         [&] {
             addPerson(kPerson, "甲");
             takeUp(kPerson);
             registerAgain(kPerson, "甲", form6::kNoOwnConditionOption);
             months();
             adjust();
         }},
        {"set before the months, taken off after December",
         [&] {
             addPerson(kPerson, "甲");
             takeUp(kPerson);
             registerAgain(kPerson, "甲", disabled);
             months();
             registerAgain(kPerson, "甲", form6::kNoOwnConditionOption);
             adjust();
         }},
        {"set and taken off after December",
         [&] {
             addPerson(kPerson, "甲");
             takeUp(kPerson);
             months();
             registerAgain(kPerson, "甲", disabled);
             adjust();
             registerAgain(kPerson, "甲", form6::kNoOwnConditionOption);
             adjust();
         }},
    });
    EXPECT_EQ(year.records[2].at(1), "0");         // R2
    EXPECT_EQ(year.records[2].at(16), "1140000");  // R17
    EXPECT_EQ(year.annualTax, "38,400");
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
    expectAlike({
        {"not opened",
         [&] {
             entered();
             enterMonths(2, 2);
         }},
        {"opened and looked at",
         [&] {
             entered();
             click(form1::kInsuranceButton);
             click(form1::kDependantsButton);
             enterMonths(2, 2);
         }},
        {"opened and typed over",
         [&] {
             entered();
             click(form1::kInsuranceButton);
             screens::touch(form4::kForm).setTextOf("Text23", "ひまわり生命");
             click(form1::kDependantsButton);
             screens::touch(form5::kForm).setTextOf("Text46", "山田　三郎");
             screens::touch(form5::kForm).setTextOf(form5::kDependantsCountBox, "3");
             enterMonths(2, 2);
         }},
    });
}

}  // namespace
}  // namespace nencho::test
