// A sheet whose record is there but cannot be read never writes over it: its computation is
// refused before anything is written, naming the record and how to mend it, and nothing else of
// the action is written either (no year-end result made again).
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "insurance_screen_test.h"
#include "records/person_fixture.h"
#include "support/file_faults.h"
#include "support/temp_drives.h"

namespace nencho::test {
namespace {

class UnreadableSheetRecord : public YearEndScreenTest {
  protected:
    // Person 2 of company 1 with every record of the year a sheet or the year-end reads.
    void SetUp() override {
        YearEndScreenTest::SetUp();
        writePerson(1, 2, "山田　太郎");
        const std::pair<YearFileKind, const char*> records[] = {
            {YearFileKind::Ledger, "ledger_1020.txt"},
            {YearFileKind::Insurance, "insurance_worked_example.txt"},
            {YearFileKind::Dependants, "dependants_105.txt"},
            {YearFileKind::SpouseHousing, "spouse_housing_worked_example.txt"},
            {YearFileKind::AdjustmentResult, "adjustment_result_worked_example.txt"},
        };
        for (const auto& [kind, golden] : records)
            writeBytes(yearFile(1, 2, kind), goldenBytes(golden));
    }
};

TEST_F(UnreadableSheetRecord, IsNotWrittenOverByItsSheet) {
    struct Case {
        const char* form;
        const char* yearBox;
        YearFileKind kind;
        const char* fileName;
        int damagedLine;  // a number of the record, made no number
        const char* clear;
        const char* load;
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<const char*> clicked;  // the computation, as the clerk starts it
        const char* title;
        const char* recordName;
    };
    const Case cases[] = {
        {"Form4",
         "Text85",
         YearFileKind::Insurance,
         "1021.txt",
         31,  // the first life premium, 60,000
         "Command3",
         "Command2",
         {{"Text9", "明治生命"}, {"Text14", "30,000"}, {"Text74", "5,000"}},
         {"Command1"},
         "計算実行",
         "保険等"},
        {"Form5",
         "Text73",
         YearFileKind::Dependants,
         "1022.txt",
         2,  // R2, 270,000
         "Command10",
         "Command9",
         {{"Text13", "山田　花子"}, {"Text24", "山田　一郎"}, {"Text48", "2"}},
         {"Command3"},
         "計算実行",
         "扶養控除等"},
        {"Form16",
         "Text85",
         YearFileKind::SpouseHousing,
         "1025.txt",
         2,  // the spouse's pay, 1,030,001
         "Command10",
         "Command5",
         {{"Text6", "山田　花子"}, {"Text4", "1,200,000"}, {"Text1", "50,000"}},
         {"Command7", "Command3"},
         "計算実行",
         "配偶者特別控除・住宅取得控除"},
    };
    for (const Case& c : cases) {
        for (const char* button : c.clicked) {
            SCOPED_TRACE(std::string(c.form) + "." + button);
            TearDown();
            SetUp();
            auto lines = readLines(yearFile(1, 2, c.kind));
            lines.at(static_cast<std::size_t>(c.damagedLine - 1)) = "x";
            writeLines(yearFile(1, 2, c.kind), lines);
            // Opened as the main menu opens it: year, codes, clear and load.
            screens::show(c.form);
            Screen& sheet = screens::touch(c.form);
            sheet.setTextOf(c.yearBox, "H17");
            sheet.setTextOf("Text161", "1");
            sheet.setTextOf("Text162", "2");
            for (const char* opening : {"Command36", c.clear, c.load}) sheet.press(opening);
            // The load says the record cannot be read, and shows none of it.
            ASSERT_EQ(dialogs->messages.size(), 1u);
            dialogs->messages.clear();
            for (const auto& [box, text] : c.typed) sheet.setTextOf(box, text);
            const auto before = dataSnapshot();

            click(c.form, button);
            EXPECT_EQ(dataSnapshot(), before);
            EXPECT_EQ(dialogs->messages.size(), 1u);
            if (dialogs->messages.empty()) continue;
            EXPECT_EQ(dialogs->messages[0].title, c.title);
            const QString told = dialogs->messages[0].prompt;
            EXPECT_TRUE(told.startsWith(QString(c.recordName) +
                                        "の記録を読めないため、何も保存していません。\n"))
                << told.toStdString();
            EXPECT_TRUE(told.contains(c.fileName)) << told.toStdString();
            EXPECT_TRUE(
                told.endsWith("「データ」の「個人データの削除」で削除してから入力し直して"
                              "ください。"))
                << told.toStdString();
            // What the clerk typed stays to be computed once the record is mended.
            EXPECT_EQ(sheet.textOf(c.typed.front().first), c.typed.front().second);
        }
    }
}

}  // namespace
}  // namespace nencho::test
