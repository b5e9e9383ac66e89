// One press of the clerk tells what went wrong once, titled by what the clerk was doing: a row
// entered by hand or computed, a month copied forward, a person chosen whose ledger is damaged.
#include <functional>
#include <utility>

#include "app/ui/form1_controls.h"
#include "ledger/ledger_file.h"
#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "support/failing_writes.h"
#include "withholding/ui/form8_controls.h"
#include "withholding/ui/form9_controls.h"

namespace nencho::test {
namespace {

class OneMessagePerPress : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree("H17");
        writeCompany(1, "一社");
        writePerson(1, 1, "甲");
        menuShown_ = false;
        menu();
    }

    static std::string ledgerPath() { return *ledgerFilePath("H17", {1, 1}); }

    // The person's ledger with January's pay, and January's and December's dependants as given
    // (a copy of January forward makes them December's).
    static void writeLedger(std::int32_t dependants) {
        LedgerRecord ledger;
        ledger.sheet.setCell(1, LedgerColumn::Pay, 250'000);
        ledger.sheet.setCell(1, LedgerColumn::Dependants, dependants);
        ledger.sheet.setCell(12, LedgerColumn::Dependants, dependants);
        ledgerFileWriter(ledger).save(ledgerPath());
    }

    // The main menu's way to a person, then its ledger.
    void takeUpAndOpenLedger() {
        typeCodes("1", "1");
        click(form1::kPersonLoadButton);
        if (!visible(form2::kForm)) click(form1::kLedgerButton);
    }

    static void typeInLedger(int box, const QString& text) {
        screens::touch(form2::kForm).setTextOf(form2::boxName(box), text);
    }

    // December's pay handed to the monthly screen and entered by hand.
    static void enterDecemberByHand() {
        typeInLedger(ledgerRowBoxes(12).pay, "250000");
        test::click(form2::kForm, form2::monthComputeButton(12));
        Screen& month = screens::touch(form8::kForm);
        month.setTextOf(form8::kManualInsuranceBox, "30000");
        month.setTextOf(form8::kManualTaxBox, "5000");
        month.setTextOf(form8::kManualDependantsBox, "9999");
        test::click(form8::kForm, form8::kManualEntryButton);
    }

    // The first bonus handed to the bonus screen, then its button.
    static void enterBonus(const char* button) {
        typeInLedger(ledgerRowBoxes(bonusRow(1)).bonusMonth, "6");
        typeInLedger(ledgerRowBoxes(bonusRow(1)).pay, "400000");
        test::click(form2::kForm, form2::bonusComputeButton(1));
        Screen& bonus = screens::touch(form9::kForm);
        bonus.setTextOf(form9::kManualInsuranceBox, "40000");
        bonus.setTextOf(form9::kManualTaxBox, "20000");
        bonus.setTextOf(form9::kManualDependantsBox, "1");
        test::click(form9::kForm, button);
    }
};

// Each press against two causes: December's dependants of 9999, which the dependants
// deduction cannot count while the row itself is saved, and a disk that refuses every write,
// which saves nothing. Either is told once, under the screen the clerk pressed on.
TEST_F(OneMessagePerPress, ARowEnteredComputedOrCopiedTellsItsFailureOnceUnderItsScreen) {
    struct Press {
        const char* what;
        std::function<void()> press;
        QString title;
        int payLine;  // the ledger line of the pay the press saves
        const char* pay;
    };
    const Press presses[] = {
        {"December entered by hand", enterDecemberByHand, "毎月の給与計算", 12, "250000"},
        {"a bonus entered by hand", [] { enterBonus(form9::kManualEntryButton); }, "賞与計算", 14,
         "400000"},
        {"a bonus computed", [] { enterBonus(form9::kCalculateButton); }, "賞与計算", 14, "400000"},
        {"January copied forward", [] { test::click(form2::kForm, form2::copyButton(1)); },
         "源泉徴収簿", 2, "250000"},
    };
    bool first = true;
    for (const bool refusingDisk : {false, true}) {
        for (const Press& p : presses) {
            SCOPED_TRACE(std::string(p.what) + (refusingDisk ? ", the disk refusing" : ", 9999"));
            if (!std::exchange(first, false)) {
                TearDown();
                SetUp();
            }
            writeLedger(refusingDisk ? 0 : 9999);
            takeUpAndOpenLedger();
            dialogs->messages.clear();
            const std::string before = readBytes(ledgerPath());
            {
                FailingWrites failing;
                if (refusingDisk) failing.arm();
                p.press();
            }
            ASSERT_EQ(dialogs->messages.size(), 1u);
            const ShownMessage& told = dialogs->messages[0];
            EXPECT_EQ(told.title, p.title);
            EXPECT_FALSE(told.title.contains("メモリー不足")) << told.title.toStdString();
            if (refusingDisk) {
                EXPECT_TRUE(told.prompt.contains("保存できませんでした"))
                    << told.prompt.toStdString();
                EXPECT_EQ(readBytes(ledgerPath()), before);
            } else {
                EXPECT_TRUE(told.prompt.contains("扶養控除等を計算できませんでした"))
                    << told.prompt.toStdString();
                EXPECT_EQ(readLines(ledgerPath()).at(p.payLine - 1), p.pay);
            }
        }
    }
}

// A person whose ledger is damaged, chosen on the menu (which loads the ledger more than once):
// one message, titled by the choice, saying what is wrong with the ledger.
TEST_F(OneMessagePerPress, ADamagedLedgerIsToldOnceForOneChoiceOfThePerson) {
    writeLedger(0);
    auto lines = readLines(ledgerPath());
    lines.resize(60);
    writeLines(ledgerPath(), lines);
    takeUpAndOpenLedger();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "個人呼び出し");

    // Pressed by itself, the load tells it under its own name.
    dialogs->messages.clear();
    test::click(form2::kForm, form2::kLoadButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "データ呼出");

    // With the print screen open, which reads the ledger too: still one message for the choice.
    click(form1::kPrintButton);
    dialogs->messages.clear();
    typeCodes("1", "1");
    click(form1::kPersonLoadButton);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "個人呼び出し");
}

}  // namespace
}  // namespace nencho::test
