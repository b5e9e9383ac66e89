/*
 * Drives the person registration screen Form6 end to end. Each test types into its boxes and
 * options by control name, presses its buttons or sends keys, then checks three things: the record
 * files written under the year folder, the dialogs and beeps gathered in dialogs, and the presses,
 * shows, hides and notices gathered in events and follows. SetUp opens Form1 for the working year,
 * picks company 1 and shows Form6. It then clears the recorded events, so each check sees only
 * what the test itself caused. Year record paths come from yearFile, which is keyed like the
 * person files: company 1, code 5 gives key 105.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "ledger/ledger_grid.h"
#include "ledger/ui/form2_controls.h"
#include "platform/ui/screen.h"
#include "records/person_fixture.h"
#include "support/screen_test.h"
#include "yearend/dependants_file.h"

namespace nencho {
namespace {

using test::quoted;
using Kind = ScreenEvent::Kind;

// A Windows-style path as the screens see it. Paths built on it are handed to the test helpers as
// written, and are turned into host paths with drives->host before std::filesystem touches them.
const char* const kYearFolder = "c:\\年末調整\\H17年末調整\\";

// Joins key and kind with no separator, so key 105 and kind 4 give "1054.txt". Kind must stay a
// single digit: key 10 with kind 14 and key 11 with kind 4 would both give "114.txt".
std::string yearFile(int key, int kind) {
    return kYearFolder + std::to_string(key * 10 + kind) + ".txt";
}

class Form6Test : public test::ScreenTest {
  protected:
    // Text1 is written before Form6 is shown, so the screen opens with company 1 chosen.
    // clearEvents comes last, so start-up shows and presses do not count in tests that check the
    // exact events, such as the Show list checked after stepping.
    void SetUp() override {
        ScreenTest::SetUp();
        screens::touch("Form1");  // start-up: working year H17 and the data tree
        screens::write("Form6", "Text1", "1");
        screens::show("Form6");
        clearEvents();
    }

    // screens::touch hands back the registered Form6 each time, so state set through one call is
    // seen through the next. The close-box test checks that this instance stays registered.
    Screen& form() { return screens::touch("Form6"); }
    QString text(const char* box) { return form().textOf(box); }
    void type(const char* box, const QString& value) { form().setTextOf(box, value); }
    void choose(const char* option) { form().control<QRadioButton>(option)->setChecked(true); }
    // Defaults to Form6. Tests pass Form5 to see the dependants screen option that mirrors the own
    // condition chosen on this screen.
    bool selected(const char* option, const char* screen = "Form6") {
        return screens::touch(screen).control<QRadioButton>(option)->isChecked();
    }
    void tick(const char* box) { form().control<QCheckBox>(box)->setChecked(true); }
    bool ticked(const char* box) { return form().control<QCheckBox>(box)->isChecked(); }
    void click(const char* button) { test::click("Form6", button); }

    // Command4 is the load button (呼び出し), and it reads the code from Text5.
    void loadPerson(int code) {
        type("Text5", QString::number(code));
        click("Command4");
    }

    // Keeps the order the dialogs appeared in. A rewrite of an existing code can then be checked
    // as exactly its two dialogs, the duplicate notice and then the confirmation.
    std::vector<QString> titles() const {
        std::vector<QString> result;
        for (const auto& message : dialogs->messages) result.push_back(message.title);
        return result;
    }

    // Counts every entry in the person folder, which is one per registered person in these tests.
    // The directory_iterator constructor throws if the folder is absent, so tests expecting zero
    // rely on start-up having made it.
    std::size_t personFileCount() const {
        const auto folder = drives->host("c:\\年末調整\\個人名");
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                      std::filesystem::directory_iterator()));
    }
};

TEST_F(Form6Test, NewPersonIsWrittenWithNotesAndSpouseZerosAndTheNextCodeIsOffered) {
    // Codes 1 to 4 are taken, so once 5 is registered the first free code offered is 6.
    for (int code = 1; code <= 4; ++code) test::writePerson(1, code, "先の人");
    type("Text5", "5");
    type("Text6", "ヤマダ　タロウ");
    type("Text7", "山田　太郎");
    type("Text8", "東京都千代田区1-2");
    type("Text15", "青葉ビル3F");
    type("Text9", "45");
    type("Text10", "3");
    type("Text11", "12");
    choose("Option7");
    choose("Option13");
    tick("Check6");
    tick("Check3");
    choose("Option20");
    type("Text13", "4");
    type("Text14", "1");
    choose("Option27");
    type("Text20", "前職 株式会社ABC, 3月退職");
    // Choosing Option13 is already mirrored on Form5's Option1 before registering. Its clearing
    // below shows that resetting the own condition reaches that screen too.
    EXPECT_TRUE(selected("Option1", "Form5"));

    // A new code asks no question, so no answer is needed. Success shows only as the single beep
    // checked below.
    click("Command3");

    // The person record is compared byte for byte with a stored expectation, so any change in
    // order or quoting fails here.
    EXPECT_EQ(test::readBytes("c:\\年末調整\\個人名\\105.txt"),
              test::goldenBytes("person_105.txt"));
    // The notes record holds two quoted lines: Text20, then the second notes line, left empty
    // here.
    EXPECT_EQ(test::readLines(yearFile(105, 4)),
              (std::vector<std::string>{quoted("前職 株式会社ABC, 3月退職"), quoted("")}));
    EXPECT_EQ(test::readBytes(yearFile(105, 5)), test::goldenBytes("spouse_housing_zeros.txt"));
    // No other screen shows the person: none is cleared or taken up.
    for (const QString& press : eventsOf(Kind::Press))
        EXPECT_TRUE(press.startsWith("Form6.")) << press.toStdString();
    // After success the form resets to the next free code, empty typing boxes, and Text12 back to
    // the working year 17.
    EXPECT_EQ(text("Text5"), "6");
    for (const char* box : {"Text6", "Text7", "Text8", "Text15", "Text9", "Text16", "Text20"})
        EXPECT_EQ(text(box), "") << box;
    EXPECT_EQ(text("Text12"), "17");
    EXPECT_TRUE(selected("Option9"));
    EXPECT_TRUE(selected("Option22"));
    EXPECT_TRUE(selected("Option24"));
    EXPECT_FALSE(ticked("Check6"));
    EXPECT_FALSE(selected("Option1", "Form5"));
    EXPECT_TRUE(selected("Option27"));  // the pay kind carries over to the next person
    // Exactly one beep and no message mark a registration that needed no question.
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(Form6Test, LoadingThenRegisteringUnchangedRewritesTheSameLines) {
    test::writePerson(1, 3, "鈴木　花子",
                      {{2, quoted("スズキ　ハナコ")},
                       {4, quoted("住所の上")},
                       {5, quoted("平成")},
                       {6, "5"},
                       {7, "11"},
                       {8, "30"},
                       {9, quoted("取締役")},
                       {13, quoted("寡婦")},
                       {17, quoted("夫あり")},
                       {21, quoted("就　職")},
                       {22, quoted("退　職")},
                       {23, quoted("16")},
                       {24, quoted("4")},
                       {25, quoted("1")},
                       {26, quoted("乙欄")},
                       {27, quoted("災害者")},
                       {31, quoted("専従者給与")},
                       {32, quoted("住所の下")}});
    // The notes record at key 103 (company 1, code 3) gives Text20 its first line on loading.
    test::writeLines(yearFile(103, 4), {quoted("前職あり"), quoted("二行目")});
    const auto stored = test::readLines(test::personPath(1, 3));

    loadPerson(3);

    // Loading first writes the company and code into Text161 and Text162, then presses Form2's
    // Command2, in that order. Only these first three events are pinned.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0].control + "=" + events[0].text, "Text161=1");
    EXPECT_EQ(events[1].control + "=" + events[1].text, "Text162=3");
    EXPECT_EQ(events[2].form + "." + events[2].control, "Form2.Command2");
    EXPECT_EQ(text("Text7"), "鈴木　花子");
    EXPECT_EQ(text("Text16"), "取締役");
    EXPECT_EQ(text("Text12"), "16");
    EXPECT_EQ(text("Text20"), "前職あり");
    // 平成 selects Option4, 取締役 Option7, 寡婦 Option13 and 専従者給与 Option28, as the other tests' tables
    // also show.
    for (const char* option : {"Option4", "Option7", "Option13", "Option21", "Option28"})
        EXPECT_TRUE(selected(option)) << option;
    EXPECT_TRUE(selected("Option1", "Form5"));
    for (const char* box : {"Check1", "Check3", "Check5"}) EXPECT_TRUE(ticked(box)) << box;

    // Events from loading are cleared, so the press check below sees the registration alone.
    clearEvents();
    click("Command3");

    const auto rewritten = test::readLines(test::personPath(1, 3));
    // The rewrite has 43 lines. Only the first 32 must match what was stored; the lines after them
    // are not pinned.
    ASSERT_EQ(rewritten.size(), 43u);
    EXPECT_EQ(std::vector(rewritten.begin(), rewritten.begin() + 32),
              std::vector(stored.begin(), stored.begin() + 32));
    EXPECT_EQ(titles(), (std::vector<QString>{"同じコード名があります", "書き換えますか"}));
    // The confirmation offers OK and Cancel. With no answers set it is taken as OK, and the record
    // is rewritten.
    EXPECT_EQ(dialogs->messages[1].buttons, MessageButtons::OkCancel);
    for (const QString& press : eventsOf(Kind::Press)) EXPECT_FALSE(press.startsWith("Form2"));
    EXPECT_EQ(text("Text5"), "1");  // the first free code: person 1 has no record
    EXPECT_EQ(text("Text7"), "");
    EXPECT_EQ(dialogs->beeps, 1);
}

TEST_F(Form6Test, CancellingTheRewriteKeepsTheRecordAndTheScreen) {
    test::writePerson(1, 2, "元の名前");
    const std::string before = test::readBytes(test::personPath(1, 2));
    type("Text5", "2");
    type("Text7", "新しい名前");
    // The first dialog is acknowledged and the rewrite question is cancelled, so nothing may be
    // written.
    dialogs->answers = {MessageAnswer::Ok, MessageAnswer::Cancel};

    click("Command3");

    EXPECT_EQ(test::readBytes(test::personPath(1, 2)), before);
    // Not even the notes record is created for key 102.
    EXPECT_FALSE(test::exists(yearFile(102, 4)));
    EXPECT_EQ(text("Text5"), "2");
    EXPECT_EQ(text("Text7"), "新しい名前");
    EXPECT_TRUE(eventsOf(Kind::Press).empty());
    // No beep, because the beep marks only a completed registration.
    EXPECT_EQ(dialogs->beeps, 0);
}

// A registration leaves the screens showing another person as the clerk left them; those
// showing the registered person's code take it up again from the records, as the menu opens
// them: here the records another person left at the code, which the registration removed.
TEST_F(Form6Test, ARegistrationTakesUpAgainOnlyTheScreensShowingTheRegisteredPerson) {
    // Ledger data is left at code 2 (key 102, kind 0) although no person record exists there.
    test::writeBytes(yearFile(102, 0), test::goldenBytes("ledger_1020.txt"));
    test::writeLines(yearFile(102, 2), {"0"});  // a dependants record of the one before
    test::writePerson(1, 3, "三");
    // Form2 now shows code 2 with the records left there, and Text12 shows 250,000.
    test::openLedgerOf("1", "2");
    ASSERT_EQ(screens::read("Form2", "Text12"), "250,000");
    // Form4 shows person 3 instead. Its buttons load that person, and Text9 then gets a value
    // typed over it.
    Screen& insurance = screens::touch("Form4");
    for (const auto& [box, value] :
         {std::pair{"Text85", "H17"}, {"Text161", "1"}, {"Text162", "3"}})
        insurance.setTextOf(box, value);
    for (const char* button : {"Command36", "Command3", "Command2"}) insurance.press(button);
    insurance.setTextOf("Text9", "三の生命");  // typed for person 3, not computed
    // Form5 shows code 2, so it is showing the person about to be registered.
    Screen& dependants = screens::touch("Form5");
    for (const auto& [box, value] :
         {std::pair{"Text73", "H17"}, {"Text161", "1"}, {"Text162", "2"}})
        dependants.setTextOf(box, value);
    dependants.press("Command36");
    dependants.setTextOf("Text24", "前の人の家族");
    // Dialogs from opening the other screens are dropped, so only the registration's dialogs are
    // counted.
    dialogs->messages.clear();
    clearEvents();

    type("Text5", "2");
    type("Text7", "新しい人");
    click("Command3");

    EXPECT_EQ(titles(), std::vector<QString>{"個人登録"});  // the records left at the code
    // Form2 keeps code 2, but its figures are emptied because the ledger record left there was
    // removed.
    EXPECT_EQ(screens::read("Form2", "Text162"), "2");
    EXPECT_EQ(screens::read("Form2", "Text12"), "");
    EXPECT_EQ(dependants.textOf("Text24"), "");
    // Form4, showing person 3, keeps both its code and what was typed into it.
    EXPECT_EQ(insurance.textOf("Text162"), "3");
    EXPECT_EQ(insurance.textOf("Text9"), "三の生命");
    EXPECT_TRUE(pressesOn("Form4").empty());
}

// A new person at a code the ledger, 保険等 and 扶養控除等 show reaches them through the notice
// alone: none of their buttons is pressed, each is told once, and what was typed there for the
// person before is gone.
TEST_F(Form6Test, ARegistrationPressesNoButtonOfAnotherScreenAndEachIsToldOnce) {
    test::writeBytes(yearFile(102, 0), test::goldenBytes("ledger_1020.txt"));
    test::openLedgerOf("1", "2");
    // The pay box of ledger row 2, found by name and typed into directly rather than filled by
    // another screen.
    const QString typedPay = form2::boxName(ledgerRowBoxes(2).pay);
    screens::touch("Form2").setTextOf(typedPay, "300000");  // typed, not handed on
    std::vector<Screen*> sheets;
    for (const char* form : {"Form4", "Form5"}) {
        Screen& sheet = screens::touch(form);
        // The year box has a different name on each sheet: Text85 on Form4, Text73 on Form5.
        const char* yearBox = QString(form) == "Form4" ? "Text85" : "Text73";
        for (const auto& [box, value] :
             {std::pair{yearBox, "H17"}, {"Text161", "1"}, {"Text162", "2"}})
            sheet.setTextOf(box, value);
        // Pressed before the clearEvents below, so these presses do not count in the checks after
        // registering.
        sheet.press("Command36");
        sheets.push_back(&sheet);
    }
    sheets[0]->setTextOf("Text9", "前の人の生命");
    sheets[1]->setTextOf("Text24", "前の人の家族");
    dialogs->messages.clear();
    clearEvents();

    type("Text5", "2");
    type("Text7", "新しい人");
    click("Command3");

    for (const char* other : {"Form2", "Form4", "Form5"}) {
        EXPECT_TRUE(pressesOn(other).empty()) << other;
        // Each of the three screens must appear exactly once in follows, and no press may reach
        // any of them.
        EXPECT_EQ(std::count(follows.begin(), follows.end(), other), 1) << other;
    }
    EXPECT_EQ(screens::read("Form2", typedPay), "");
    EXPECT_EQ(screens::read("Form2", "Text12"), "");
    EXPECT_EQ(sheets[0]->textOf("Text9"), "");
    EXPECT_EQ(sheets[1]->textOf("Text24"), "");
}

// A status set over an existing person counts at once: the person's dependants record of the
// year is computed again with it in the same piece of work as the person record, and the sheet
// showing the person shows it.
TEST_F(Form6Test, AStatusRegisteredOverAPersonCountsInTheDependantsRecordAtOnce) {
    test::writePerson(1, 3, "三");
    DependantsRecord stored;
    // One dependant and a total deduction of 760,000, which Form5 shows as 760,000円 once the sheet
    // is taken up.
    stored.dependants[0] = {"三の長男", "長男", "", "", "", "", "", ""};
    stored.dependantsInAll = 1;
    stored.basicAndDependantsDeduction = 760'000;
    stored.totalDeduction = 760'000;
    // Saved under key 103, that is company 1, code 3, the same key yearFile uses for this person.
    DependantsFile::save("H17", 103, stored);
    Screen& dependants = screens::touch("Form5");
    for (const auto& [box, value] :
         {std::pair{"Text73", "H17"}, {"Text161", "1"}, {"Text162", "3"}})
        dependants.setTextOf(box, value);
    // These presses take up and show the stored record before the own condition is changed.
    for (const char* button : {"Command36", "Command10", "Command9", "Command22"})
        dependants.press(button);
    ASSERT_EQ(dependants.textOf("Text23"), "760,000円");

    loadPerson(3);
    choose("Option12");  // 障害者
    clearEvents();
    click("Command3");  // after "書き換えますか" answered OK

    const auto record = DependantsFile::load("H17", 103);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->personDisabledWidowOrStudent, 270'000);
    // 270,000 is added to the stored 760,000, giving 1,030,000, while the dependant line stays as
    // stored.
    EXPECT_EQ(record->totalDeduction, 1'030'000);
    EXPECT_EQ(record->dependants[0].name, "三の長男");
    EXPECT_EQ(dependants.textOf("Text23"), "1,030,000円");
    EXPECT_EQ(dependants.textOf("Text50"), "障害者");
    // The sheet follows the notice alone, once.
    EXPECT_TRUE(pressesOn("Form5").empty());
    EXPECT_EQ(std::count(follows.begin(), follows.end(), "Form5"), 1);
    for (const QString& press : eventsOf(Kind::Press)) EXPECT_FALSE(press.startsWith("Form2"));
    EXPECT_EQ(titles(), (std::vector<QString>{"同じコード名があります", "書き換えますか"}));
}

TEST_F(Form6Test, CodesOutsideOneToNinetyNineAreRefusedAndNothingIsWritten) {
    // Company 2, code 5 has key 205, which is also 100 + 105, where code 105 in company 1 would
    // land. This record must come through unchanged.
    test::writePerson(2, 5, "別の会社の人");
    // Each code is either outside 1 to 99 or not a whole number; 99.6 is refused rather than
    // rounded.
    for (const char* code : {"100", "105", "0", "-1", "99.6"}) {
        dialogs->messages.clear();
        type("Text5", code);
        type("Text7", "名前");
        click("Command3");
        ASSERT_EQ(dialogs->messages.size(), 1u) << code;
        EXPECT_EQ(dialogs->messages[0].title, "個人登録") << code;
        EXPECT_EQ(text("Text5"), code);
        EXPECT_EQ(text("Text7"), "名前");
    }
    // Only the company 2 file exists.
    EXPECT_EQ(personFileCount(), 1u);
    EXPECT_EQ(test::readLines(test::personPath(2, 5))[2], quoted("別の会社の人"));
    EXPECT_EQ(dialogs->beeps, 0);
}

TEST_F(Form6Test, WithoutACompanyTheRegistrationSaysSoAndWritesNothing) {
    // An empty company box means no company is chosen.
    type("Text1", "");
    type("Text5", "5");
    click("Command3");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title,
              "登録された会社を選択してください。または会社登録を先に実行してください。");
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(personFileCount(), 0u);
}

TEST_F(Form6Test, TypedTextsAreStoredAsTypedAndAnEmptyBirthNumberAsZero) {
    type("Text5", "1");
    type("Text9", "");
    type("Text10", "");
    type("Text11", "12");
    type("Text16", "部長");
    click("Command3");
    const auto lines = test::readLines(test::personPath(1, 1));
    EXPECT_EQ(std::vector(lines.begin() + 4, lines.begin() + 9),
              (std::vector<std::string>{quoted("昭和"), "0", "0", "12", quoted("部長")}));
    EXPECT_EQ(lines[22], quoted("17"));  // the proposed year, though neither 就職 nor 退職
}

// A birth date or person code is taken as typed or refused by its box, an empty code too: nothing
// is written, and what the clerk typed stays.
TEST_F(Form6Test, ABirthDateOrCodeThatIsNoNumberAsTypedIsRefusedByItsBox) {
    test::writePerson(1, 1, "一");
    struct Case {
        const char* box;
        const char* typed;
        const char* caption;
    };
    // Each case names a box, a refused entry, and the caption its prompt begins with. The last two
    // show that an empty code, or one of an ideographic space only, is asked for by name.
    const Case cases[] = {
        {"Text9", "昭和50", "生年月日の年"},
        {"Text9", "S45", "生年月日の年"},
        {"Text9", "100", "生年月日の年"},
        {"Text10", "-5", "生年月日の月"},
        {"Text10", "13", "生年月日の月"},
        {"Text11", "32", "生年月日の日"},
        {"Text11", "1.5", "生年月日の日"},
        {"Text5", "4番", "個人コード"},
        {"Text5", "7.5", "個人コード"},
        {"Text5", "1,2", "個人コード"},
        {"Text5", "", "個人コードを入力してください"},
        {"Text5", "\u3000", "個人コードを入力してください"},
    };
    // Typed before every case, to show that a refusal keeps the other boxes as the clerk left
    // them.
    const std::pair<const char*, const char*> typedBoxes[] = {
        {"Text6", "ア"}, {"Text7", "名"}, {"Text8", "上"}, {"Text15", "下"}, {"Text20", "メモ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // Code 2 is free, so a case wrongly accepted would create a second person file or notes
        // for key 102.
        type("Text5", "2");
        for (const auto& [box, typed] : typedBoxes) type(box, typed);
        type(c.box, c.typed);
        dialogs->messages.clear();
        // Refusals must not beep, so the count is taken before each press.
        const int beeps = dialogs->beeps;
        click("Command3");
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].title, "個人登録");
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(c.caption))
            << dialogs->messages[0].prompt.toStdString();
        EXPECT_EQ(dialogs->beeps, beeps);
        EXPECT_EQ(personFileCount(), 1u);
        EXPECT_FALSE(test::exists(yearFile(102, 4)));
        EXPECT_EQ(text(c.box), c.typed);
        for (const auto& [box, typed] : typedBoxes) EXPECT_EQ(text(box), typed) << box;
        // Clearing the case's box lets the next case start valid: an empty birth number stores as
        // 0, and Text5 is typed again each round.
        type(c.box, "");
    }
}

TEST_F(Form6Test, APersonCodeThatIsNoNumberAsTypedLoadsNobodyAndSaysSo) {
    test::writePerson(1, 8, "八");
    // A lenient parse could read both as 8, by rounding 7.5 or taking the leading digit, so person
    // 8's name must not appear.
    for (const char* typed : {"7.5", "8番"}) {
        dialogs->messages.clear();
        type("Text5", typed);
        click("Command4");
        ASSERT_EQ(dialogs->messages.size(), 1u) << typed;
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("個人コード")) << typed;
        EXPECT_NE(text("Text7"), "八") << typed;
    }
}

TEST_F(Form6Test, AStoreThatCannotHoldATextReportsItAndWritesNothing) {
    type("Text5", "1");
    // A double quote in the name is refused with one message, the box keeps it, and no file is
    // made.
    type("Text7", "山田\"太郎");
    click("Command3");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "個人登録");
    EXPECT_EQ(personFileCount(), 0u);
    EXPECT_EQ(text("Text7"), "山田\"太郎");
}

// The person record and the notes are registered together or not at all: a text that no
// record can hold, in any box registration stores, writes nothing and is named.
TEST_F(Form6Test, ATextNoRecordCanHoldRegistersNothingAndNamesItsBox) {
    struct Case {
        const char* box;
        QString typed;
        QString told;
    };
    // Each case gives the box, the text it cannot store, and the full prompt that follows the line
    // saying nothing was registered.
    const Case cases[] = {
        {"Text20", "前職\"ABC\"",
         "「特記事項の1行目」に保存できない文字が含まれています。「\"」は保存できません。"},
        {"Text20", "𠮷野商店",
         "「特記事項の1行目」に保存できない文字が含まれています。「𠮷」は保存できません。"},
        {"Text21", "3月退職\n",
         "「特記事項の2行目」に保存できない文字が含まれています。改行は保存できません。"},
        {"Text16", "部長😀", "「役職」に保存できない文字が含まれています。「😀」は保存できません。"},
    };
    for (const Case& c : cases) {
        dialogs->messages.clear();
        type("Text5", "1");
        type("Text7", "山田　太郎");
        type(c.box, c.typed);
        click("Command3");
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.box;
        EXPECT_EQ(dialogs->messages[0].title, "個人登録");
        EXPECT_EQ(dialogs->messages[0].prompt, "個人は登録していません。\n" + c.told);
        EXPECT_EQ(personFileCount(), 0u) << c.box;
        // Neither the notes record nor the spouse record is written, since the person and the
        // notes are stored together or not at all.
        EXPECT_FALSE(test::exists(yearFile(101, 4))) << c.box;
        EXPECT_FALSE(test::exists(yearFile(101, 5))) << c.box;
        EXPECT_EQ(text(c.box), c.typed);  // the screen keeps what was typed, to be mended
        EXPECT_EQ(dialogs->beeps, 0);
        // Clearing the box lets the next case fail only on its own text.
        type(c.box, "");
    }
    // A wave dash an input method types is stored as its twin.
    type("Text20", "1月〜3月");
    click("Command3");
    EXPECT_EQ(test::readLines(yearFile(101, 4)),
              (std::vector<std::string>{quoted("1月～3月"), quoted("")}));
}

TEST_F(Form6Test, AFailedNotesStoreIsReportedAndThePersonStaysStored) {
    // A folder standing where the notes record goes makes its store fail.
    std::filesystem::create_directories(drives->host(yearFile(101, 4)));
    type("Text5", "1");
    type("Text7", "名");
    click("Command3");
    // The person file stays written even though the notes store failed.
    EXPECT_TRUE(test::exists(test::personPath(1, 1)));
    EXPECT_EQ(titles(), std::vector<QString>{"特記事項登録"});
    EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(
        "個人は登録しましたが、特記事項を保存できませんでした。\n"));
    // The form still moves on to the next code and beeps, as after a full success.
    EXPECT_EQ(text("Text5"), "2");
    EXPECT_EQ(dialogs->beeps, 1);
}

// A notes record that cannot be read is told as the person is loaded, and a registration writes
// nothing over it: the clerk reads which record and how to mend it.
TEST_F(Form6Test, ANotesRecordThatCannotBeReadIsNotWrittenOver) {
    test::writePerson(1, 1, "一");
    // A single quoted line, where a notes record holds two.
    test::writeLines(yearFile(101, 4), {"\"壊れた\""});
    const std::string damaged = test::readBytes(yearFile(101, 4));
    type("Text5", "1");
    click("Command4");  // 呼び出し
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(dialogs->messages[0].prompt.startsWith("特記事項の記録を読めません。"));
    dialogs->messages.clear();
    type("Text7", "名");
    // Both answers are OK, so the person record is rewritten.
    dialogs->answers.assign({MessageAnswer::Ok, MessageAnswer::Ok});  // 書き換えますか
    click("Command3");
    // The unreadable notes record stays byte for byte as it was.
    EXPECT_EQ(test::readBytes(yearFile(101, 4)), damaged);
    ASSERT_FALSE(dialogs->messages.empty());
    const QString told = dialogs->messages.back().prompt;
    EXPECT_TRUE(told.contains("特記事項の記録を読めないため、書き換えていません。"))
        << told.toStdString();
    // The adjacent literals join into "1014.txt", the notes file of key 101.
    EXPECT_TRUE(
        told.contains("101"
                      "4.txt"))
        << told.toStdString();
}

TEST_F(Form6Test, RegistrationMakesEveryMissingFolderOfTheDataTree) {
    // The whole year folder is removed, so registration must make its folders again before
    // writing.
    std::filesystem::remove_all(drives->host("c:\\年末調整\\H17年末調整"));
    type("Text5", "1");
    click("Command3");
    EXPECT_TRUE(test::exists(test::personPath(1, 1)));
    EXPECT_TRUE(test::exists(yearFile(101, 4)));
    EXPECT_TRUE(test::exists(yearFile(101, 5)));
}

TEST_F(Form6Test, AnExistingSpouseAndHousingRecordSurvivesRegistration) {
    // Ten lines of a spouse and housing record entered earlier. Registration must leave them and
    // not write the ten zeros a new person gets.
    const std::vector<std::string> entered{
        "120000", "500000", "0", "0", quoted("ヤマダ　ハナコ"), quoted("山田　花子"),
        "0",      "0",      "0", "0"};
    test::writePerson(1, 1, "一");  // registered earlier: his record is rewritten
    test::writeLines(yearFile(101, 5), entered);
    type("Text5", "1");
    click("Command3");
    EXPECT_EQ(titles(), (std::vector<QString>{"同じコード名があります", "書き換えますか"}));
    EXPECT_EQ(test::readLines(yearFile(101, 5)), entered);
}

// Year files at a code without a person belong to someone whose deletion was cut short: the
// new person takes over none of them, and the clerk is told.
TEST_F(Form6Test, ANewPersonTakesOverNothingLeftAtHisCode) {
    // Five files are left at code 2 with no person record there.
    for (int kind : {0, 2, 3, 4, 5})
        test::writeLines(yearFile(102, kind), {"1020", quoted("前の人のデータ")});
    type("Text5", "2");
    type("Text7", "新しい人");
    type("Text20", "新しいメモ");
    click("Command3");

    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "個人登録");
    // The prompt counts all five files.
    EXPECT_EQ(dialogs->messages[0].prompt,
              "個人コード 2 に残っていた以前の個人のデータ（ファイル 5 個）を削除してから"
              "登録しました。");
    EXPECT_EQ(test::readLines(test::personPath(1, 2))[2], quoted("新しい人"));
    // Kinds 0, 2 and 3 are deleted. Kinds 4 and 5 are written fresh for the new person: the notes
    // with the new text, and the spouse record as ten zeros.
    for (int kind : {0, 2, 3}) EXPECT_FALSE(test::exists(yearFile(102, kind))) << kind;
    EXPECT_EQ(test::readLines(yearFile(102, 4))[0], quoted("新しいメモ"));
    EXPECT_EQ(test::readLines(yearFile(102, 5)), std::vector<std::string>(10, "0"));
}

TEST_F(Form6Test, NotesAndStatusBoxesDoNotCarryOverToTheNextPerson) {
    test::writePerson(1, 1, "一", {{17, quoted("夫あり")}, {19, quoted("死亡退職")}});
    test::writeLines(yearFile(101, 4), {quoted("一の前職"), quoted("一の二行目")});
    test::writePerson(1, 2, "二");

    loadPerson(1);
    EXPECT_EQ(text("Text20"), "一の前職");
    EXPECT_TRUE(ticked("Check1"));
    EXPECT_TRUE(ticked("Check4"));

    // Person 2 stores neither word, so the boxes must clear rather than keep person 1's state.
    loadPerson(2);
    EXPECT_EQ(text("Text20"), "");
    EXPECT_EQ(text("Text21"), "");
    EXPECT_FALSE(ticked("Check1"));
    EXPECT_FALSE(ticked("Check4"));

    click("Command3");  // unchanged, after "書き換えますか" answered OK
    const auto lines = test::readLines(test::personPath(1, 2));
    EXPECT_EQ(lines[16], quoted(""));
    EXPECT_EQ(lines[18], quoted(""));
    EXPECT_EQ(test::readLines(yearFile(102, 4)),
              (std::vector<std::string>{quoted(""), quoted("")}));
}

TEST_F(Form6Test, EraPositionAndPayKindOfThePersonBeforeAreNotShownForThePersonLoaded) {
    test::writePerson(1, 1, "一",
                      {{5, quoted("平成")}, {9, quoted("取締役")}, {28, quoted("役員報酬")}});
    // No era, position or pay kind the options know: a free position, the rest empty.
    test::writePerson(1, 2, "二", {{5, quoted("")}, {9, quoted("部長")}});
    const auto stored = test::readLines(test::personPath(1, 2));

    loadPerson(1);
    // Person 1 sets the era, position and pay kind options first, so loading person 2 must clear
    // them.
    for (const char* option : {"Option4", "Option7", "Option5"})
        ASSERT_TRUE(selected(option)) << option;

    loadPerson(2);
    for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option6", "Option7",
                               "Option8", "Option9", "Option5", "Option26", "Option27", "Option28"})
        EXPECT_FALSE(selected(option)) << option;
    EXPECT_EQ(text("Text16"), "部長");

    click("Command3");  // unchanged, after "書き換えますか" answered OK
    const auto rewritten = test::readLines(test::personPath(1, 2));
    ASSERT_EQ(rewritten.size(), 43u);
    EXPECT_EQ(std::vector(rewritten.begin(), rewritten.begin() + 32),
              std::vector(stored.begin(), stored.begin() + 32));
}

TEST_F(Form6Test, OwnConditionsAndPayKindsMapBothWaysThroughTheScreen) {
    struct Own {
        const char* option;
        int line;
        const char* word;
        const char* dependantsOption;
    };
    // Each own condition has one line from 10 to 16 for its word, plus an option mirrored on
    // Form5.
    const Own conditions[] = {
        {"Option11", 10, "特別障害者", "Option2"}, {"Option12", 11, "障害者", "Option1"},
        {"Option10", 12, "老年者", "Option7"},     {"Option13", 13, "寡婦", "Option1"},
        {"Option14", 14, "特別寡婦", "Option12"},  {"Option15", 15, "寡夫", "Option1"},
        {"Option16", 16, "勤労学生", "Option1"},
    };
    const std::pair<const char*, const char*> payKinds[] = {{"Option5", "役員報酬"},
                                                            {"Option26", "給与賞与"},
                                                            {"Option27", "給与"},
                                                            {"Option28", "専従者給与"}};
    int code = 0;
    for (const Own& own : conditions) {
        ++code;
        // code % 4 walks through the pay kinds: code 1 gives Option26, code 4 gives Option5.
        const auto& [payOption, payWord] = payKinds[code % 4];
        type("Text5", QString::number(code));
        choose(own.option);
        choose(payOption);
        click("Command3");

        const auto lines = test::readLines(test::personPath(1, code));
        // Only the chosen condition's line holds its word; the other six lines are stored empty.
        for (int line = 10; line <= 16; ++line)
            EXPECT_EQ(lines[line - 1], quoted(line == own.line ? own.word : "")) << own.word;
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(lines[27 + kind], quoted(kind == code % 4 ? payWord : "")) << payWord;

        // Another pay kind is chosen first, so the load must select the stored one again rather
        // than keep the screen's choice.
        choose(payKinds[(code + 1) % 4].first);
        loadPerson(code);
        EXPECT_TRUE(selected(own.option)) << own.word;
        EXPECT_TRUE(selected(own.dependantsOption, "Form5")) << own.word;
        EXPECT_TRUE(selected(payOption)) << payWord;
        click("Command6");
    }
}

TEST_F(Form6Test, SteppingLoadsTheNeighboursAndClearsAtPersonZero) {
    test::writePerson(1, 1, "一");
    test::writePerson(1, 2, "二");
    test::writePerson(1, 3, "三");
    type("Text5", "2");

    // Command16 steps to the next code, from 2 to 3, and loads it.
    click("Command16");
    EXPECT_EQ(text("Text7"), "三");
    // Stepping hides each other screen and shows only Form1 and then Form6.
    const auto hidden = eventsOf(Kind::Hide);
    for (const char* screen : {"Form2", "Form3", "Form4", "Form5", "Form7", "Form8", "Form9",
                               "Form10", "Form11", "Form12", "Form13"})
        EXPECT_NE(std::find(hidden.begin(), hidden.end(), screen), hidden.end()) << screen;
    EXPECT_EQ(eventsOf(Kind::Show), (std::vector<QString>{"Form1", "Form6"}));

    // Command15 steps back twice, from 3 to 1, and hands code 1 to Form2.
    click("Command15");
    click("Command15");
    EXPECT_EQ(text("Text7"), "一");
    EXPECT_EQ(screens::read("Form2", "Text162"), "1");

    // Stepping back from 1 reaches person zero, which empties the screen.
    click("Command15");
    EXPECT_EQ(text("Text5"), "");
    EXPECT_EQ(text("Text7"), "");

    // A code that is no number makes the step do nothing.
    type("Text5", "x");
    click("Command16");
    EXPECT_EQ(text("Text5"), "x");
}

TEST_F(Form6Test, LastNumberOffersTheGapAndEndsWithoutACompanyOrOnLoopingCodes) {
    // Code 4 is the gap.
    for (int code : {1, 2, 3, 5}) test::writePerson(1, code, "人");
    // Command14 offers 4, the first free code, and Text4 shows 3.
    click("Command14");
    EXPECT_EQ(text("Text5"), "4");
    EXPECT_EQ(text("Text4"), "3");

    // Without a company the search offers 1.
    type("Text1", "");
    click("Command14");
    EXPECT_EQ(text("Text5"), "1");

    // Person 1 of company 2 stores code 0, which would send the search back to 1 for ever.
    test::writeLines(test::personPath(2, 1), test::personRecordLines(0, "戻る人"));
    type("Text1", "2");
    click("Command14");
    EXPECT_EQ(text("Text5"), "1");
}

TEST_F(Form6Test, DataLoadsTheChosenPersonAndShowsTheWorkingYear) {
    test::writePerson(1, 2, "二", {{23, quoted("16")}});
    type("Text2", "2");
    click("Command1");
    EXPECT_EQ(text("Text5"), "2");
    EXPECT_EQ(text("Text7"), "二");
    EXPECT_EQ(text("Text12"), "17");
    EXPECT_EQ(text("Text9"), "0");  // a stored zero birth date shows as 0

    // An empty choice loads nobody and clears the name.
    type("Text2", "");
    click("Command1");
    EXPECT_EQ(text("Text7"), "");
}

TEST_F(Form6Test, EnterMovesOnFromTheTypingBoxesAndAnyKeyOnTheButtonRegisters) {
    // Sends one key press straight to a control, carrying the text that key would type.
    auto key = [this](const char* control, Qt::Key code, const QString& typed) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(form().controlWidget(control), &event);
    };
    key("Text7", Qt::Key_Return, "\r");
    key("Text21", Qt::Key_Enter, "\r");
    // Enter in Text7 and in Text21 each moves on once, and each move is counted in dialogs->tabs.
    EXPECT_EQ(dialogs->tabs, 2);
    key("Text16", Qt::Key_Return, "\r");
    key("Text13", Qt::Key_Return, "\r");
    key("Text7", Qt::Key_A, "a");
    // Enter in Text16 or Text13, or a letter in Text7, adds no move.
    EXPECT_EQ(dialogs->tabs, 2);

    key("Command3", Qt::Key_A, "a");  // an empty code: refused by its name, nothing written
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "個人コードを入力してください");
    EXPECT_EQ(text("Text5"), "");
    EXPECT_EQ(personFileCount(), 0u);
}

// A clerk types person after person with the keys alone: Enter from box to box, one key on
// 登録実行, and at once the next person's code.
TEST_F(Form6Test, AKeyTypedRightAfterARegistrationStartsTheNextPersonAndRegistersNobody) {
    // Focus starts in the code box, where a Tab would put it.
    test::tabInto(form().controlWidget("Text5"));
    auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    // Digits come from the keys, Japanese text from the input method's commit.
    auto typeAndEnter = [&](const QString& text) {
        QWidget* box = QApplication::focusWidget();
        // Text starting with an ASCII character is clicked in as keys; any other text arrives as
        // an input method commit.
        if (text.front().unicode() < 0x80) {
            QTest::keyClicks(box, text);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
        }
        enter();
    };
    // Six typed boxes, then two Enters past the notes lines, land on Command3.
    auto typePerson = [&](const QString& reading, const QString& name) {
        for (const QString& text :
             {reading, name, QString("東京都"), QString("45"), QString("3"), QString("12")})
            typeAndEnter(text);
        enter();  // no notes
        enter();
        // A failing ASSERT here returns only from the lambda, and the test goes on.
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "Command3");
    };

    typeAndEnter("1");
    typePerson("ヤマダ", "山田");
    enter();  // 登録実行
    ASSERT_EQ(personFileCount(), 1u);
    EXPECT_EQ(test::readLines(test::personPath(1, 1))[2], quoted("山田"));
    auto* code = form().control<QLineEdit>("Text5");
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(code->selectedText(), "2");  // the code offered, replaced by the code typed

    // Typing 2 over the selected offer replaces it and must not register again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::NoModifier);
    EXPECT_EQ(personFileCount(), 1u);
    EXPECT_EQ(text("Text5"), "2");
    enter();
    typePerson("スズキ", "鈴木");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // any key registers
    ASSERT_EQ(personFileCount(), 2u);
    EXPECT_EQ(test::readLines(test::personPath(1, 2))[2], quoted("鈴木"));
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(text("Text5"), "3");

    // A code forgotten registers nobody and is asked for by its name: the keys go to its box,
    // and what was typed stays for the code typed next.
    type("Text5", "");
    enter();
    typePerson("サトウ", "佐藤");
    enter();
    EXPECT_EQ(personFileCount(), 2u);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "個人コードを入力してください");
    EXPECT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(text("Text7"), "佐藤");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3, Qt::NoModifier);
    // Nine Enters reach Command3: one from the code box, six past the typed boxes and two past the
    // notes lines.
    for (int box = 0; box < 9; ++box) enter();
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "Command3");
    enter();
    ASSERT_EQ(personFileCount(), 3u);
    EXPECT_EQ(test::readLines(test::personPath(1, 3))[2], quoted("佐藤"));
}

// What the clerk enters beyond the fifteen characters of an address box is cut from the end of
// what was entered, with a beep; what the box held stays.
TEST_F(Form6Test, AnOverlongPasteOrInputMethodCommitKeepsItsFirstCharactersWithABeep) {
    const QString sixteen = "東京都千代田区丸の内一丁目一番地";
    // Every character here is in the Basic Multilingual Plane, so size() counts characters.
    ASSERT_EQ(sixteen.size(), 16);
    const QString fourteen = sixteen.left(14);
    enum class Entry { Paste, Commit };
    struct Case {
        Entry how;
        QString before;
        int cursor;
        QString entered;
        QString after;
        int beeps;
    };
    // Fourteen characters plus 青葉ビル leave room only for 青, whether it is added at the end or at
    // cursor 2. A full box of fifteen takes nothing more.
    const Case cases[] = {
        {Entry::Paste, "", 0, sixteen, sixteen.left(15), 1},
        {Entry::Commit, "", 0, sixteen, sixteen.left(15), 1},
        {Entry::Commit, "", 0, sixteen.left(15), sixteen.left(15), 0},
        {Entry::Paste, fourteen, 14, "青葉ビル", fourteen + "青", 1},
        {Entry::Commit, fourteen, 2, "青葉ビル", fourteen.left(2) + "青" + fourteen.mid(2), 1},
        {Entry::Paste, sixteen.left(15), 15, "3F", sixteen.left(15), 1},
    };
    int row = 0;
    for (const Case& c : cases) {
        // Both address boxes must behave the same way.
        for (const char* name : {"Text8", "Text15"}) {
            auto* box = form().control<QLineEdit>(name);
            type(name, c.before);
            box->setCursorPosition(c.cursor);
            const int beeps = dialogs->beeps;
            if (c.how == Entry::Paste) {
                // Ctrl+V pastes the clipboard, as a clerk would.
                QApplication::clipboard()->setText(c.entered);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(c.entered);
                QApplication::sendEvent(box, &commit);
            }
            EXPECT_EQ(box->text(), c.after) << "case " << row << " " << name;
            EXPECT_EQ(dialogs->beeps - beeps, c.beeps) << "case " << row << " " << name;
        }
        ++row;
    }

    // A longer stored address is shown whole; the clerk may shorten it, never lengthen it.
    const QString stored = "北海道札幌市中央区北一条西二丁目三番地";
    auto* box = form().control<QLineEdit>("Text8");
    type("Text8", stored);
    box->setCursorPosition(static_cast<int>(stored.size()));
    const int beeps = dialogs->beeps;
    QTest::keyClick(box, Qt::Key_Backspace);
    // The 19 stored characters shorten to 18.
    EXPECT_EQ(box->text(), stored.chopped(1));
    QTest::keyClicks(box, "ab");
    // The a brings the text back to 19, the stored length. The b would go beyond that, so it is
    // refused with the one beep.
    EXPECT_EQ(box->text(), stored.chopped(1) + "a");
    EXPECT_EQ(dialogs->beeps - beeps, 1);
}

TEST_F(Form6Test, AddressBoxesTakeFifteenTypedCharactersButShowALongerStoredAddress) {
    const QString fifteen = "東京都千代田区丸の内一丁目一番";
    ASSERT_EQ(fifteen.size(), 15);
    for (const char* box : {"Text8", "Text15"}) {
        type(box, fifteen.left(14));
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QCoreApplication::sendEvent(form().controlWidget(box), &typed);
        // At 14 characters one more fits, making 15; the second a is refused.
        EXPECT_EQ(text(box), fifteen.left(14) + "a") << box;
        QCoreApplication::sendEvent(form().controlWidget(box), &typed);
        EXPECT_EQ(text(box), fifteen.left(14) + "a") << box;
    }

    const std::string longer = "北海道札幌市中央区北一条西二丁目三番地";
    test::writePerson(1, 1, "一", {{4, quoted(longer)}});
    loadPerson(1);
    // The stored address of 19 characters is shown whole.
    EXPECT_EQ(text("Text8").toStdString(), longer);
    click("Command3");
    // Registering it unchanged stores it whole again.
    EXPECT_EQ(test::readLines(test::personPath(1, 1))[3], quoted(longer));
}

TEST_F(Form6Test, AFreshScreenStartsWithShowaAndTheCloseBoxKeepsItsState) {
    // A fresh screen starts with Option3 selected, which registration stores as 昭和.
    EXPECT_TRUE(selected("Option3"));
    for (const char* option : {"Option9", "Option22", "Option24", "Option26"})
        EXPECT_FALSE(selected(option)) << option;
    EXPECT_EQ(text("Text12"), "17");

    type("Text7", "入力中");
    Screen* before = &form();
    // The close box leaves the same registered screen, with its typed text still in place.
    form().close();
    EXPECT_EQ(ScreenRegistry::instance().existing("Form6"), before);
    EXPECT_EQ(text("Text7"), "入力中");
}

}  // namespace
}  // namespace nencho
