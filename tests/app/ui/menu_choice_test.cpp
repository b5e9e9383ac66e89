// The main menu's choice is what every screen works on: a company loaded keeps only a person of
// its own, the boxes and lists show what is loaded, and the screens left open follow the menu.
#include <QLineEdit>

#include "ledger/ledger_file.h"
#include "main_menu_fixture.h"
#include "platform/file_system.h"
#include "platform/ui/work_screen.h"
#include "records/person_file.h"

namespace nencho::test {
namespace {

// Expected title of the single dialog raised when person registration runs with the company
// cleared; the registration test compares it with the message's title, not its prompt.
const QString kNoCompanyTitle =
    "登録された会社を選択してください。または会社登録を先に実行してください。";

// The fixture gives company 1 and company 2 two registered persons each, with codes 1 and 2, and
// company 12 none, so a company switch can either keep person code 1 or find no such person; SetUp
// ends by calling menu(), the accessor the tests read the main menu through.
class MenuChoice : public MainMenuTest {
  protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        ensureDataTree("H17");
        writeCompany(1, "一社");
        registerPerson(1, 1, "山田太郎");
        registerPerson(1, 2, "佐藤次郎");
        writeCompany(2, "二社");
        registerPerson(2, 1, "鈴木花子");
        registerPerson(2, 2, "高橋二郎");
        writeCompany(12, "十二社");
        menu();
    }

    // A whole person record, as the registration writes it.
    static void registerPerson(int company, int person, const std::string& name) {
        // Builds a full PersonEntry and creates its file; personKey is dereferenced, so it must
        // give a key for every company and person code passed in.
        PersonEntry entry;
        entry.personCode = person;
        entry.companyCode = company;
        entry.personKey = *personKey(company, person);
        entry.reading = "ヨミ";
        entry.name = name;
        entry.upperAddress = "東京都";
        entry.birthEra = "昭和";
        entry.birthYear = 40;
        entry.birthMonth = 1;
        entry.birthDay = 2;
        PersonFile::createNew(entry);
    }

    // Company 1 and its person 1 chosen in the lists, which opens the ledger.
    void chooseYamada() {
        // Row 0 of each list is company 1 and its person 1; the assertion checks that the
        // Command11 caption took the loaded person's name.
        choose("List1", 0);
        choose("List2", 0);
        ASSERT_EQ(menu().textOf("Command11"), "山田太郎");
    }

    // Unlike setTextOf followed by Command12, this sets the box and sends Return, so the load runs
    // through the box's own Enter handling.
    void typeAndEnter(const char* box, const QString& code) {
        auto* field = menu().control<QLineEdit>(box);
        field->setText(code);
        pressKeyIn(field, Qt::Key_Return);
    }

    // January's pay computed on the ledger as a clerk does it.
    void computeJanuary() {
        // Types a pay into the ledger's Text12 and computes it, so records are written for
        // whichever company, person and year the menu holds at that moment.
        click("Command1");  // 源泉徴収簿
        screens::touch("Form2").setTextOf("Text12", "250,000");
        test::click("Form2", "Command1");
        test::click("Form8", "Command1");  // 介護保険なし
    }

    // Both optionals are dereferenced, so the codes must map to a key and a path even when no
    // person of that code is registered, as with company 12.
    static std::string yearFileOf(const char* year, int company, int person, YearFileKind kind) {
        return *yearFilePath(year, *personKey(company, person), kind);
    }
};

TEST_F(MenuChoice, ACompanyLoadedKeepsThePersonOnlyWhenItHasAPersonOfThatCode) {
    enum class Way { Row, Button, Enter };
    struct Case {
        const char* name;
        bool clearedFirst;
        Way way;
        const char* company;
        // Company list rows follow codes 1, 2 and 12, so company 2 is row 1 and company 12 is row
        // 2.
        int row;             // of the company list
        const char* person;  // the menu's person box and the screens' after the load
        const char* caption;
        QStringList persons;
    };
    // Example: from company 1 person 1, loading company 2 keeps person code "1" and shows 鈴木花子
    // with both of its persons listed; loading company 12 empties the person box, restores the 個人名
    // caption and empties the list.
    const Case cases[] = {
        {"C, then 12 and 法人名", true, Way::Button, "12", 2, "", "個人名", {}},
        {"12 and Enter", false, Way::Enter, "12", 2, "", "個人名", {}},
        {"the row of 12", false, Way::Row, "12", 2, "", "個人名", {}},
        {"C, then 2 and 法人名",
         true,
         Way::Button,
         "2",
         1,
         "1",
         "鈴木花子",
         {"01 : 鈴木花子", "02 : 高橋二郎"}},
        {"2 and Enter",
         false,
         Way::Enter,
         "2",
         1,
         "1",
         "鈴木花子",
         {"01 : 鈴木花子", "02 : 高橋二郎"}},
        {"the row of 2",
         false,
         Way::Row,
         "2",
         1,
         "1",
         "鈴木花子",
         {"01 : 鈴木花子", "02 : 高橋二郎"}},
    };
    // Each case starts again from chooseYamada rather than from a fresh fixture, so one case's
    // state is overwritten by the next choice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseYamada();
        if (c.clearedFirst) click("Command10");
        switch (c.way) {
            case Way::Row:
                choose("List1", c.row);
                break;
            case Way::Button:
                menu().setTextOf("Text161", c.company);
                click("Command12");
                break;
            case Way::Enter:
                typeAndEnter("Text161", c.company);
                break;
        }
        EXPECT_EQ(menu().textOf("Text161"), c.company);
        EXPECT_EQ(menu().textOf("Text162"), c.person);
        EXPECT_EQ(menu().textOf("Command11"), c.caption);
        EXPECT_EQ(list("List1")->currentRow(), c.row);
        EXPECT_EQ(rows("List2"), c.persons);
        // Each open work screen must carry the same company and person codes as the menu.
        for (const char* form : {"Form2", "Form3", "Form4", "Form5", "Form7", "Form16"}) {
            EXPECT_EQ(screens::read(form, "Text161"), c.company) << form;
            EXPECT_EQ(screens::read(form, "Text162"), c.person) << form;
        }
        EXPECT_TRUE(dialogs->messages.empty());
    }

    // With no person chosen, no screen writes records for person 1 of company 12.
    chooseYamada();
    typeAndEnter("Text161", "12");
    // Command1 opens the ledger; with company 12 and no person, the compute must raise one
    // message, never show Form8, and leave no year files or ledger for code 1 of company 12.
    click("Command1");
    screens::touch("Form2").setTextOf("Text12", "250,000");
    test::click("Form2", "Command1");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "会社と個人を選んでから計算してください。");
    EXPECT_FALSE(visible("Form8"));
    for (YearFileKind kind :
         {YearFileKind::Insurance, YearFileKind::Dependants, YearFileKind::SpouseHousing})
        EXPECT_FALSE(exists(yearFileOf("H17", 12, 1, kind)));
    EXPECT_FALSE(exists(*ledgerFilePath("H17", {12, 1})));
}

// What the clerk typed on 保険等 and 扶養控除等 for one person is never saved for the person or
// year the menu goes on to: the ledger's save stores the entries of the records it works on.
TEST_F(MenuChoice, AnotherCompanyOrYearTakesNoneOfTheEntriesLeftOnTheYearEndScreens) {
    // The "１３年" case switches the year with Form1's Option1, which selects H13 as the summary test
    // shows; company 1 is kept.
    struct Case {
        const char* name;
        const char* year;
        int company;
    };
    const Case cases[] = {{"company 2 by its code", "H17", 2}, {"１３年", "H13", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseYamada();
        click("Command3");  // 保険等
        screens::touch("Form4").setTextOf("Text14", "123,456");
        click("Command4");  // 扶養控除等
        screens::touch("Form5").setTextOf("Text13", "山田　花子");
        // Both targets still have person 1, so the person box must keep "1" and the save goes to a
        // different record of the same person code.
        if (c.company == 2) {
            menu().setTextOf("Text161", "2");
            click("Command12");  // 法人名
        } else {
            screens::setOption("Form1", "Option1", true);
        }
        ASSERT_EQ(menu().textOf("Text162"), "1");
        computeJanuary();
        ASSERT_TRUE(dialogs->messages.empty());
        // The typed 123,456 is looked for as 123456, and the spouse name as typed; neither may
        // appear on any line of the new target's insurance or dependants file.
        for (const auto& [kind, typed] : {std::pair{YearFileKind::Insurance, "123456"},
                                          {YearFileKind::Dependants, "山田　花子"}}) {
            const std::string stored = yearFileOf(c.year, c.company, 1, kind);
            ASSERT_TRUE(exists(stored)) << typed;
            for (const std::string& line : readLines(stored))
                EXPECT_EQ(line.find(typed), line.npos) << line;
        }
    }
}

TEST_F(MenuChoice, ACodeTypedIsLoadedByEnterAndACompanyBringsItsOwnPersonList) {
    // Loading company 2 by button replaces the list; choosing row 1 then carries person 2 to the
    // ledger's boxes.
    chooseYamada();
    menu().setTextOf("Text161", "2");
    click("Command12");
    EXPECT_EQ(rows("List2"), (QStringList{"01 : 鈴木花子", "02 : 高橋二郎"}));
    choose("List2", 1);
    EXPECT_EQ(menu().textOf("Command11"), "高橋二郎");
    EXPECT_EQ(screens::read("Form2", "Text161"), "2");
    EXPECT_EQ(screens::read("Form2", "Text162"), "2");

    // Enter on the person box loads person 1 without closing the ledger, and the list selection
    // moves to row 0 to match.
    typeAndEnter("Text162", "1");
    EXPECT_EQ(menu().textOf("Command11"), "鈴木花子");
    EXPECT_EQ(screens::read("Form4", "Text162"), "1");
    EXPECT_EQ(list("List2")->currentRow(), 0);
    EXPECT_TRUE(visible("Form2"));
    EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(MenuChoice, AllPersonsAreThoseOfTheCompanyShownHoweverItWasLoaded) {
    // Person 4 makes a gap in the codes, so the expected list shows only registered codes, each
    // padded to two digits.
    registerPerson(2, 4, "伊藤四郎");
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "2 and 法人名" : "2 and Enter");
        chooseYamada();
        if (byButton) {
            menu().setTextOf("Text161", "2");
            click("Command12");  // 法人名
        } else {
            typeAndEnter("Text161", "2");
        }
        click("Command25");  // 個人名全員表示
        EXPECT_EQ(rows("List2"), (QStringList{"01 : 鈴木花子", "02 : 高橋二郎", "04 : 伊藤四郎"}));
        EXPECT_EQ(menu().textOf("Text161"), "2");
        EXPECT_EQ(menu().textOf("Command12"), "二社");
        EXPECT_TRUE(dialogs->messages.empty());
    }
}

// The company is chosen and then cleared, so registration sees no company; the check that no
// person file appears shows nothing was written.
TEST_F(MenuChoice, PersonRegistrationWithTheCompanyClearedSaysSoAndWritesNothing) {
    choose("List1", 0);
    click("Command10");  // C of the company
    click("Command13");  // 個人登録
    Screen& person = screens::touch("Form6");
    person.setTextOf("Text5", "7");
    person.setTextOf("Text7", "田中七郎");
    test::click("Form6", "Command3");  // 登録実行
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].prompt, "会社を選んでから個人登録してください");
    EXPECT_EQ(dialogs->messages[0].title, kNoCompanyTitle);
    EXPECT_FALSE(exists(personFilePath(107)));
}

TEST_F(MenuChoice, TheSummaryAndTheBatchScreenLeftOpenFollowTheCompanyAndTheYear) {
    // One ledger row of pay for person 1 of each company: 300,000 for company 1 and 200,000 for
    // company 2, which the summary shows with digit grouping.
    for (const auto& [company, pay] : {std::pair{1, 300'000}, {2, 200'000}}) {
        LedgerRecord ledger;
        ledger.sheet.setCell(1, LedgerColumn::Pay, pay);
        ledgerFileWriter(ledger).save(*ledgerFilePath("H17", {company, 1}));
    }
    chooseYamada();
    click("Command20");  // 集計表
    ASSERT_EQ(screens::read("Form13", "Text6"), "300,000");
    // The print screen's all-persons button opens the batch screen, which starts on company 1.
    click("Command6");                 // 印刷
    test::click("Form7", "Command2");  // 全員の印刷
    ASSERT_TRUE(visible("Form17"));
    ASSERT_EQ(screens::read("Form17", "Text161"), "1");

    // Entering company 2 makes both open screens reload: the summary shows 二社 and 200,000.
    typeAndEnter("Text161", "2");
    EXPECT_EQ(screens::read("Form13", "Text4"), "二社");
    EXPECT_EQ(screens::read("Form13", "Text6"), "200,000");
    EXPECT_EQ(screens::read("Form17", "Text161"), "2");

    // No ledgers exist for H13, so the summary must stop showing company 2's H17 total while both
    // screens switch their working year.
    screens::setOption("Form1", "Option1", true);  // １３年: no ledgers yet
    EXPECT_TRUE(visible("Form13"));
    EXPECT_EQ(static_cast<WorkScreen&>(screens::touch("Form13")).workingYear(), "H13");
    EXPECT_NE(screens::read("Form13", "Text6"), "200,000");
    EXPECT_EQ(static_cast<WorkScreen&>(screens::touch("Form17")).workingYear(), "H13");

    // Clearing the company closes both screens instead of leaving them on a company no longer
    // chosen.
    click("Command10");  // C of the company
    EXPECT_FALSE(visible("Form13"));
    EXPECT_FALSE(visible("Form17"));
}

TEST_F(MenuChoice, ThePrintScreenFollowsTheMenusNextPersonAndAPayStatementCloses) {
    chooseYamada();
    click("Command6");  // 印刷
    ASSERT_EQ(screens::read("Form7", "Text1"), "山田太郎");
    // Form10 is opened directly to stand for a pay statement left open from the previous person.
    screens::show("Form10");  // a pay statement of 山田太郎's month
    // 次の人 moves the menu to person 2; the print screen stays open and follows, while the pay
    // statement closes.
    click("Command14");       // 次の人
    EXPECT_EQ(menu().textOf("Command11"), "佐藤次郎");
    EXPECT_TRUE(visible("Form7"));
    EXPECT_EQ(screens::read("Form7", "Text162"), "2");
    EXPECT_EQ(screens::read("Form7", "Text1"), "佐藤次郎");
    EXPECT_FALSE(visible("Form10"));
}

}  // namespace
}  // namespace nencho::test
