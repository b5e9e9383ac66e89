#pragma once
// Runs of one person's year through the main menu that end on the same final inputs: the clerk's
// steps, each run on a fresh data folder and fresh screens, and what a run left (every record of
// the person's year and the year-end sheet's figures) compared with what the first run left.
#include <QCheckBox>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/form1_controls.h"
#include "app/ui/screen_catalog.h"
#include "common/keys.h"
#include "common/paths.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "records/maintenance_fixture.h"
#include "records/ui/form6_controls.h"
#include "support/file_faults.h"
#include "withholding/ui/form8_controls.h"
#include "withholding/ui/form9_controls.h"
#include "yearend/ui/form3_controls.h"

namespace nencho::test {

// The choices the clerk makes on a calculation screen once it is handed a row: a dependants
// option and check boxes ticked or not; nothing chosen takes what the screen offers.
struct Choices {
    const char* dependants = nullptr;
    std::vector<std::pair<const char*, bool>> checks;
};

// What a run left of one person: each record of the person's year (the six year records in the
// order of their kinds, then the twelve month pay records) as its lines and as its bytes, empty
// where there is none, and the year-end sheet's figures after 年末調整実行 by their boxes.
struct RunOutcome {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> bytes;
    std::map<std::string, QString> sheet;

    const std::vector<std::string>& record(YearFileKind kind) const {
        return records.at(static_cast<std::size_t>(kind));
    }
    QString figure(const char* box) const { return sheet.at(box); }
};

class RunPairsTest : public MainMenuTest {
  protected:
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

    // The program ended and started again on the same data folder: every screen anew.
    void restartProgram() {
        ScreenRegistry::instance().unloadAll();
        startAgain();
        registerScreens();
        menuShown_ = false;
        menu();
    }

    // 個人登録 from the menu: the person's code and name, an own status option (none chosen
    // leaves the screen's), then 登録実行.
    void registerPerson(int person, const char* name, const char* ownOption = nullptr) {
        click(form1::kPersonScreenButton);
        Screen& screen = screens::touch(form6::kForm);
        screen.setTextOf(form6::kPersonCodeBox, QString::number(person));
        screen.setTextOf(form6::kNameBox, name);
        if (ownOption) screen.control<QRadioButton>(ownOption)->setChecked(true);
        test::click(form6::kForm, form6::kRegisterButton);
    }
    // The same for a person registered before, the rewrite confirmed.
    void registerAgain(int person, const char* name, const char* ownOption) {
        dialogs->answers.push_back(MessageAnswer::Ok);  // 書き換えますか
        registerPerson(person, name, ownOption);
        // The rewrite's own messages: the code is taken, and the question.
        ASSERT_EQ(dialogs->messages.size(), 2u);
        dialogs->messages.clear();
    }

    // The ledger as the clerk has it on the screen, opened from the menu when it is not.
    void showLedger() {
        if (!screens::touch(form2::kForm).isVisible()) click(form1::kLedgerButton);
    }
    static void typeInLedger(int box, const QString& text) {
        screens::touch(form2::kForm).setTextOf(form2::boxName(box), text);
    }
    static QString ledgerBox(int box) { return screens::read(form2::kForm, form2::boxName(box)); }

    static void chooseOn(const char* form, const Choices& choices) {
        Screen& screen = screens::touch(form);
        // The clerk's choice (a click on the caption beside the mark).
        if (choices.dependants) screen.control<QRadioButton>(choices.dependants)->click();
        for (const auto& [box, ticked] : choices.checks) {
            auto* check = screen.control<QCheckBox>(box);
            if (check->isChecked() != ticked) check->click();
        }
    }

    // The pay typed into the month's row of the person taken up and handed on with 計算実行.
    void handMonth(int month, const QString& pay) {
        showLedger();
        typeInLedger(ledgerRowBoxes(month).pay, pay);
        test::click(form2::kForm, form2::monthComputeButton(month));
    }
    // A month computed on the monthly screen (介護保険なし).
    void enterMonth(int month, const QString& pay, const Choices& choices = {}) {
        handMonth(month, pay);
        chooseOn(form8::kForm, choices);
        test::click(form8::kForm, form8::kWithoutNursingCareButton);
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
        chooseOn(form9::kForm, choices);
        test::click(form9::kForm, form9::kCalculateButton);
    }

    void adjust() {
        click(form1::kYearEndButton);
        test::click(form3::kForm, form3::kAdjustButton);
    }

    static RunOutcome outcome(int person) {
        const std::int32_t key = *personKey(1, person);
        std::vector<std::optional<std::string>> paths;
        for (int kind = 0; kind < kYearFileKindCount; ++kind)
            paths.push_back(yearFilePath("H17", key, YearFileKind(kind)));
        for (int month = 1; month <= 12; ++month)
            paths.push_back(monthlyPayRecordPath("H17", key, month));
        RunOutcome result;
        for (const auto& path : paths) {
            const bool stored = path && exists(*path);
            result.records.push_back(stored ? readLines(*path) : std::vector<std::string>{});
            result.bytes.push_back(stored ? readBytes(*path) : std::string());
        }
        for (const char* box : {form3::kGrandPayBox, form3::kGrandTaxBox, form3::kGrandInsuranceBox,
                                form3::kEmploymentIncomeBox, form3::kDeductionsInAllBox,
                                form3::kTaxableIncomeBox, form3::kAnnualTaxBox, form3::kBalanceBox})
            result.sheet[box] = screens::read(form3::kForm, box);
        return result;
    }

    // Runs each order on a fresh data folder and fresh screens; what each left of the person.
    template <class... Orders>
    std::vector<RunOutcome> run(int person, Orders... orders) {
        std::vector<RunOutcome> outcomes;
        const auto one = [&](const std::function<void()>& order) {
            SCOPED_TRACE(testing::Message() << "run " << outcomes.size() + 1);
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

    // Where a month's pay record stands among a run's records.
    static std::size_t payRecord(int month) {
        return static_cast<std::size_t>(kYearFileKindCount + month - 1);
    }

    // Every line of every record and every figure of the sheet as the first run left them. A
    // month whose row a run cleared keeps its pay record, which no longer agrees with the ledger
    // and so tells nothing: that record is left out when the month is given.
    static void expectAlike(const std::vector<RunOutcome>& outcomes, int clearedMonth = 0) {
        ASSERT_FALSE(outcomes.empty());
        ASSERT_EQ(outcomes[0].record(YearFileKind::Ledger).size(), 117u);
        const RunOutcome& first = outcomes[0];
        for (std::size_t i = 1; i < outcomes.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "run " << i + 1);
            for (std::size_t record = 0; record < first.records.size(); ++record) {
                if (clearedMonth && record == payRecord(clearedMonth)) continue;
                SCOPED_TRACE(testing::Message() << "record " << record);
                const auto& want = first.records[record];
                const auto& got = outcomes[i].records[record];
                EXPECT_EQ(got.size(), want.size());
                for (std::size_t line = 0; line < std::min(got.size(), want.size()); ++line)
                    EXPECT_EQ(got[line], want[line]) << "line " << line + 1;
                EXPECT_EQ(outcomes[i].bytes[record], first.bytes[record]);
            }
            EXPECT_EQ(outcomes[i].sheet, first.sheet);
        }
    }
};

}  // namespace nencho::test
