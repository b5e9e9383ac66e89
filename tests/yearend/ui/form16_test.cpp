// The spouse special deduction and housing-loan screen: the income from the pay, the deduction
// looked up from the income, its record, its load and its clear buttons.
#include <algorithm>
#include <string_view>
#include <tuple>

#include "common/amount.h"
#include "insurance_screen_test.h"
#include "yearend/spouse_housing_file.h"
#include "yearend/ui/form16_controls.h"

namespace nencho::test {
namespace {

// The six entry boxes of Form16; tests loop over them to check the starting text, what a load
// shows and what each clear button empties.
const char* const kEntryBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

// Fixture for the spouse and housing screen; every test starts with Form16 shown on top of the
// year-end fixture, so the helpers below always act on that screen.
class SpouseHousingScreen : public YearEndScreenTest {
  protected:
    void SetUp() override {
        YearEndScreenTest::SetUp();
        screens::show("Form16");
    }
    Screen& form() { return screens::touch("Form16"); }
    QString box(const char* name) { return form().textOf(name); }
    void type(const char* name, const QString& text) { form().setTextOf(name, text); }
    // Takes up a company and person through takeUp with Command10, which the clear test shows
    // empties all six boxes, and Command5, which a later test calls the load; opening stores
    // nothing.
    void open(int company, int person) {
        takeUp("Form16", "Command10", "Command5", company, person);
    }
    // Reads the record back from the year H17 file of the given person, by default company 1
    // person 2, the person most tests open; an empty optional means no record has been written
    // yet.
    std::optional<SpouseHousingRecord> stored(int company = 1, int person = 2) {
        return SpouseHousingFile::load("H17", *personKey(company, person));
    }
};

// Before any person is taken up, each entry box holds a single space rather than being empty.
TEST_F(SpouseHousingScreen, EveryEntryBoxStartsWithOneSpace) {
    for (const char* name : kEntryBoxes) EXPECT_EQ(box(name), " ") << name;
    EXPECT_EQ(form().windowTitle(), "配偶者特別控除・住宅取得控除");
    EXPECT_EQ(form().textOf("Command26"), "住宅所得控除金額の入力");
    EXPECT_EQ(form().textOf("Picture1Cell31"), "400,000円から750,000円未満");
}

// Typing an income into Text2 and pressing Command1 looks up the deduction and stores it. For
// example, 380,001 up to 399,999 give 380,000; 400,000 up to 449,999 give 360,000; 750,000 up to
// 759,999 give 30,000. An income of 380,000 or less, 760,000 or more, or a negative income leaves
// the deduction empty.
TEST_F(SpouseHousingScreen, TheDeductionIsLookedUpFromTheIncomeAndStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"380,000", ""},        {"380,001", "380,000"}, {"399,999", "380,000"},
        {"400,000", "360,000"}, {"449,999", "360,000"}, {"450,000", "310,000"},
        {"749,999", "60,000"},  {"750,000", "30,000"},  {"759,999", "30,000"},
        {"760,000", ""},        {"-150000", ""},
    };
    // One take-up serves every case, so each press of Command1 rewrites the same record of person
    // 2.
    open(1, 2);
    for (const auto& [income, deduction] : cases) {
        type("Text2", income);
        click("Form16", "Command1");
        EXPECT_EQ(box("Text3"), deduction) << income;
        const auto record = stored();
        ASSERT_TRUE(record.has_value());
        // An empty expected deduction reads as 0, so an empty box must be stored as a zero
        // deduction.
        EXPECT_EQ(record->spouseSpecialDeduction, readAmountOrZero(std::string(deduction)))
            << income;
    }
    // Only the last typed income is left in the box; the press rewrote "-150000" with its sign and
    // thousands separators.
    EXPECT_EQ(box("Text2"), "-150,000");
    EXPECT_TRUE(dialogs->messages.empty());
}

// An amount that is no number as typed is refused by its box before anything is stored.
TEST_F(SpouseHousingScreen, AnAmountThatIsNoNumberAsTypedIsRefusedByItsBox) {
    // Each case names the box to type into, the text typed, the button that stores it, and the
    // caption the one refusal message must begin with.
    struct Case {
        const char* box;
        const char* typed;
        const char* button;
        const char* caption;
    };
    // The refused texts include unit suffixes, a comma in the wrong place, 2147483648 (one more
    // than the largest std::int32_t) and a decimal. Text3 and Text1 are checked through Command3,
    // the save.
    const Case cases[] = {
        {"Text2", "35万", "Command1", "配偶者の所得金額"},
        {"Text2", "1,2", "Command1", "配偶者の所得金額"},
        {"Text4", "100万円", "Command7", "受取った給与賞与の計"},
        {"Text4", "2147483648", "Command7", "受取った給与賞与の計"},
        {"Text1", "7.5", "Command3", "住宅所得控除金額の入力"},
        {"Text3", "abc", "Command3", "配偶者特別控除の額"},
    };
    for (const Case& c : cases) {
        // Each case takes the person up again so that no refused text is left over from the case
        // before.
        open(1, 2);
        type(c.box, c.typed);
        // Messages raised while opening are dropped, so that only the press is counted.
        dialogs->messages.clear();
        click("Form16", c.button);
        ASSERT_EQ(dialogs->messages.size(), 1u) << c.typed;
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(c.caption))
            << dialogs->messages[0].prompt.toStdString();
        // The refused text stays in the box exactly as typed, neither reformatted nor emptied.
        EXPECT_EQ(box(c.box), c.typed);
        EXPECT_FALSE(stored().has_value()) << c.typed;
    }
}

// Command7 takes the pay from Text4, shows and stores the income as the pay less 650,000, and
// looks up the deduction from that income. For example, 1,030,001 gives 380,001 and then 380,000,
// while 1,030,000 gives 380,000 and no deduction. A pay of 500,000 stores an income of −150,000,
// and an empty pay stores zeros.
TEST_F(SpouseHousingScreen, TheIncomeIsThePayLess650000) {
    struct Case {
        const char* pay;
        const char* shownPay;
        const char* income;
        const char* deduction;
        std::int32_t storedPay, storedIncome, storedDeduction;
    };
    const Case cases[] = {
        {"1030000", "1,030,000", "380,000", "", 1'030'000, 380'000, 0},
        {"1,030,001", "1,030,001", "380,001", "380,000", 1'030'001, 380'001, 380'000},
        {"1410000", "1,410,000", "760,000", "", 1'410'000, 760'000, 0},
        {"500,000", "500,000", "-150,000", "", 500'000, -150'000, 0},
        {"", "", "", "", 0, 0, 0},
    };
    open(1, 2);
    for (const Case& c : cases) {
        // Text2 and Text3 are filled before each press to prove that Command7 overwrites both,
        // even down to empty.
        type("Text2", "999,999");  // whatever stood before
        type("Text3", "1");
        type("Text4", c.pay);
        click("Form16", "Command7");
        EXPECT_EQ(box("Text4"), c.shownPay) << c.pay;
        EXPECT_EQ(box("Text2"), c.income) << c.pay;
        EXPECT_EQ(box("Text3"), c.deduction) << c.pay;
        const auto record = stored();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->spousePay, c.storedPay) << c.pay;
        EXPECT_EQ(record->spouseIncome, c.storedIncome) << c.pay;
        EXPECT_EQ(record->spouseSpecialDeduction, c.storedDeduction) << c.pay;
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// The save stores what the boxes show without recomputing anything. The typed deduction of 123,456
// is kept even though an income of 500,000 would look up a different one, and an empty pay is
// stored as 0.
TEST_F(SpouseHousingScreen, TheSaveStoresTheBoxesAsTheyShowThem) {
    open(1, 2);
    type("Text5", "ヤマダ　ハナコ");
    type("Text6", "山田　花子");
    type("Text2", "500,000");
    type("Text3", "123,456");  // typed over, not checked against the income
    type("Text4", "");
    type("Text1", "120000");
    click("Form16", "Command3");
    EXPECT_EQ(box("Text1"), "120,000");
    EXPECT_EQ(box("Text3"), "123,456");
    SpouseHousingRecord expected;
    expected.housingLoanCredit = 120'000;
    expected.spouseIncome = 500'000;
    expected.spouseSpecialDeduction = 123'456;
    expected.spouseReading = "ヤマダ　ハナコ";
    expected.spouseName = "山田　花子";
    EXPECT_EQ(stored(), expected);
    // A saved record is written as 22 lines.
    EXPECT_EQ(readLines(yearFile(1, 2, YearFileKind::SpouseHousing)).size(), 22u);
}

// Loading a record and saving it unchanged must give the same bytes, including lines that no box
// on the screen shows.
TEST_F(SpouseHousingScreen, ARecordLoadedAndSavedUnchangedIsRewrittenWithTheSameLines) {
    writeBytes(yearFile(1, 2, YearFileKind::SpouseHousing),
               goldenBytes("spouse_housing_worked_example.txt"));  // line 10 holds 7
    open(1, 2);
    EXPECT_EQ(box("Text5"), "ヤマダ　ハナコ");
    EXPECT_EQ(box("Text4"), "1,030,001");
    EXPECT_EQ(box("Text2"), "380,001");
    EXPECT_EQ(box("Text3"), "380,000");
    EXPECT_EQ(box("Text1"), "120,000");
    click("Form16", "Command3");
    EXPECT_EQ(readBytes(yearFile(1, 2, YearFileKind::SpouseHousing)),
              goldenBytes("spouse_housing_worked_example.txt"));
}

// The key 102 is the one that open(1, 2) loads. Names that are zero show as the text "0", and zero
// amounts show as empty boxes. The save stores the names back as "0" and leaves every amount at
// its default.
TEST_F(SpouseHousingScreen, TheTenZeroRecordLoadsAsZeroNamesAndEmptyAmounts) {
    SpouseHousingFile::saveZerosIfMissing("H17", 102);
    open(1, 2);
    EXPECT_EQ(box("Text5"), "0");
    EXPECT_EQ(box("Text6"), "0");
    for (const char* amount : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_EQ(box(amount), "");
    click("Form16", "Command3");
    SpouseHousingRecord expected;
    expected.spouseReading = "0";
    expected.spouseName = "0";
    EXPECT_EQ(stored(), expected);
}

// Nothing of one person may show on, or be stored for, the next.
TEST_F(SpouseHousingScreen, APersonWithoutARecordShowsEmptyBoxesAndStoresEmptyEntries) {
    // Person 2 has the worked record, and person 3 has none.
    writeBytes(yearFile(1, 2, YearFileKind::SpouseHousing),
               goldenBytes("spouse_housing_worked_example.txt"));
    open(1, 2);
    // Writing 3 into Text162 and then pressing only Command5 switches the person without the
    // clear, so the load alone must empty the boxes of a person who has no record.
    form().setTextOf("Text162", "3");
    click("Form16", "Command5");  // the load alone, without the clear
    for (const char* name : kEntryBoxes) EXPECT_EQ(box(name), "") << name;
    click("Form16", "Command3");
    // Person 3's record is the default one, and person 2's file keeps its bytes.
    EXPECT_EQ(stored(1, 3), SpouseHousingRecord{});  // not even person 2's reserved numbers
    EXPECT_EQ(readBytes(yearFile(1, 2, YearFileKind::SpouseHousing)),
              goldenBytes("spouse_housing_worked_example.txt"));
}

// With the person box emptied, Command7 still shows the income and the deduction. The store is
// refused with one message titled 計算実行, and no record is written.
TEST_F(SpouseHousingScreen, WithoutACompanyOrPersonTheIncomeIsShownAndNothingStored) {
    open(1, 2);
    form().setTextOf("Text162", "");
    type("Text4", "1,030,001");
    click("Form16", "Command7");
    EXPECT_EQ(box("Text2"), "380,001");
    EXPECT_EQ(box("Text3"), "380,000");
    ASSERT_EQ(dialogs->messages.size(), 1u);  // the three nested actions tell it once
    EXPECT_EQ(dialogs->messages[0].title, "計算実行");
    EXPECT_FALSE(stored().has_value());
}

// Each refused character makes both the save and Command7 report one message that names the box
// and the character, or the code point for an invisible character such as U+200B. The file keeps
// its bytes, and Text1 keeps its typed text.
TEST_F(SpouseHousingScreen, ARecordThatCannotBeStoredIsReportedAndTheOldOneStays) {
    writeBytes(yearFile(1, 2, YearFileKind::SpouseHousing),
               goldenBytes("spouse_housing_worked_example.txt"));
    open(1, 2);
    // Each refused text names its box; one that shows nothing is named by its code point.
    const std::tuple<const char*, const char*, const char*, const char*> refused[] = {
        {"Text6", "山田 \"花子\"", "配偶者の氏名", "\""},
        {"Text6", "𠮷田　花子", "配偶者の氏名", "𠮷"},
        {"Text5", "ヤマダ\u200Bハナコ", "フリガナ", "見えない文字（U+200B）"},
    };
    for (const auto& [name, typed, caption, shown] : refused) {
        SCOPED_TRACE(typed);
        dialogs->messages.clear();
        // Each box's earlier text is put back at the end of its case, so that only one refused
        // text is present at a time.
        const QString kept = box(name);
        type(name, typed);
        type("Text1", "12,345");
        for (const char* button : {"Command3", "Command7"}) {
            dialogs->messages.clear();
            click("Form16", button);
            ASSERT_EQ(dialogs->messages.size(), 1u) << button;
            EXPECT_EQ(dialogs->messages[0].prompt,
                      QString("配偶者特別控除・住宅取得控除のデータを保存できませんでした。\n"
                              "「%1」に保存できない文字が含まれています。「%2」は保存できません。")
                          .arg(caption, shown));
            EXPECT_EQ(readBytes(yearFile(1, 2, YearFileKind::SpouseHousing)),
                      goldenBytes("spouse_housing_worked_example.txt"));
            EXPECT_EQ(box("Text1"), "12,345") << button;  // nothing of the save shown
        }
        type(name, kept);
    }
}

// A pay of −2,147,483,648 is the smallest std::int32_t, and subtracting 650,000 from it cannot be
// held. So one message is shown, no income is shown, and nothing is stored.
TEST_F(SpouseHousingScreen, APayBeyondTheRangeIsRefusedAndNothingStored) {
    open(1, 2);
    type("Text4", "-2,147,483,648");
    click("Form16", "Command7");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(box("Text2"), "");
    EXPECT_FALSE(stored().has_value());
}

// A record whose third line is "x" cannot be read. The load reports it under the title DATA and
// empties the boxes instead of keeping the previous person's name.
TEST_F(SpouseHousingScreen, ADamagedRecordIsReportedAndLoadsAsEmpty) {
    open(1, 2);
    type("Text6", "前の人");
    writeLines(yearFile(1, 2, YearFileKind::SpouseHousing), {"0", "0", "x"});
    click("Form16", "Command5");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "DATA");
    EXPECT_EQ(box("Text6"), "");
}

// Each clear button empties only its own boxes: Command2 empties pay, income and deduction
// together, and Command10 empties all six boxes.
TEST_F(SpouseHousingScreen, EachClearButtonEmptiesItsOwnBoxes) {
    struct Case {
        const char* button;
        std::vector<const char*> emptied;
    };
    const Case cases[] = {
        {"Command10", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
        {"Command2", {"Text4", "Text2", "Text3"}},
        {"Command4", {"Text5"}},
        {"Command8", {"Text6"}},
        {"Command6", {"Text2"}},
        {"Command26", {"Text1"}},
    };
    for (const Case& c : cases) {
        // All six boxes are refilled with "1" before each button, so that any box the button
        // should leave alone can be seen untouched.
        for (const char* name : kEntryBoxes) type(name, "1");
        click("Form16", c.button);
        for (const char* name : kEntryBoxes) {
            // Comparing through string_view matches box names by their text, not by pointer.
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(),
                                           std::string_view(name)) != c.emptied.end();
            EXPECT_EQ(box(name), emptied ? "" : "1") << c.button << " " << name;
        }
    }
    // Clearing never stores a record.
    EXPECT_FALSE(stored().has_value());
}

}  // namespace
}  // namespace nencho::test
