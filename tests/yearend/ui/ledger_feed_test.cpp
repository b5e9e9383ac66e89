// What every ledger save does beside the ledger: the insurance and dependants records of the
// ledger's person, and only that person, computed again from what they hold, and the screens
// showing them following them as the clerk left them.
#include "insurance_screen_test.h"
#include "platform/file_steps.h"
#include "records/person_fixture.h"
#include "support/file_faults.h"
#include "yearend/dependants_file.h"
#include "yearend/insurance_file.h"

namespace nencho::test {
namespace {

class LedgerFeed : public YearEndScreenTest {
  protected:
    Screen& insurance() { return screens::touch("Form4"); }
    void saveLedgerOf(const QString& person, const QString& year = "H17") {
        openLedgerOf("1", person, year);
        screens::press("Form2", "Command22");
    }
    // The dependants sheet of a person of company 1, opened as the main menu opens it.
    static void openDependants(Screen& sheet, int person) {
        sheet.setTextOf("Text73", "H17");
        sheet.setTextOf("Text161", "1");
        sheet.setTextOf("Text162", QString::number(person));
        for (const char* button : {"Command36", "Command10", "Command9", "Command22"})
            sheet.press(button);
    }
    static InsuranceRecord recordOf(const std::string& insurer, std::int32_t premium) {
        InsuranceRecord record;
        record.lifePolicies[0].insurer = insurer;
        record.lifePremiums[0] = premium;
        record.lifeTotal = premium;
        record.lifeDeduction = premium;
        record.lifeInsuranceDeduction = premium;
        return record;
    }
};

// The record of the ledger's person is computed again from what it holds; the insurance screen,
// showing another person with entries typed and not computed, is left as the clerk left it.
TEST_F(LedgerFeed, TheSaveRecomputesTheInsuranceRecordOfTheLedgersPersonOnly) {
    InsuranceFile::save("H17", 102, recordOf("乙の生命", 20'000));
    InsuranceFile::save("H17", 103, recordOf("丙の生命", 10'000));
    const std::string other = readBytes(yearFile(1, 3, YearFileKind::Insurance));
    takeUp("Form4", "Command3", "Command2", 1, 3);
    insurance().setTextOf("Text14", "90,000");  // typed on person 3, not computed

    writeBytes(yearFile(1, 2, YearFileKind::Ledger), goldenBytes("ledger_1020.txt"));
    saveLedgerOf("2");
    EXPECT_EQ(insurance().textOf("Text162"), "3");
    EXPECT_EQ(insurance().textOf("Text9"), "丙の生命");
    EXPECT_EQ(insurance().textOf("Text14"), "90,000");
    EXPECT_EQ(insurance().textOf("Text91"), "");
    EXPECT_EQ(InsuranceFile::load("H17", 102), recordOf("乙の生命", 20'000));
    EXPECT_EQ(readBytes(yearFile(1, 3, YearFileKind::Insurance)), other);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(LedgerFeed, APersonWithoutAnInsuranceRecordGetsAnEmptyOneNeverTheFormerPersons) {
    InsuranceFile::save("H17", 102, recordOf("乙の生命", 20'000));
    takeUp("Form4", "Command3", "Command2", 1, 2);
    saveLedgerOf("3");
    EXPECT_EQ(InsuranceFile::load("H17", 103), InsuranceRecord{});
    EXPECT_EQ(InsuranceFile::load("H17", 102), recordOf("乙の生命", 20'000));
}

// The insurance record refused by the disk stops the save and its feed as one piece: nothing of
// it stands, and the user reads once that the ledger was not saved, and why.
TEST_F(LedgerFeed, AnInsuranceRecordThatCannotBeStoredIsToldOnceAndNothingOfTheSaveStands) {
    InsuranceFile::save("H17", 102, recordOf("乙の生命", 20'000));
    openLedgerOf("1", "2");
    const auto saved = dataSnapshot();
    int insuranceWrite = 0;
    {
        const FileFaults counting(FileFaults::Mode::Fail, 0);
        screens::press("Form2", "Command22");
        int step = 0;  // a folder's sync is seen but not numbered
        for (const auto& [kind, path] : counting.seen()) {
            if (kind == FileStep::SyncFolder) continue;
            ++step;
            if (kind == FileStep::Rename && path.ends_with("1021.txt")) {
                insuranceWrite = step;
                break;
            }
        }
    }
    ASSERT_GT(insuranceWrite, 0);
    TearDown();
    SetUp();
    InsuranceFile::save("H17", 102, recordOf("乙の生命", 20'000));
    openLedgerOf("1", "2");
    ASSERT_EQ(dataSnapshot(), saved);

    ASSERT_TRUE(runWithFault(FileFaults::Mode::Fail, insuranceWrite,
                             [] { screens::press("Form2", "Command22"); }));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "源泉徴収簿");
    const QString told = dialogs->messages[0].prompt;
    EXPECT_TRUE(told.startsWith("源泉徴収簿を保存できませんでした。")) << told.toStdString();
    EXPECT_TRUE(told.contains("1021.txt")) << told.toStdString();
    EXPECT_EQ(dataSnapshot(), saved);
}

// The save and its feed are one piece of work: the user reads once that it was not saved, and
// the first failure, the insurance record's.
TEST_F(LedgerFeed, FailuresOfTheLedgerAndTheInsuranceRecordShareOneMessage) {
    saveLedgerOf("2", "H16");  // no folder for the year
    ASSERT_EQ(dialogs->messages.size(), 1u);
    const QString prompt = dialogs->messages[0].prompt;
    EXPECT_TRUE(prompt.startsWith("源泉徴収簿を保存できませんでした。")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains("フォルダが見つかりません。\nc:\\年末調整\\H16年末調整\\1021.txt"))
        << prompt.toStdString();
    EXPECT_EQ(dialogs->messages[0].title, "源泉徴収簿");
}

// The dependants sheet as the clerk left it when December's number of dependants changes: one
// that shows its record shows it again, the new number counted; one holding what the clerk typed
// and did not compute, or cleared, keeps all of it; one showing another person is left alone.
// The record is computed from what it holds either way.
TEST_F(LedgerFeed, TheDependantsSheetFollowsTheRecordOnlyWhereItShowedIt) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> leave;  // what the clerk does on the sheet after opening it
        const char* count;                   // the count box after the save
        const char* firstName;               // dependant 1's name box after the save
        const char* total;                   // the 扶養控除額合計 box after the save
    };
    const Case cases[] = {
        {"shown as opened", [](Screen&) {}, "2", "山田　一郎", "1,140,000円"},
        {"a name typed and not computed",
         [](Screen& sheet) { sheet.setTextOf("Text24", "鈴木　次郎"); }, "1", "鈴木　次郎",
         "760,000円"},
        {"cleared", [](Screen& sheet) { sheet.press("Command10"); }, "", "", "扶養控除額合計 "},
        {"showing person 3", [](Screen& sheet) { openDependants(sheet, 3); }, "", "", "380,000円"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        writePerson(1, 2, "山田　太郎");
        writePerson(1, 3, "鈴木　花子");
        DependantsRecord stored;
        stored.dependants[0].name = "山田　一郎";
        stored.dependants[0].relation = "長男";
        stored.dependantsInAll = 1;
        stored.basicAndDependantsDeduction = 760'000;
        stored.totalDeduction = 760'000;
        DependantsFile::save("H17", 102, stored);
        DependantsFile::save("H17", 103, DependantsRecord{});
        const std::string ledgerPath = yearFile(1, 2, YearFileKind::Ledger);
        writeBytes(ledgerPath, goldenBytes("ledger_1020.txt"));
        auto ledger = readLines(ledgerPath);
        ledger[66 - 1] = "2";  // December's dependants
        writeLines(ledgerPath, ledger);
        Screen& sheet = screens::touch("Form5");
        openDependants(sheet, 2);
        c.leave(sheet);
        const std::string third = readBytes(yearFile(1, 3, YearFileKind::Dependants));

        saveLedgerOf("2");
        EXPECT_EQ(sheet.textOf("Text48"), c.count);
        EXPECT_EQ(sheet.textOf("Text24"), c.firstName);
        EXPECT_EQ(sheet.textOf("Text23"), c.total);
        const auto record = DependantsFile::load("H17", 102);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->dependants[0].name, "山田　一郎");
        EXPECT_EQ(record->dependants[0].relation, "長男");
        EXPECT_EQ(record->dependantsInAll, 2);
        EXPECT_EQ(record->totalDeduction, 1'140'000);
        EXPECT_EQ(readBytes(yearFile(1, 3, YearFileKind::Dependants)), third);
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

}  // namespace
}  // namespace nencho::test
