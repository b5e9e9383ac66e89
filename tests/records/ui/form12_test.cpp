/*
 * Tests drive the Form12 maintenance screen through the ScreenTest fixture. Each test writes
 * companies and persons to the simulated drives with the maintenance fixture helpers, opens the
 * screen as the main menu does, then chooses list rows or types codes and clicks command buttons.
 * It checks the messages and beeps recorded by dialogs and the files left on disk. Answers to
 * questions are queued on dialogs->answers before the click that asks them; where none is queued,
 * the tests expect the work to go ahead. Backup and restore tests point the volume list at a media
 * folder under the drives' root.
 */
#include "records/ui/form12.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/volumes.h"
#include "records/backup.h"
#include "records/maintenance_fixture.h"
#include "support/screen_test.h"

namespace nencho::test {
namespace {

namespace fs = std::filesystem;

// Adds to ScreenTest a way to open Form12 and to read and choose its list rows; the volume roots
// are the only state it resets itself.
class Form12Test : public ScreenTest {
  protected:
    // Clears the volume roots a backup test set before the base teardown, so a later test starts
    // with no removable volume.
    void TearDown() override {
        setVolumeRoots({});
        ScreenTest::TearDown();
    }

    // The screen as the main menu leaves it: created by the year's write, year button pressed.
    Screen& open() {
        // Text10 is written before the screen is touched, so the year is in place when Command36
        // loads the lists; calling open() again re-runs this on the same screen.
        screens::write("Form12", "Text10", QString::fromStdString(kYear));
        Screen& screen = screens::touch("Form12");
        screen.press("Command36");
        screens::show("Form12");
        return screen;
    }

    // Returns each row's text in order, in the "code : name" form, so whole lists compare in one
    // check.
    static QStringList items(Screen& screen, const QString& list) {
        QStringList rows;
        auto* widget = screen.control<QListWidget>(list);
        for (int row = 0; row < widget->count(); ++row) rows << widget->item(row)->text();
        return rows;
    }

    // Goes through clickRow, as a user's click does; the lists load a company or person only on a
    // choice, never on focus alone.
    static void choose(Screen& screen, const QString& list, int row) {
        clickRow(screen.control<QListWidget>(list), row);
    }
};

TEST_F(Form12Test, CompanyAndPersonChoiceListTheCompanysOwnPersons) {
    writeCompany(5, "五社");
    writeCompany(123, "百二十三社");
    writePerson(5, 1, "一郎");
    writePerson(5, 2, "二郎");
    writePerson(5, 4, "四郎");
    writePerson(6, 1, "六社一郎");  // key 601, which company 5 with code 101 would name
    Screen& screen = open();
    // Codes under 100 are padded to two digits in the row text, while 123 is shown as it is.
    EXPECT_EQ(items(screen, "List1"), QStringList({"05 : 五社", "123 : 百二十三社"}));

    choose(screen, "List1", 0);
    // The code box takes the code unpadded ("5", not "05"), and all three name boxes take the
    // company name.
    EXPECT_EQ(screen.textOf("Text1"), "5");
    for (const char* box : {"Text2", "Text6", "Text7"}) EXPECT_EQ(screen.textOf(box), "五社");
    // 六社一郎 has key 601, which is also 5×100+101, yet it is not listed: the list is filtered by
    // company, not by a key range.
    EXPECT_EQ(items(screen, "List2"), QStringList({"01 : 一郎", "02 : 二郎", "04 : 四郎"}));
    EXPECT_EQ(screen.textOf("Text3"), "");

    choose(screen, "List2", 1);
    EXPECT_EQ(screen.textOf("Text4"), "2");
    EXPECT_EQ(screen.textOf("Text3"), "二郎");

    // NEXT adds one to the typed code: from 2 it goes to 3, which has no record, so the name box
    // is emptied rather than the gap being skipped.
    test::click("Form12", "Command3");  // NEXT to the gap at 3
    EXPECT_EQ(screen.textOf("Text4"), "3");
    EXPECT_EQ(screen.textOf("Text3"), "");
    test::click("Form12", "Command3");
    EXPECT_EQ(screen.textOf("Text3"), "四郎");
    // From 100, NEXT gives 101 with an empty name; it neither refuses nor wraps past 99.
    screen.setTextOf("Text4", "100");
    test::click("Form12", "Command3");
    EXPECT_EQ(screen.textOf("Text4"), "101");
    EXPECT_EQ(screen.textOf("Text3"), "");

    screen.setTextOf("Text4", "3");
    // 呼び出し on code 3, which has no record, tells the user in exactly one message.
    test::click("Form12", "Command4");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "個人呼び出し");
}

// Opening the screen and moving through its lists loads nothing until a row is chosen.
TEST_F(Form12Test, TheListsActOnTheUsersChoiceNeverOnTheFocus) {
    writeCompany(5, "五社");
    writeCompany(6, "六社");
    writePerson(5, 1, "一郎");
    writePerson(5, 2, "二郎");
    Screen& screen = open();
    auto* companies = screen.control<QListWidget>("List1");
    auto* persons = screen.control<QListWidget>("List2");

    // Tabbing into the company list leaves no current row (-1) and loads nothing, so every box and
    // the person list stay empty.
    tabInto(companies);
    EXPECT_EQ(companies->currentRow(), -1);
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_EQ(screen.textOf(box).trimmed(), "") << box;
    EXPECT_EQ(persons->count(), 0);

    // An arrow key moves to row 0, which counts as a choice and loads company 5 and its two
    // persons.
    pressKeyIn(companies, Qt::Key_Down);
    EXPECT_EQ(screen.textOf("Text1"), "5");
    EXPECT_EQ(screen.textOf("Text2"), "五社");
    ASSERT_EQ(persons->count(), 2);

    tabInto(persons);
    EXPECT_EQ(screen.textOf("Text4"), "");
    EXPECT_EQ(screen.textOf("Text3"), "");
    pressKeyIn(persons, Qt::Key_Down);
    EXPECT_EQ(screen.textOf("Text4"), "1");
    EXPECT_EQ(screen.textOf("Text3"), "一郎");

    // Moving to 六社 empties the person list because that company has no persons, and no message is
    // shown.
    pressKeyIn(companies, Qt::Key_Down);
    EXPECT_EQ(screen.textOf("Text2"), "六社");
    EXPECT_EQ(persons->count(), 0);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form12Test, PersonDeletionAsksAboutTheTypedCodeAndDeletesOnlyThatPerson) {
    writeCompany(1, "山田商事");
    writePerson(1, 1, "一郎");
    writePerson(1, 2, "二郎", {1, 2, 3, 4, 5});
    Screen& screen = open();
    choose(screen, "List1", 0);
    choose(screen, "List2", 0);
    ASSERT_EQ(screen.textOf("Text3"), "一郎");
    // Text3 still shows 一郎, so the question title below proves the name is read for the typed code
    // 2.
    screen.setTextOf("Text4", "2");  // typed, not loaded

    test::click("Form12", "Command1");

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "二郎 氏を削除しますか");
    // The question has its whole text in the title and an empty prompt.
    EXPECT_EQ(dialogs->messages[0].prompt, "");
    EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::OkCancel);
    // No answer was queued, yet person 2's seven files are gone while person 1's all stay.
    EXPECT_EQ(countExisting(sevenFiles(1, 2)), 0);
    EXPECT_EQ(countExisting(sevenFiles(1, 1)), 7);
    EXPECT_EQ(dialogs->beeps, 1);

    screen.setTextOf("Text4", "1");
    // A cancelled deletion leaves person 1 whole, but the beep count still rises from 1 to 2.
    dialogs->answers.push_back(MessageAnswer::Cancel);
    test::click("Form12", "Command1");
    EXPECT_EQ(countExisting(sevenFiles(1, 1)), 7);
    EXPECT_EQ(dialogs->beeps, 2);

    screen.setTextOf("Text4", "2");  // no record any more: refused, nothing asked
    test::click("Form12", "Command1");
    // Three messages in all: the first question, the cancelled question, and this refusal, which
    // carries only an OK button and no beep.
    ASSERT_EQ(dialogs->messages.size(), 3u);
    EXPECT_EQ(dialogs->messages[2].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs->beeps, 2);
}

// A code is taken as typed, as on the main menu: a fraction, letters or a misplaced separator in
// a code box are refused by the box, or (会社呼出, NEXT) name nobody, never read as another
// person's or company's code ("1,2" is no company 12). Nothing is asked, loaded, deleted or
// copied.
TEST_F(Form12Test, ACodeThatIsNoWholeNumberIsRefusedByItsBox) {
    writeCompany(1, "山田商事");
    writeCompany(2, "二社");
    writeCompany(12, "十二社");
    writePerson(1, 1, "一郎");
    writePerson(1, 2, "二郎");
    writePerson(1, 13, "十三郎");
    writePerson(1, 14, "十四郎");
    struct Case {
        const char* box;
        const char* typed;
        const char* button;
        const char* title;  // nullptr: nothing is told
        const char* told;
    };
    // Each case types one bad code into one box and clicks one button. A non-null title is the one
    // refusal expected; the last two buttons only look a code up and show nothing.
    const Case cases[] = {
        {"Text4", "1.5", "Command1", "個人データの削除", "個人コードには数字を入力してください"},
        {"Text4", "13.5", "Command1", "個人データの削除", "個人コードには数字を入力してください"},
        {"Text4", "2番", "Command4", "個人呼び出し", "個人コードには数字を入力してください"},
        {"Text1", "1.5", "Command5", "会社・従業員全員の削除",
         "会社コードには数字を入力してください"},
        {"Text1", "1,2", "Command1", "個人データの削除", "会社コードには数字を入力してください"},
        {"Text5", "2.5", "Command10", "個人コードの変更",
         "新しい個人コードには数字を入力してください"},
        {"Text1", "1,2", "Command6", nullptr, nullptr},  // 会社呼出
        {"Text4", "1,2", "Command3", nullptr, nullptr},  // NEXT
    };
    // open() and the two choices are repeated per case, so each starts from company 1 and person 1
    // loaded. Messages are cleared after that, so only the click's own messages are counted.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed + " " + c.button);
        Screen& screen = open();
        choose(screen, "List1", 0);
        choose(screen, "List2", 0);
        screen.setTextOf(c.box, c.typed);
        dialogs->messages.clear();
        test::click("Form12", c.button);
        if (c.title) {
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].title, c.title);
            EXPECT_EQ(dialogs->messages[0].prompt, c.told);
            EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::Ok);
        } else {
            EXPECT_TRUE(dialogs->messages.empty());
        }
        // Each check names a misreading: 十二社 from "1,2" read as 12, 十三郎 from 13.5 cut to 13, and
        // key 103 (company 1, code 3) from the copy's 2.5 rounded up.
        EXPECT_NE(screen.textOf("Text2"), "十二社");
        EXPECT_NE(screen.textOf("Text3"), "十三郎");
        EXPECT_TRUE(exists(companyFilePath(1)));
        for (int person : {1, 2, 13, 14}) EXPECT_EQ(countExisting(sevenFiles(1, person)), 7);
        EXPECT_FALSE(exists(personFilePath(103)));
    }
}

// A company or person registered without a name is asked about by its code, never by an empty
// name before the question's words.
TEST_F(Form12Test, TheDeletionQuestionsNameTheCodeOfARecordWithoutAName) {
    writeCompany(3, "");
    // A name of only an ideographic space counts as no name, as the code-based question below
    // shows.
    writePerson(3, 1, "\u3000");
    Screen& screen = open();
    screen.setTextOf("Text1", "3");
    screen.setTextOf("Text4", "1");
    // One Cancel per question, so neither deletion runs and both records stay.
    dialogs->answers = {MessageAnswer::Cancel, MessageAnswer::Cancel};
    test::click("Form12", "Command1");
    test::click("Form12", "Command5");
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].title, "個人コード 1 の個人データを削除しますか");
    EXPECT_EQ(dialogs->messages[1].title, "会社コード 3 の会社データを削除しますか");
    EXPECT_TRUE(exists(companyFilePath(3)));
    EXPECT_EQ(countExisting(sevenFiles(3, 1)), 7);
}

TEST_F(Form12Test, CompanyDeletionDeletesEveryPersonAndShowsTheNotice) {
    writeCompany(1, "山田商事");
    writeCompany(2, "鈴木工業");
    writePerson(1, 1, "一郎");
    writePerson(1, 3, "三郎", {1, 2});  // a gap at 2 and no ledger
    writePerson(2, 1, "別社一郎");
    Screen& screen = open();
    choose(screen, "List1", 0);
    auto* notice = screen.control<QLabel>("Label3");
    EXPECT_TRUE(notice->isHidden());

    // The first click is cancelled, so the company and its persons must still be there afterwards.
    dialogs->answers.push_back(MessageAnswer::Cancel);
    test::click("Form12", "Command5");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "山田商事 を削除しますか");
    EXPECT_TRUE(exists(companyFilePath(1)));
    EXPECT_EQ(countExisting(sevenFiles(1, 1)), 7);

    // No answer is queued, and the company deletion goes ahead.
    test::click("Form12", "Command5");

    // Only the question was added: a company deletion that stands is told by the Label3 notice,
    // not by a dialog.
    EXPECT_EQ(dialogs->messages.size(), 2u);
    EXPECT_FALSE(exists(companyFilePath(1)));
    EXPECT_EQ(countExisting(sevenFiles(1, 1)) + countExisting(sevenFiles(1, 3)), 0);
    EXPECT_EQ(countExisting(sevenFiles(2, 1)), 7);
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), "会社・従業員全員の削除が完了しました");
    // After the deletion the code box is emptied and the company list is reloaded without company
    // 1, which leaves the person list empty.
    EXPECT_EQ(screen.textOf("Text1"), "");
    EXPECT_EQ(items(screen, "List1"), QStringList({"02 : 鈴木工業"}));
    EXPECT_TRUE(items(screen, "List2").isEmpty());
}

TEST_F(Form12Test, CopyOntoATakenCodeAsksFirstAndACodeOf100IsRefused) {
    writeCompany(1, "山田商事");
    writePerson(1, 3, "三郎");
    writePerson(1, 5, "五郎");
    Screen& screen = open();
    choose(screen, "List1", 0);
    screen.setTextOf("Text4", "3");
    screen.setTextOf("Text5", "5");
    // Person 5's file and year record of kind 3 are saved so the cancelled overwrite can be shown
    // to leave both byte for byte.
    const std::string before = readBytes(personFile(1, 5));
    const std::string formerResult = readBytes(yearFile(1, 5, 3));

    dialogs->answers.push_back(MessageAnswer::Cancel);
    test::click("Form12", "Command10");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "書き換えますか");
    EXPECT_EQ(readBytes(personFile(1, 5)), before);
    EXPECT_EQ(readBytes(yearFile(1, 5, 3)), formerResult);
    // A cancelled overwrite does not beep, unlike a cancelled deletion above.
    EXPECT_EQ(dialogs->beeps, 0);

    test::click("Form12", "Command10");
    // The overwritten record keeps the target code 5 on its first line and takes 三郎's quoted name
    // on its third.
    const auto lines = readLines(personFile(1, 5));
    EXPECT_EQ(lines[0], "5");
    EXPECT_EQ(lines[2], "\"三郎\"");
    EXPECT_EQ(readBytes(yearFile(1, 5, 3)), readBytes(yearFile(1, 3, 3)));
    EXPECT_EQ(dialogs->beeps, 1);

    // A code of 100 is refused like an empty one; had it been taken, it would have written key 200
    // (company 1 × 100 + 100), which the check below rules out.
    for (const char* refused : {"100", ""}) {
        screen.setTextOf("Text5", refused);
        const std::size_t shown = dialogs->messages.size();
        test::click("Form12", "Command10");
        ASSERT_EQ(dialogs->messages.size(), shown + 1) << refused;
        EXPECT_EQ(dialogs->messages.back().title, "個人コードの変更");
        EXPECT_EQ(dialogs->messages.back().buttons, MessageButtons::Ok);
    }
    EXPECT_FALSE(exists(personFilePath(200)));
    EXPECT_EQ(dialogs->beeps, 1);

    const std::size_t shown = dialogs->messages.size();
    screen.setTextOf("Text5", "7");  // a free code: no question
    test::click("Form12", "Command10");
    EXPECT_EQ(dialogs->messages.size(), shown);
    EXPECT_EQ(countExisting(sevenFiles(1, 7)), 7);
    EXPECT_EQ(dialogs->beeps, 2);
}

// Whatever stops a copy to a new person code, its message is titled by the copy, and nothing
// is written.
TEST_F(Form12Test, ARefusedCopyIsTitledByTheCopyWhateverStoppedIt) {
    writeCompany(1, "山田商事");
    writePerson(1, 3, "三郎");
    Screen& screen = open();
    choose(screen, "List1", 0);
    struct Case {
        const char* what;
        const char* person;
        const char* newCode;
    };
    // Each case stops the copy for a different reason before any file is written, whether from the
    // new code or from the source person.
    const Case cases[] = {{"no new code", "3", ""},
                          {"a new code outside 1 to 99", "3", "100"},
                          {"no person chosen", "", "7"},
                          {"a person with no record", "4", "7"}};
    for (const Case& c : cases) {
        // Messages are cleared per case, so each case must produce exactly one message, titled by
        // the copy.
        dialogs->messages.clear();
        screen.setTextOf("Text4", c.person);
        screen.setTextOf("Text5", c.newCode);
        test::click("Form12", "Command10");
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.what;
        EXPECT_EQ(dialogs->messages[0].title, "個人コードの変更") << c.what;
        EXPECT_EQ(countExisting(sevenFiles(1, 7)), 0) << c.what;
    }
    // No case beeps, since none of the copies was done.
    EXPECT_EQ(dialogs->beeps, 0);
}

// データ: person 3 moved to code 7 and then deleted leaves person 7 with every record of the
// working year person 3 had, the monthly pay records included, and nothing at code 3; other
// years stay as they were.
TEST_F(Form12Test, APersonMovedToANewCodeTakesThePayRecordsAndTheDeletionTakesTheRest) {
    writeCompany(1, "山田商事");
    writePerson(1, 3, "三郎");
    writePerson(1, 3, "三郎", {0}, "H16");
    // Builds a monthly pay record path from company 1's key for the person, in the working year
    // unless another year is given.
    const auto payRecord = [](int person, int month, const std::string& year = kYear) {
        return *monthlyPayRecordPath(year, *personKey(1, person), month);
    };
    writeLines(payRecord(3, 1), {"1", "250000", "28314", "0", "0", "8680", "36994", "221686"});
    writeLines(payRecord(3, 12), {"12", "300000", "30000", "0", "0", "9000", "39000", "270000"});
    writeLines(payRecord(3, 1, "H16"), {"1", "200000", "0", "0", "0", "0", "0", "200000"});
    const std::string january = readBytes(payRecord(3, 1));
    const std::string december = readBytes(payRecord(3, 12));
    std::vector<std::string> yearFiles;
    for (int kind = 0; kind < kYearFileKindCount; ++kind)
        yearFiles.push_back(readBytes(yearFile(1, 3, kind)));
    Screen& screen = open();
    choose(screen, "List1", 0);
    screen.setTextOf("Text4", "3");
    screen.setTextOf("Text5", "7");
    // Code 7 is free, so the copy asks nothing; the deletion then acts on code 3, which is still
    // in Text4, and is answered OK.
    test::click("Form12", "Command10");
    dialogs->answers.push_back(MessageAnswer::Ok);
    test::click("Form12", "Command1");

    EXPECT_EQ(readBytes(payRecord(7, 1)), january);
    EXPECT_EQ(readBytes(payRecord(7, 12)), december);
    for (int kind = 0; kind < kYearFileKindCount; ++kind)
        EXPECT_EQ(readBytes(yearFile(1, 7, kind)), yearFiles[static_cast<std::size_t>(kind)])
            << kind;
    EXPECT_EQ(readLines(personFile(1, 7))[2], "\"三郎\"");
    EXPECT_EQ(countExisting(sevenFiles(1, 3)), 0);
    // Every month from 1 to 12 is checked at code 3, not only the two that were written.
    for (int month = 1; month <= 12; ++month) EXPECT_FALSE(exists(payRecord(3, month))) << month;
    // The H16 pay record and ledger stay with code 3 and are not copied to 7: only the working
    // year moves.
    EXPECT_TRUE(exists(payRecord(3, 1, "H16")));
    EXPECT_TRUE(exists(yearFile(1, 3, 0, "H16")));
    EXPECT_FALSE(exists(payRecord(7, 1, "H16")));
}

TEST_F(Form12Test, BackupToAStickAndRestoreFromIt) {
    // A USB folder under media acts as one removable volume, which the drive lists show as d:
    // after a first entry.
    const fs::path media = drives->root() / "media";
    fs::create_directories(media / "USB");
    setVolumeRoots({media});
    writeCompany(1, "山田商事");
    writePerson(1, 1, "一郎");
    writePerson(1, 2, "二郎", {0, 1, 2, 4, 5});  // the adjustment not run
    writePerson(1, 3, "三郎");
    // January's and December's pay records of person 1, whose 給与明細 reads them.
    const std::string january = *monthlyPayRecordPath(kYear, 101, 1);
    const std::string december = *monthlyPayRecordPath(kYear, 101, 12);
    writeLines(january, {"1", "250000", "28314", "0", "0", "8680", "36994", "221686"});
    writeLines(december, {"12", "300000", "30000", "0", "0", "9000", "39000", "270000"});
    Screen& screen = open();
    auto* target = screen.control<QComboBox>("Drive1");
    ASSERT_EQ(target->count(), 2);
    EXPECT_EQ(target->itemText(1), "d:");
    choose(screen, "List1", 0);
    target->setCurrentIndex(1);

    test::click("Form12", "Command14");

    EXPECT_EQ(dialogs->beeps, 1);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // Persons 1 and 3 are copied with two pay records; person 2, who lacks the adjustment record,
    // is left out and named by code.
    EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("2人"));
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("毎月の給与計算 2\n"));
    EXPECT_TRUE(dialogs->messages[0].prompt.contains("コピーしなかった個人コード: 2"));
    auto* bar = screen.control<QProgressBar>("ProgressBar1");
    // After the backup the progress bar stays shown and is reset to 0.
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(exists(backupPath("d:", yearFile(1, 3, 4))));
    EXPECT_FALSE(exists(backupPath("d:", personFile(1, 2))));

    const std::string ledger = readBytes(yearFile(1, 1, 0));
    const std::string januaryBytes = readBytes(january);
    const std::string decemberBytes = readBytes(december);
    // The whole data root is removed, so the restore has to rebuild every folder it writes into.
    fs::remove_all(drives->host(dataRootFolder()));
    screen.control<QComboBox>("Drive2")->setCurrentIndex(1);
    test::click("Form12", "Command16");

    EXPECT_EQ(dialogs->beeps, 2);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    // 12 year records for the two persons copied, the same rate as the five counted in the next
    // test for a person with five kinds.
    EXPECT_EQ(dialogs->messages[1].prompt,
              "2人のデータをコピーしました。\n"
              "コピーした記録: 会社 1、個人 2、源泉徴収簿・年末調整 12、毎月の給与計算 2");
    EXPECT_EQ(readBytes(yearFile(1, 1, 0)), ledger);
    EXPECT_EQ(readBytes(january), januaryBytes);
    EXPECT_EQ(readBytes(december), decemberBytes);
    EXPECT_EQ(countExisting(sevenFiles(1, 3)), 7);
    EXPECT_FALSE(screen.control<QProgressBar>("ProgressBar2")->isHidden());
}

// A person registered in another working year has no notes record in this year's folder; the
// backup copies him with his other records and says so truly.
TEST_F(Form12Test, ABackupCopiesAPersonWithoutTheYearsNotesRecord) {
    const fs::path media = drives->root() / "media";
    fs::create_directories(media / "USB");
    setVolumeRoots({media});
    writeCompany(1, "山田商事");
    writePerson(1, 1, "一郎", {0, 1, 2, 3, 5});
    Screen& screen = open();
    choose(screen, "List1", 0);
    screen.control<QComboBox>("Drive1")->setCurrentIndex(1);

    test::click("Form12", "Command14");

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt,
              "1人のデータをコピーしました。\n"
              "コピーした記録: 会社 1、個人 1、源泉徴収簿・年末調整 5、毎月の給与計算 0");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(readBytes(backupPath("d:", yearFile(1, 1, 3))), readBytes(yearFile(1, 1, 3)));
    EXPECT_EQ(readBytes(backupPath("d:", personFile(1, 1))), readBytes(personFile(1, 1)));
    // The missing kind is not created on the stick, and the message counts only the five records
    // that exist.
    EXPECT_FALSE(exists(backupPath("d:", yearFile(1, 1, 4))));
}

// A file of every record under the data drive, with its bytes.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    // Keyed by host path and holding exact bytes, so any file added, removed or changed under the
    // folder makes two maps differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders and other non-regular entries are skipped, so only file contents are compared.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The program's own drive as the target of a backup or the source of a restore would copy the
// company onto itself: it is refused before anything is written, and no drive is preselected.
TEST_F(Form12Test, TheDataDriveIsNeverABackupTargetOrARestoreSource) {
    const fs::path media = drives->root() / "media";
    fs::create_directories(media / "USB");
    // The symlink makes volume d: lead to c:'s own folder, so d: is expected to be refused
    // although its letter differs.
    fs::create_directory_symlink(drives->host("c:\\"), media / "SAME");  // c: once more
    setVolumeRoots({media});
    writeCompany(1, "山田商事");
    writePerson(1, 1, "一郎");
    Screen& screen = open();
    choose(screen, "List1", 0);
    const auto before = filesUnder(drives->host("c:\\"));
    ASSERT_FALSE(before.empty());

    struct Case {
        const char* drive;
        const char* button;
        const char* title;
    };
    const Case cases[] = {
        {"c:", "Command14", "ドライブへのリカバリー"},
        {"c:", "Command16", "ドライブよりリストア"},
        {"d:", "Command14", "ドライブへのリカバリー"},  // the volume that is c:'s folder
        {"d:", "Command16", "ドライブよりリストア"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.drive) + " " + c.button);
        auto* list =
            screen.control<QComboBox>(QString(c.button) == "Command14" ? "Drive1" : "Drive2");
        ASSERT_EQ(list->itemText(1), "d:");
        // findText picks c: or d: by its text, since the test does not rely on the position of c:
        // in the list.
        list->setCurrentIndex(list->findText(c.drive));
        dialogs->messages.clear();
        test::click("Form12", c.button);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, c.title);
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(QString(c.drive) + " はこのプログラム"));
        // No beep and an unchanged c: tree show the refusal came before any copy began.
        EXPECT_EQ(dialogs->beeps, 0);
        EXPECT_EQ(filesUnder(drives->host("c:\\")), before);
    }
}

TEST_F(Form12Test, NoDriveIsChosenForTheUser) {
    const fs::path media = drives->root() / "media";
    fs::create_directories(media / "USB");
    setVolumeRoots({media});
    writeCompany(1, "山田商事");
    Screen& screen = open();
    for (const char* name : {"Drive1", "Drive2"}) {
        auto* list = screen.control<QComboBox>(name);
        EXPECT_EQ(list->count(), 2) << name;
        // Both lists start with no current index, so nothing is preselected for the user.
        EXPECT_EQ(list->currentIndex(), -1) << name;
    }
    choose(screen, "List1", 0);
    test::click("Form12", "Command14");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // Without a chosen drive the backup asks for one and writes nothing to d:.
    EXPECT_EQ(dialogs->messages[0].prompt, "ドライブ名を選択してください。");
    EXPECT_FALSE(exists(backupPath("d:", companyFilePath(1))));

    // A drive the user chose stays chosen when the screen is opened again.
    screen.control<QComboBox>("Drive1")->setCurrentIndex(1);
    // Showing the screen again keeps Drive1's choice and leaves Drive2 unchosen.
    screens::show("Form12");
    EXPECT_EQ(screen.control<QComboBox>("Drive1")->currentText(), "d:");
    EXPECT_EQ(screen.control<QComboBox>("Drive2")->currentIndex(), -1);
}

TEST_F(Form12Test, ABackupWithoutACompanyIsRefused) {
    Screen& screen = open();
    // With Text1 emptied no company is named, so the backup is refused before its progress bar is
    // shown and without a beep.
    screen.setTextOf("Text1", "");
    test::click("Form12", "Command14");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->beeps, 0);
    EXPECT_TRUE(screen.control<QProgressBar>("ProgressBar1")->isHidden());
}

}  // namespace
}  // namespace nencho::test
