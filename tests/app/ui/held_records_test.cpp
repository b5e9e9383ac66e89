// A person whose records the run holds to be put back (work cut short, the disk refusing the way
// back) is told by the person wherever the records are read, as the main menu tells it: the
// company code, the person code and the name, never a bare "could not read the file". Nothing of
// the half-done records is shown, and nothing is written.
#include <functional>
#include <string>
#include <vector>

#include "app/ui/form1_controls.h"
#include "batch/ui/form17_controls.h"
#include "ledger/ui/form2_controls.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "platform/piece_of_work.h"
#include "printing/ui/form7_controls.h"
#include "records/ui/form12_controls.h"
#include "records/ui/form6_controls.h"
#include "summary/ui/form13_controls.h"
#include "support/file_faults.h"
#include "yearend/ui/form3_controls.h"

namespace nencho::test {
namespace {

class HeldRecords : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree("H17");
        writeCompany(1, "一社");
        writePerson(1, 1, "甲");
        writePerson(1, 2, "乙");
        for (int kind = 0; kind < kYearFileKindCount; ++kind)
            writeYearFile(1, 2, static_cast<YearFileKind>(kind), {"0"});
    }

    void TearDown() override {
        PieceOfWork::forgetRun();
        MainMenuTest::TearDown();
    }

    enum class Held { YearRecords, PersonRecord, Both };

    // Person 2's records changed by a piece of work whose end, and the way back, the disk
    // refused: the run holds them, part old, part new.
    static void holdPersonTwo(Held held) {
        std::vector<std::string> records;
        if (held != Held::YearRecords) records.push_back(personFilePath(102));
        for (int kind = 0; held != Held::PersonRecord && kind < kYearFileKindCount; ++kind)
            records.push_back(*yearFilePath("H17", 102, static_cast<YearFileKind>(kind)));
        PieceOfWork piece(records);
        for (const std::string& record : records) writeFile(record, "\"half done\"\r\n");
        const FileFaults refusing(FileFaults::Mode::FailFrom, 1);
        ASSERT_TRUE(piece.end().putBackLater);
    }
};

// The person is named from the person record; while that record is held too, it is not read, and
// the codes tell the person.
TEST_F(HeldRecords, AreToldByThePersonWhereverTheyAreRead) {
    const struct {
        const char* where;
        Held held;
        std::function<void()> read;
    } reads[] = {
        {"the print screen", Held::YearRecords,
         [] {
             screens::write(form7::kForm, form7::kYearBox, "H17");
             screens::write(form7::kForm, form7::kCompanyBox, "1");
             screens::write(form7::kForm, form7::kPersonBox, "2");
             screens::press(form7::kForm, form7::kYearButton);
             screens::press(form7::kForm, form7::kLoadButton);
         }},
        {"a printout of the print screen", Held::YearRecords,
         [] {
             screens::write(form7::kForm, form7::kYearBox, "H17");
             screens::write(form7::kForm, form7::kCompanyBox, "1");
             screens::write(form7::kForm, form7::kPersonBox, "2");
             screens::press(form7::kForm, form7::kYearButton);
             screens::show(form7::kForm);
             test::click(form7::kForm, form7::kDependantsPrintButton);
         }},
        {"the person screen", Held::YearRecords,
         [] {
             // The year as the main menu's start gives it to the person screen and the ledger.
             screens::write(form6::kForm, form6::kYearBox, "H17");
             screens::write(form2::kForm, form2::kYearBox, "H17");
             screens::press(form2::kForm, form2::kYearButton);
             screens::write(form6::kForm, form6::kCompanyBox, "1");
             screens::show(form6::kForm);
             screens::touch(form6::kForm).setTextOf(form6::kPersonCodeBox, "2");
             test::click(form6::kForm, form6::kLoadButton);
         }},
        {"the person screen, its person record alone", Held::PersonRecord,
         [] {
             // The year as the main menu's start gives it to the person screen and the ledger.
             screens::write(form6::kForm, form6::kYearBox, "H17");
             screens::write(form2::kForm, form2::kYearBox, "H17");
             screens::press(form2::kForm, form2::kYearButton);
             screens::write(form6::kForm, form6::kCompanyBox, "1");
             screens::show(form6::kForm);
             screens::touch(form6::kForm).setTextOf(form6::kPersonCodeBox, "2");
             test::click(form6::kForm, form6::kLoadButton);
         }},
        {"the year-end sheet", Held::YearRecords,
         [] {
             screens::write(form3::kForm, form3::kYearBox, "H17");
             screens::write(form3::kForm, form3::kCompanyBox, "1");
             screens::write(form3::kForm, form3::kPersonBox, "2");
             screens::press(form3::kForm, form3::kYearButton);
             screens::press(form3::kForm, form3::kLoadButton);
         }},
        {"データ's person load", Held::PersonRecord,
         [] {
             screens::write(form12::kForm, form12::kYearBox, "H17");
             screens::press(form12::kForm, form12::kYearButton);
             screens::show(form12::kForm);
             Screen& data = screens::touch(form12::kForm);
             data.setTextOf(form12::kCompanyCodeBox, "1");
             data.setTextOf(form12::kPersonCodeBox, "2");
             test::click(form12::kForm, form12::kPersonLoadButton);
         }},
        {"データ's deletion of the person", Held::Both,
         [] {
             screens::write(form12::kForm, form12::kYearBox, "H17");
             screens::press(form12::kForm, form12::kYearButton);
             screens::show(form12::kForm);
             Screen& data = screens::touch(form12::kForm);
             data.setTextOf(form12::kCompanyCodeBox, "1");
             data.setTextOf(form12::kPersonCodeBox, "2");
             test::click(form12::kForm, "Command1");  // 個人データの削除
         }},
        {"the summary", Held::YearRecords,
         [] {
             screens::write(form13::kForm, form13::kYearBox, "H17");
             screens::write(form13::kForm, form13::kCompanyBox, "1");
             screens::press(form13::kForm, form13::kYearButton);
             screens::press(form13::kForm, form13::kSumButton);
         }},
        {"the batch screen", Held::YearRecords,
         [] {
             screens::write(form17::kForm, form17::kYearBox, "H17");
             screens::write(form17::kForm, form17::kCompanyBox, "1");
             screens::write(form17::kForm, form17::kPersonBox, "1");
             screens::press(form17::kForm, form17::kYearButton);
             screens::show(form17::kForm);
             screens::write(form17::kForm, form17::kFirstCodeBox, "2");
             screens::write(form17::kForm, form17::kLastCodeRangeBox, "2");
             test::click(form17::kForm, form17::kRangeLedgersButton);
         }},
    };
    for (const auto& read : reads) {
        SCOPED_TRACE(read.where);
        TearDown();
        SetUp();
        holdPersonTwo(read.held);
        const auto held = dataSnapshot();
        dialogs->messages.clear();
        {
            const FileFaults refusing(FileFaults::Mode::FailFrom, 1);
            read.read();
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const QString told = dialogs->messages[0].prompt;
        const QString person = read.held == Held::YearRecords ? "会社コード 1　個人コード 2　乙"
                                                              : "会社コード 1　個人コード 2";
        EXPECT_TRUE(told.contains(person +
                                  "\nこの人の記録を、途中で止まった処理の前の状態にまだ戻せない"
                                  "ため、読み込めません。"))
            << told.toStdString();
        EXPECT_EQ(told.count("会社コード 1　個人コード 2"), 1) << told.toStdString();  // once
        EXPECT_EQ(dataSnapshot(), held);
        startAgain();
        EXPECT_EQ(readLines(personFilePath(102)).at(2), "\"乙\"");
    }
}

// The main menu refuses a held person before any screen takes them up: with the company chosen and
// no person loaded before, the print screen and the batch have no person, and a printout says so;
// it names no code of its own (the data of nobody holds code 0).
TEST_F(HeldRecords, APrintoutAfterTheMenuRefusedAHeldPersonNamesNoCodeOfItsOwn) {
    holdPersonTwo(Held::YearRecords);
    const FileFaults refusing(FileFaults::Mode::FailFrom, 1);
    choose(form1::kCompanyList, 0);
    choose(form1::kPersonList, 1);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("会社コード 1　個人コード 2　乙\n"));
    click(form1::kPrintButton);
    const struct {
        const char* form;
        const char* button;
    } printouts[] = {
        {form7::kForm, form7::kDependantsPrintButton}, {form7::kForm, form7::kStatementPrintButton},
        {form7::kForm, form7::kBatchButton},  // hands over to the batch
        {form17::kForm, form17::kDependantsButton},    {form17::kForm, form17::kLedgerButton},
    };
    for (const auto& printout : printouts) {
        SCOPED_TRACE(std::string(printout.form) + "." + printout.button);
        dialogs->messages.clear();
        screens::press(printout.form, printout.button);
        if (printout.button == std::string(form7::kBatchButton)) {
            EXPECT_TRUE(dialogs->messages.empty());
            continue;
        }
        ASSERT_EQ(dialogs->messages.size(), 1u);
        const QString told = dialogs->messages[0].prompt;
        EXPECT_FALSE(told.contains("個人コード 0")) << told.toStdString();
        EXPECT_EQ(told.toStdString(),
                  "印刷する個人が選ばれていません。主メニューで個人を選んでから印刷してください。");
    }
}

}  // namespace
}  // namespace nencho::test
