// One person's year entered in two orders, or with a mistake made and corrected, against the
// final values entered once: the records and the year-end figures end alike.
#include <QRadioButton>

#include "app/ui/form1_controls.h"
#include "app/ui/screen_catalog.h"
#include "common/paths.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "printing/ui/form7.h"
#include "printing/ui/form7_controls.h"
#include "records/maintenance_fixture.h"
#include "records/ui/form6_controls.h"
#include "support/recording_pages.h"
#include "withholding/ui/form8_controls.h"
#include "withholding/ui/form9_controls.h"
#include "yearend/ui/form3_controls.h"

namespace nencho::test {
namespace {

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// What a year leaves: the person's records of the year and the year-end sheet's figures.
struct YearOutcome {
    std::string ledger;
    std::string dependants;
    std::string adjustment;
    QString deductions;
    QString annualTax;
    QString pay;
};

class EntryOrder : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree("H17");
        test::writeCompany(1, "一社");
        menuShown_ = false;  // fresh screens for each order
        menu();
    }

    // A person record as registration writes it, without an own status.
    static void addPerson(int person, const std::string& name) {
        writeLines(personFilePath(*personKey(1, person)), personLines(person, name));
    }

    // The ledger as the clerk has it on the screen, opened from the menu when it is not.
    void showLedger() {
        if (!screens::touch(form2::kForm).isVisible()) click(form1::kLedgerButton);
    }

    // The program ended and started again on the same data folder: every screen anew.
    void restartProgram() {
        ScreenRegistry::instance().unloadAll();
        registerScreens();
        menuShown_ = false;
        menu();
    }

    // The main menu's way to a person: the codes, then 個人名.
    void takeUp(int person) {
        typeCodes("1", QString::number(person));
        click(form1::kPersonLoadButton);
    }

    // 個人登録 of the person with an own status option (or none), as a new person or a rewrite.
    void registerPerson(int person, const char* name, const char* ownOption) {
        click(form1::kPersonScreenButton);
        Screen& screen = screens::touch(form6::kForm);
        screen.setTextOf("Text5", QString::number(person));
        screen.setTextOf("Text7", name);
        screen.control<QRadioButton>(ownOption ? ownOption : form6::kNoOwnConditionOption)
            ->setChecked(true);
        dialogs->answers.push_back(MessageAnswer::Ok);  // 書き換えますか
        test::click(form6::kForm, form6::kRegisterButton);
        // The rewrite's own messages: the code is taken, and the question.
        ASSERT_EQ(dialogs->messages.size(), 2u);
        dialogs->messages.clear();
    }

    static void typeInLedger(int box, const QString& text) {
        screens::touch(form2::kForm).setTextOf(form2::boxName(box), text);
    }

    // A month typed into the ledger of the person taken up and computed on the monthly screen,
    // with the dependants option the clerk chooses, or the one it offers.
    void enterMonth(int month, const QString& pay, const char* dependantsOption = nullptr) {
        showLedger();
        typeInLedger(ledgerRowBoxes(month).pay, pay);
        test::click(form2::kForm, form2::monthComputeButton(month));
        // The clerk's choice (a click on the caption beside the mark).
        if (dependantsOption)
            screens::touch(form8::kForm).control<QRadioButton>(dependantsOption)->click();
        test::click(form8::kForm, form8::kWithoutNursingCareButton);
    }

    // A bonus of the month given, with the previous month's pay typed or as offered.
    void enterBonus(int bonus, const QString& month, const QString& pay,
                    std::optional<QString> previousPay = {}) {
        showLedger();
        typeInLedger(ledgerRowBoxes(bonusRow(bonus)).bonusMonth, month);
        typeInLedger(ledgerRowBoxes(bonusRow(bonus)).pay, pay);
        test::click(form2::kForm, form2::bonusComputeButton(bonus));
        if (previousPay)
            screens::touch(form9::kForm).setTextOf(form9::kPreviousPayBox, *previousPay);
        test::click(form9::kForm, form9::kCalculateButton);
    }

    void adjust() {
        click(form1::kYearEndButton);
        test::click(form3::kForm, form3::kAdjustButton);
    }

    static std::string yearRecord(int person, YearFileKind kind) {
        const auto path = *yearFilePath("H17", *personKey(1, person), kind);
        return exists(path) ? readBytes(path) : std::string();
    }

    static YearOutcome outcome(int person) {
        const auto sheet = [](const char* box) { return screens::read(form3::kForm, box); };
        return {yearRecord(person, YearFileKind::Ledger),
                yearRecord(person, YearFileKind::Dependants),
                yearRecord(person, YearFileKind::AdjustmentResult),
                sheet(form3::kDeductionsInAllBox),
                sheet(form3::kAnnualTaxBox),
                sheet(form3::kGrandPayBox)};
    }

    // Runs each order on a fresh data folder and fresh screens, and gives what each left.
    template <class... Orders>
    std::vector<YearOutcome> run(int person, Orders... orders) {
        std::vector<YearOutcome> outcomes;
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

    static void expectAlike(const std::vector<YearOutcome>& outcomes) {
        for (std::size_t i = 1; i < outcomes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(outcomes[i].ledger, outcomes[0].ledger);
            EXPECT_EQ(outcomes[i].dependants, outcomes[0].dependants);
            EXPECT_EQ(outcomes[i].adjustment, outcomes[0].adjustment);
            EXPECT_EQ(outcomes[i].deductions, outcomes[0].deductions);
            EXPECT_EQ(outcomes[i].annualTax, outcomes[0].annualTax);
            EXPECT_EQ(outcomes[i].pay, outcomes[0].pay);
        }
    }
};

// A person's own status set on the person screen counts in the year-end however the clerk goes
// on: straight to the ledger, through the menu's lists, or set after December.
TEST_F(EntryOrder, APersonsOwnStatusCountsWhereverTheClerkGoesNext) {
    const char* disabled = form6::kOwnConditionOptions[1].control;  // 障害者
    const auto months = [this] {
        enterMonth(1, "1300000", "optFu2");
        enterMonth(12, "1300000", "optFu2");
    };
    const auto outcomes = run(
        1,
        [&] {  // straight on to the ledger after 登録実行
            addPerson(1, "甲");
            takeUp(1);
            registerPerson(1, "甲", disabled);
            months();
            adjust();
        },
        [&] {  // the person chosen again through the menu after 登録実行
            addPerson(1, "甲");
            takeUp(1);
            registerPerson(1, "甲", disabled);
            takeUp(1);
            months();
            adjust();
        },
        [&] {  // the status set after December
            addPerson(1, "甲");
            takeUp(1);
            months();
            registerPerson(1, "甲", disabled);
            takeUp(1);
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(linesOf(outcomes[0].dependants).at(1), "270000");
    EXPECT_EQ(outcomes[0].deductions, "1,574,556");  // 1,410,000 and the social insurance
    EXPECT_EQ(outcomes[0].annualTax, "5,200");
}

// The monthly screen's dependants option and the bonus screen's previous month's pay start from
// the person's own ledger when the person changes (the first person after a start too), never
// from the person before; for one person they stay as last chosen.
TEST_F(EntryOrder, ThePersonBeforeLeavesNoDependantsCountOrPreviousPayBehind) {
    const auto outcomes = run(
        2,
        [&] {  // person 2 alone, everything chosen and typed
            addPerson(2, "乙");
            takeUp(2);
            enterMonth(5, "250000", "optFu1");
            enterMonth(6, "250000", "optFu1");
            enterBonus(1, "6", "400000", "250,000");
            adjust();
        },
        [&] {  // person 1's month and bonus in between, person 2's taken as offered
            addPerson(1, "甲");
            addPerson(2, "乙");
            takeUp(2);
            enterMonth(5, "250000", "optFu1");
            takeUp(1);
            enterMonth(5, "400000", "optFu3");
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
            enterMonth(5, "250000", "optFu1");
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
            enterMonth(1, "250000", "optFu0");
            adjust();
        },
        [&] {
            addPerson(1, "甲");
            takeUp(1);
            enterMonth(2, "250000", "optFu0");
            test::click(form2::kForm, form2::rowClearButton(2));
            enterMonth(1, "250000", "optFu0");
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(outcomes[0].pay, "250,000");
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
        enterMonth(1, "1300000", "optFu2");
        enterMonth(12, "1300000", "optFu2");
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
            enterMonth(1, "250000", "optFu0");
            enterMonth(2, "250000", "optFu0");
            adjust();
        },
        [&] {
            addPerson(1, "甲");
            takeUp(1);
            enterMonth(1, "250000", "optFu0");
            click(form1::kInsuranceButton);
            click(form1::kYearEndButton);
            click(form1::kYear13Option);
            click(form1::kYear17Option);
            enterMonth(2, "250000", "optFu0");
            adjust();
        });
    expectAlike(outcomes);
    EXPECT_EQ(outcomes[0].pay, "500,000");
    EXPECT_EQ(menu().textOf(form1::kYearLabel), "平成 17 年分");
    for (YearFileKind kind : {YearFileKind::Ledger, YearFileKind::AdjustmentResult})
        EXPECT_FALSE(exists(*yearFilePath("H13", *personKey(1, 1), kind)));
}

}  // namespace
}  // namespace nencho::test
