/*
 * Drives the company registration screen Form11 through its boxes and buttons, and checks what it
 * writes, shows and reports. Each test opens the screen the way the main menu does: it sets the
 * year box, presses the year button, then clears. It then types into Text boxes, clicks Command
 * buttons, and compares the company file with golden bytes, the boxes with expected text, and the
 * ScreenTest fixture's recorded dialogs, beeps and events. Command4 registers and Command6 loads
 * by the code box. Command7 loads the company chosen in Text23, Command11 fills from the
 * corporate-tax file, and Command9 clears. Command1 and Command2 replace the name.
 */
#include "records/ui/form11.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <map>

#include "common/paths.h"
#include "platform/ui/screen.h"
#include "support/file_faults.h"
#include "support/screen_test.h"

namespace nencho {
namespace {

using test::exists;
using test::goldenBytes;
using test::readBytes;
using test::readLines;
using test::writeBytes;
using test::writeLines;

// A full 32-line stored record for company 3. In order it holds the code, the capital, the
// business year start and end, nine quoted texts, the settlement date, and twelve further quoted
// texts that no box shows.
const std::vector<std::string> kStoredCompany3 = {"3",
                                                  "10000000",
                                                  "14",
                                                  "4",
                                                  "16",
                                                  "15",
                                                  "3",
                                                  "31",
                                                  "\"ヤマダショウジ\"",
                                                  "\"山田商事\"",
                                                  "\"東京都千代田区神田1-2-3\"",
                                                  "\"ヤマダタロウ\"",
                                                  "\"山田太郎\"",
                                                  "\"東京都港区1-1\"",
                                                  "\"小売業\"",
                                                  "\"神田\"",
                                                  "\"03-1234-5678\"",
                                                  "15",
                                                  "5",
                                                  "30",
                                                  "\"予備1\"",
                                                  "\"予備2\"",
                                                  "\"予備3\"",
                                                  "\"予備4\"",
                                                  "\"予備5\"",
                                                  "\"予備6\"",
                                                  "\"予備7\"",
                                                  "\"予備8\"",
                                                  "\"予備9\"",
                                                  "\"予備10\"",
                                                  "\"予備11\"",
                                                  "\"予備12\""};

// Company 3 as the boxes show it after a load.
const std::map<QString, QString> kCompany3Boxes = {
    {"Text1", "3"},
    {"Text11", "  10,000,000"},
    {"Text13", "14"},
    {"Text14", "4"},
    {"Text15", "16"},
    {"Text17", "15"},
    {"Text18", "3"},
    {"Text19", "31"},
    {"Text21", "15"},
    {"Text20", "5"},
    {"Text4", "30"},
    {"Text2", "ヤマダショウジ"},
    {"Text3", "山田商事"},
    {"Text5", "東京都千代田区神田1-2-3"},
    {"Text6", "ヤマダタロウ"},
    {"Text25", "山田太郎"},
    {"Text7", "東京都港区1-1"},
    {"Text8", "小売業"},
    {"Text9", "神田"},
    {"Text12", "03-1234-5678"},
};

// The fixture's dialogs record each shown message, the answers to give, beeps and tab moves, and
// the tests assert on them.
class Form11Test : public test::ScreenTest {
  protected:
    // As the main menu opens the screen: the year button, then the clear.
    Screen& open(const QString& year = "H17") {
        Screen& screen = screens::touch("Form11");
        // The year box text decides the name of the year folder that registration creates.
        screen.setTextOf("Text24", year);
        screen.press("Command36");
        screen.press("Command9");
        screens::show("Form11");
        return screen;
    }

    // Fills only the four boxes that Enter walks through: code, name, tax place and phone.
    void type(Screen& screen, const QString& code, const QString& name, const QString& place,
              const QString& phone) {
        screen.setTextOf("Text1", code);
        screen.setTextOf("Text3", name);
        screen.setTextOf("Text5", place);
        screen.setTextOf("Text12", phone);
    }

    void registerNew(Screen& screen) {
        // Code 5, with a name ending in a space and a place holding a comma. Tests that register
        // this way compare the result with company_new.txt.
        type(screen, "5", "山田商事 ", "東京都千代田区神田1-2-3, 4階", "03-1234-5678");
        test::click("Form11", "Command4");
    }

    // Checks only the listed boxes, so any box left out is not checked.
    void expectBoxes(Screen& screen, const std::map<QString, QString>& boxes) {
        for (const auto& [box, text] : boxes)
            EXPECT_EQ(screen.textOf(box).toStdString(), text.toStdString()) << box.toStdString();
    }
};

TEST_F(Form11Test, FirstRegistrationCreatesTheDataTreeAndWritesTheCompanyFile) {
    Screen& screen = open();
    // The data root is absent at the start, so the registration itself must create it.
    ASSERT_FALSE(exists("c:\\年末調整"));
    // Events from opening the screen are dropped, so only the registration's own events are
    // counted.
    clearEvents();
    registerNew(screen);

    EXPECT_EQ(readBytes(companyFilePath(5)), goldenBytes("company_new.txt"));
    // Besides the company folder, registration makes the person, ledger and year folders. The year
    // folder's name takes the year box text.
    for (const char* folder : {"c:\\年末調整\\年調法人名", "c:\\年末調整\\個人名",
                               "c:\\年末調整\\源泉簿", "c:\\年末調整\\H17年末調整"})
        EXPECT_TRUE(exists(folder)) << folder;
    // A registration ends silently and touches no other screen.
    EXPECT_TRUE(dialogs->messages.empty());
    // Together with the empty message list, no beep shows that success is silent.
    EXPECT_EQ(dialogs->beeps, 0);
    EXPECT_TRUE(eventsOf(ScreenEvent::Kind::Write).empty());
    EXPECT_TRUE(eventsOf(ScreenEvent::Kind::Press).empty());
}

TEST_F(Form11Test, FirstRegistrationWithoutAYearMakesTheBareYearFolder) {
    // With an empty year box, the year folder is named without a prefix.
    registerNew(open(""));
    EXPECT_TRUE(exists("c:\\年末調整\\年末調整"));
    EXPECT_TRUE(exists(companyFilePath(5)));
}

TEST_F(Form11Test, RegistrationStoresAnIndividualsYearWhateverALoadShowed) {
    writeLines(companyFilePath(3), kStoredCompany3);
    Screen& screen = open();
    screen.setTextOf("Text1", "3");
    // Loads company 3, then registers the loaded boxes under code 8. The written file must match
    // company_from_stored.txt.
    test::click("Form11", "Command6");
    screen.setTextOf("Text1", "8");
    test::click("Form11", "Command4");

    EXPECT_EQ(readBytes(companyFilePath(8)), goldenBytes("company_from_stored.txt"));
    // After registration, capital and settlement read 0 and the year reads 13-1 to 13-12-31. The
    // loaded start day 16 is kept, and the code box stays 8.
    expectBoxes(screen, {{"Text11", "0"},
                         {"Text13", "13"},
                         {"Text14", "1"},
                         {"Text15", "16"},
                         {"Text17", "13"},
                         {"Text18", "12"},
                         {"Text19", "31"},
                         {"Text21", "0"},
                         {"Text20", "0"},
                         {"Text4", "0"},
                         {"Text1", "8"}});
}

TEST_F(Form11Test, AnExistingCodeIsRewrittenOnlyAfterOk) {
    // The same steps run once for each answer to the overwrite question. TearDown and SetUp
    // between passes give the second pass a fresh drive and fresh dialogs.
    for (const MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
        SCOPED_TRACE(answer == MessageAnswer::Ok ? "OK" : "Cancel");
        Screen& screen = open();
        registerNew(screen);
        const std::string before = readBytes(companyFilePath(5));
        dialogs->messages.clear();
        // The first answer dismisses the warning. The second answers the question under test.
        dialogs->answers = {MessageAnswer::Ok, answer};
        screen.setTextOf("Text3", "鈴木商店");
        test::click("Form11", "Command4");

        // Overwriting always shows two dialogs: an exclamation warning with OK only, then a
        // question with OK and Cancel and no prompt.
        ASSERT_EQ(dialogs->messages.size(), 2u);
        const test::ShownMessage& warning = dialogs->messages[0];
        EXPECT_EQ(warning.title, "同じコード名があります");
        EXPECT_TRUE(warning.prompt.contains("既に存在します"));
        EXPECT_EQ(warning.icon, MessageIcon::Exclamation);
        EXPECT_EQ(warning.buttons, MessageButtons::Ok);
        const test::ShownMessage& question = dialogs->messages[1];
        EXPECT_EQ(question.title, "書き換えますか");
        EXPECT_TRUE(question.prompt.isEmpty());
        EXPECT_EQ(question.icon, MessageIcon::Question);
        EXPECT_EQ(question.buttons, MessageButtons::OkCancel);

        if (answer == MessageAnswer::Ok) {
            const std::vector<std::string> lines = readLines(companyFilePath(5));
            ASSERT_EQ(lines.size(), 32u);
            // Index 9 is the tenth line, where the name is stored.
            EXPECT_EQ(lines[9], "\"鈴木商店\"");
        } else {
            // Cancel must leave every byte of the earlier file as it was.
            EXPECT_EQ(readBytes(companyFilePath(5)), before);
        }
        // Resets the fixture by hand so the next loop pass starts clean.
        TearDown();
        SetUp();
    }
}

TEST_F(Form11Test, TheCodeBoxNamesTheCompany) {
    // Leading zeros are dropped: box 007 writes file 7, whose first line is 7.
    const std::pair<QString, std::int64_t> registered[] = {{"999", 999}, {"007", 7}};
    for (const auto& [box, code] : registered) {
        Screen& screen = open();
        type(screen, box, "山田商事", "", "");
        test::click("Form11", "Command4");
        ASSERT_TRUE(exists(companyFilePath(code))) << box.toStdString();
        EXPECT_EQ(readLines(companyFilePath(code)).front(), std::to_string(code));
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// A code is taken as typed: an empty box, words, a fraction or a misplaced separator are no
// code, never 999. The box is named, nothing is written, what was typed stays and the keys go
// back to the code box.
TEST_F(Form11Test, CodesNoListWouldShowAreRefused) {
    // Each entry is either outside 1 to 999 or not a plain number. A full-width space alone counts
    // as an empty box.
    for (const QString box :
         {"", "\u3000", "0", "-5", "1000", "12345678901", "12番", "7.5", "1,2", "1,234"}) {
        SCOPED_TRACE(box.toStdString());
        Screen& screen = open();
        // Lets the screen settle so focus is in place before typing.
        QApplication::processEvents();
        type(screen, box, "山田商事", "東京都", "03-1234-5678");
        // Focus is put on the button first, so the final focus check shows that the refusal moves
        // it back to the code box.
        test::tabInto(screen.controlWidget("Command4"));
        test::click("Form11", "Command4");
        // Exactly one message, titled 会社登録, whose prompt starts by naming the code box.
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages.back().title, "会社登録");
        EXPECT_TRUE(dialogs->messages.back().prompt.startsWith("会社コード"))
            << dialogs->messages.back().prompt.toStdString();
        expectBoxes(screen, {{"Text1", box},
                             {"Text3", "山田商事"},
                             {"Text5", "東京都"},
                             {"Text12", "03-1234-5678"}});
        EXPECT_EQ(QApplication::focusWidget(), screen.controlWidget("Text1"));
        dialogs->messages.clear();
    }
    // No refused registration may create even the company folder.
    EXPECT_FALSE(exists(companyFolder()));
}

TEST_F(Form11Test, AFolderThatCannotBeMadeIsReportedAndNothingWritten) {
    writeBytes("c:\\年末調整", "");  // a file where the data root belongs
    // The data root cannot be made as a folder, so registration shows one message and writes
    // nothing.
    registerNew(open());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "会社登録");
    EXPECT_FALSE(exists(companyFilePath(5)));
}

TEST_F(Form11Test, AMissingCompanyFolderBelowAnExistingRootIsMade) {
    // Only the person folder exists under the root. Registration must still add the other folders
    // and write the same bytes as a first registration.
    writeBytes("c:\\年末調整\\個人名\\1.txt", "");
    registerNew(open());
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(readBytes(companyFilePath(5)), goldenBytes("company_new.txt"));
    EXPECT_TRUE(exists("c:\\年末調整\\源泉簿"));
}

// A text no company record can hold, in any box registration stores, is named with its box
// before any question, and nothing is made or written; a character that shows nothing is named
// by its code point.
TEST_F(Form11Test, ATextTheFileCannotHoldIsRefusedByItsBoxBeforeAnyQuestion) {
    // Each case gives the box, the text typed there, and the tail of the message that must name
    // it.
    struct Case {
        const char* box;
        const char* typed;
        const char* told;
    };
    const Case cases[] = {
        {"Text3", "山田\"商事\"",
         "「法人名」に保存できない文字が含まれています。「\"」は保存できません。"},
        {"Text5", "A¥B", "「納税地」に保存できない文字が含まれています。「¥」は保存できません。"},
        {"Text12", "03-1234\u200B-5678",
         "「電話番号」に保存できない文字が含まれています。「見えない文字（U+"
         "200B）」は保存できません。"},
        {"Text25", "山田\u3000タ\u3099ロウ",
         "「代表者氏名」に保存できない文字が含まれています。「前の文字に付く濁点（U+3099）」は保存"
         "できません。"},
    };
    // Each case runs on a fresh code and again over the registered code 5. Refusing before any
    // question means the overwrite warning must never appear.
    for (const bool registered : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + (registered ? " over a registered company" : ""));
            Screen& screen = open();
            if (registered) registerNew(screen);
            // The snapshot taken before the click must equal the one after, so no file or folder
            // is made or changed.
            const auto before = test::dataSnapshot();
            dialogs->messages.clear();
            type(screen, "5", "山田商事", "東京都", "03-1234-5678");
            screen.setTextOf(c.box, c.typed);
            test::click("Form11", "Command4");
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].title, "会社登録");
            // The prompt is a fixed first line saying nothing was registered, then the box's own
            // reason.
            EXPECT_EQ(dialogs->messages[0].prompt, QString("会社は登録していません。\n") + c.told);
            EXPECT_EQ(test::dataSnapshot(), before);
            // The refused text stays in its box for the clerk to correct.
            EXPECT_EQ(screen.textOf(c.box), c.typed);
            // The box is emptied so the next case does not inherit the bad text.
            screen.setTextOf(c.box, "");
        }
    }
}

TEST_F(Form11Test, LoadFillsEveryBoxFromTheStoredFile) {
    writeLines(companyFilePath(3), kStoredCompany3);
    Screen& screen = open();
    // 003 names company 3, as with registration.
    screen.setTextOf("Text1", "003");
    test::click("Form11", "Command6");
    expectBoxes(screen, kCompany3Boxes);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form11Test, AFailedLoadEmptiesTheFieldsSaysWhyAndLeavesLaterLoadsWorking) {
    writeLines(companyFilePath(3), kStoredCompany3);
    // The first 19 lines, relabelled as code 6, make a record that ends early.
    std::vector<std::string> shortFile(kStoredCompany3.begin(), kStoredCompany3.begin() + 19);
    shortFile[0] = "6";
    writeLines(companyFilePath(6), shortFile);
    std::vector<std::string> mistyped = kStoredCompany3;
    mistyped[0] = "7";
    // A quoted text on the third line, where a number belongs.
    mistyped[2] = "\"平成\"";
    writeLines(companyFilePath(7), mistyped);

    Screen& screen = open();
    // What is wrong, in the clerk's words; a damaged record is named by its file.
    const std::pair<QString, QString> cases[] = {
        {"4", "会社コード 4 の会社は登録されていません"},
        {"", "会社コードを入力してください"},
        {"x", "会社コードには数字を入力してください"},
        {"7.5", "会社コードには数字を入力してください"},
        {"1,2", "会社コードには数字を入力してください"},
        {"6", "記録が途中で終わっています。\nc:\\年末調整\\年調法人名\\6.txt"},
        {"7",
         "数字であるはずのところに数字でないものがあります。\n"
         "c:\\年末調整\\年調法人名\\7.txt"},
    };
    for (const auto& [code, prompt] : cases) {
        SCOPED_TRACE(code.toStdString());
        // Company 3 is loaded before each case, so the failed load can be seen to empty boxes that
        // were full.
        screen.setTextOf("Text1", "3");
        test::click("Form11", "Command6");
        dialogs->messages.clear();
        screen.setTextOf("Text1", code);
        test::click("Form11", "Command6");
        for (const auto& [box, text] : kCompany3Boxes)
            EXPECT_EQ(screen.textOf(box), box == "Text15" ? text : "") << box.toStdString();
        // Each failure shows one 会社呼出 message. A damaged file's message names the file's path on a
        // second line.
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, "会社呼出");
        EXPECT_EQ(dialogs->messages[0].prompt, prompt);
    }
    // A good load after all the failures must fill every box again.
    screen.setTextOf("Text1", "3");
    test::click("Form11", "Command6");
    expectBoxes(screen, kCompany3Boxes);
}

TEST_F(Form11Test, DataLoadsTheCompanyChosenInTheMainMenu) {
    writeLines(companyFilePath(3), kStoredCompany3);
    Screen& screen = open();
    // Text23 holds the company chosen in the main menu. Command7 loads by it and ignores the code
    // box.
    screen.setTextOf("Text23", "3");
    test::click("Form11", "Command7");
    expectBoxes(screen, kCompany3Boxes);
}

TEST_F(Form11Test, DataWithoutAChosenCompanySaysSoAndChangesNothing) {
    Screen& screen = open();
    screen.setTextOf("Text3", "山田");
    test::click("Form11", "Command7");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title,
              "登録された会社を選択してください。または会社登録を先に実行してください。");
    // A name typed before the press stays, since nothing is loaded.
    EXPECT_EQ(screen.textOf("Text3"), "山田");
}

TEST_F(Form11Test, PrefillMapsTheCorporateTaxFileAndKeepsTheRepresentativesName) {
    // Corporate-tax file 12 stores code 21, so the code box takes 21 from inside the file, not the
    // 12 typed. Values map by position.
    writeLines(
        corporateTaxCompanyFilePath(12),
        {"21", "10000000", "14", "4", "1", "15", "3", "31", "\"カブシキガイシャアオバ\"",
         "\"株式会社青葉\"", "\"仙台市青葉区1-1\"", "\"アオバイチロウ\"", "\"仙台市泉区2-2\"",
         "\"製造業\"", "\"仙台北\"", "\"022-123-4567\"", "15", "5", "31"});
    Screen& screen = open();
    // The legacy layout has no representative name, so this typed name must survive the fill.
    screen.setTextOf("Text25", "青葉一郎");
    screen.setTextOf("Text1", "12");
    test::click("Form11", "Command11");
    expectBoxes(screen, {{"Text1", "21"},
                         {"Text11", "  10,000,000"},
                         {"Text13", "14"},
                         {"Text14", "4"},
                         {"Text15", "1"},
                         {"Text17", "15"},
                         {"Text18", "3"},
                         {"Text19", "31"},
                         {"Text21", "15"},
                         {"Text20", "5"},
                         {"Text4", "31"},
                         {"Text2", "カブシキガイシャアオバ"},
                         {"Text3", "株式会社青葉"},
                         {"Text5", "仙台市青葉区1-1"},
                         {"Text6", "アオバイチロウ"},
                         {"Text7", "仙台市泉区2-2"},
                         {"Text8", "製造業"},
                         {"Text9", "仙台北"},
                         {"Text12", "022-123-4567"},
                         {"Text25", "青葉一郎"}});
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form11Test, PrefillWithoutAFileEmptiesOnlyTheCodeBox) {
    Screen& screen = open();
    type(screen, "12", "山田商事", "東京都", "03");
    test::click("Form11", "Command11");
    // Only the code box empties. The other typed boxes and start day 1 stay.
    expectBoxes(screen, {{"Text1", ""},
                         {"Text3", "山田商事"},
                         {"Text5", "東京都"},
                         {"Text12", "03"},
                         {"Text15", "1"}});
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "法人税ファイルより呼出");
    // The prompt names the code asked for and the corporate-tax path on a second line.
    EXPECT_EQ(dialogs->messages[0].prompt,
              "法人税のデータに会社コード 12 の会社はありません\nc:\\法人税\\法人名\\12.txt");
}

// Each button sets the name box to the legal form alone, dropping the name typed before.
TEST_F(Form11Test, LegalFormButtonsReplaceTheWholeName) {
    Screen& screen = open();
    for (const auto& [button, name] :
         {std::pair{"Command1", "株式会社"}, {"Command2", "有限会社"}}) {
        screen.setTextOf("Text3", "山田商事");
        test::click("Form11", button);
        EXPECT_EQ(screen.textOf("Text3"), name);
    }
}

TEST_F(Form11Test, ClearEmptiesTheFieldsButKeepsStartDayCarriersAndMarks) {
    writeLines(companyFilePath(3), kStoredCompany3);
    Screen& screen = open();
    screen.setTextOf("Text23", "3");
    test::click("Form11", "Command7");
    // Clear after a load empties the company boxes but keeps start day 16. Its expectations cover
    // the chosen company, the year and the two * marks.
    test::click("Form11", "Command9");
    for (const auto& [box, text] : kCompany3Boxes)
        EXPECT_EQ(screen.textOf(box), box == "Text15" ? text : "") << box.toStdString();
    expectBoxes(screen, {{"Text23", "3"}, {"Text24", "H17"}, {"Text26", "*"}, {"Text30", "*"}});
}

// After a registration the keys go to the code box, its code selected: the next company's code
// typed replaces it, and no key is lost on the button.
TEST_F(Form11Test, AfterARegistrationTheCodeTypedGoesIntoTheCodeBox) {
    Screen& screen = open();
    // Lets the screen settle so focus is in place before registering.
    QApplication::processEvents();
    registerNew(screen);
    // Focus returns to the code box with its text selected. The single key typed next replaces 5
    // with 6 and registers nothing.
    auto* code = screen.control<QLineEdit>("Text1");
    EXPECT_EQ(QApplication::focusWidget(), code);
    QTest::keyClicks(QApplication::focusWidget(), "6");
    EXPECT_EQ(screen.textOf("Text1"), "6");
    EXPECT_EQ(screen.textOf("Text3"), "山田商事 ");  // the boxes still show what was registered
    EXPECT_FALSE(exists(companyFilePath(6)));
}

// The screen opens in the code box; Enter walks the four boxes and ends on 登録実行, where Enter
// registers, as the space bar does, as on any button: a company registered by keyboard only.
TEST_F(Form11Test, EnterMovesFromCodeToNameToTaxPlaceToPhoneThenRegisters) {
    // Each pass ends the walk with a different key on the register button: Return registers code 5
    // and Space registers code 6.
    for (const auto& [key, code] : {std::pair{Qt::Key_Return, 5}, std::pair{Qt::Key_Space, 6}}) {
        SCOPED_TRACE(code);
        // The fixture counts focus moves. Reset per pass, it must reach exactly four Enter moves.
        dialogs->tabs = 0;
        open();
        QApplication::processEvents();
        const char* order[] = {"Text1", "Text3", "Text5", "Text12", "Command4"};
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[0]);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(code));
        for (int i = 1; i < 5; ++i) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            // A raw KeyPress carrying "\r" is sent, as a keyboard Enter arrives.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QApplication::sendEvent(focused, &enter);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i]);
            // Name, tax place and phone each get a character, so registration has text to store.
            if (i < 4) QTest::keyClicks(QApplication::focusWidget(), "x");
        }
        EXPECT_EQ(dialogs->tabs, 4);
        // Reaching the button by Enter does not register. Only the key pressed on it does.
        EXPECT_FALSE(exists(companyFilePath(code)));
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(exists(companyFilePath(code)));
        // After keyboard registration, focus is back on the code box, ready for the next code.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[0]);
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

}  // namespace
}  // namespace nencho
