// The insurance screen: its computation through the boxes, its record, its load and clear, and
// the social insurance taken from the ledger.
#include <QLineEdit>
#include <tuple>

#include "insurance_screen_test.h"
#include "yearend/insurance_file.h"
#include "yearend/ui/form4_controls.h"

namespace nencho::test {
namespace {

// The 30 life and pension texts, the 14 casualty texts: every text the record stores.
const int kTextBoxes[] = {9,  16, 23, 8,  15, 22, 11, 18, 25, 10, 17, 24, 12, 19, 26,
                          13, 20, 27, 32, 39, 31, 38, 34, 41, 33, 40, 35, 42, 36, 43,
                          57, 65, 58, 66, 59, 67, 61, 69, 60, 68, 62, 70, 63, 71};
// The amount boxes, typed and computed alike: like the texts above, each starts as one full-width
// space, and the clear empties each of them.
const int kAmountBoxes[] = {14, 21, 28, 30, 37, 44, 46, 48, 64, 72, 74, 76, 80, 91, 83, 84};

// Each test starts with Form4 shown and reaches its boxes by number through boxName, so the tables
// of numbers above are all a test needs to walk the screen.
class InsuranceScreen : public YearEndScreenTest {
  protected:
    void SetUp() override {
        YearEndScreenTest::SetUp();
        // Shown before any person is taken up, so the first test sees the screen's starting texts,
        // not a load's.
        screens::show("Form4");
    }
    Screen& form() { return screens::touch("Form4"); }
    QString box(int number) { return form().textOf(boxName(number)); }
    void type(int number, const QString& text) { form().setTextOf(boxName(number), text); }
    // Hands takeUp the clear button Command3 and the load button Command2 with the codes; the
    // tests below press these same buttons as clear and load, so an opened person starts from an
    // emptied screen.
    void open(int company, int person) { takeUp("Form4", "Command3", "Command2", company, person); }
    // Reads the H17 record straight from the file by the person's key; an empty optional means
    // nothing was stored. The defaults match open(1, 2).
    std::optional<InsuranceRecord> stored(int company = 1, int person = 2) {
        return InsuranceFile::load("H17", *personKey(company, person));
    }

    // A person's policies typed as a clerk does, premiums with and without separators.
    void typeEntries(const QString& insurer) {
        // Each text gets the insurer followed by its own box number, so a load can be checked box
        // by box and a text landing in the wrong box shows at once.
        for (int number : kTextBoxes) type(number, insurer + QString::number(number));
        type(14, "60,000");
        type(21, "12345");
        type(37, "80000");
        type(64, "15,000");
        type(74, "15000");
        type(76, "3,000");
        type(84, "84000");
        // A negative declared amount, to show the sign survives compute, store and load.
        type(83, "-1,200");
    }
};

// Nothing is opened here: these are the texts the screen starts with.
TEST_F(InsuranceScreen, EveryEntryBoxStartsWithOneFullWidthSpace) {
    for (int number : kTextBoxes) EXPECT_EQ(box(number), "\u3000") << number;
    for (int number : kAmountBoxes) EXPECT_EQ(box(number), "\u3000") << number;
    EXPECT_EQ(form().windowTitle(), "保険等");
    EXPECT_EQ(box(1), "生命保険会社等");
    EXPECT_EQ(form().textOf("Command1"), "計　算　実　行");
}

TEST_F(InsuranceScreen, AnEmptyScreenComputesZerosAndStoresAnEmptyRecord) {
    open(1, 2);
    click("Form4", "Command1");
    EXPECT_EQ(stored(), InsuranceRecord{});
    // A computed zero is shown as empty text, not as "0".
    for (int number : {30, 46, 48, 74, 76, 80, 83, 84}) EXPECT_EQ(box(number), "") << number;
    EXPECT_EQ(readLines(yearFile(1, 2, YearFileKind::Insurance)).size(), 75u);
    EXPECT_TRUE(dialogs->messages.empty());
}

// The bands as the cases expect them: life and pension premiums up to 25,000 count in full, up to
// 50,000 as half plus 12,500 with the fraction dropped (49,999 gives 37,499), up to 100,000 as a
// quarter plus 25,000, and beyond that 50,000. Long-term casualty goes half plus 5,000 up to
// 15,000, short-term half plus 1,000 up to 3,000, and the two together stop at 15,000 (15,000 +
// 3,000 gives 15,000).
TEST_F(InsuranceScreen, DeductionsFollowTheBandsThroughTheBoxes) {
    struct Case {
        const char* life[3];
        const char* pension[2];
        const char* longTerm;
        const char* shortTerm;
        const char* lifeTotal;  // Text30
        std::int32_t lifeDeduction;
        const char* inAll;     // Text48
        const char* casualty;  // Text80
    };
    const Case cases[] = {
        {{"10,000", "10,000", "5,000"}, {"", ""}, "", "", "25,000", 25'000, "25,000", ""},
        {{"25,001", "", ""}, {"", ""}, "", "", "25,001", 25'000, "25,000", ""},
        {{"49,999", "", ""}, {"", ""}, "", "", "49,999", 37'499, "37,499", ""},
        {{"50,000", "", ""}, {"", ""}, "", "", "50,000", 37'500, "37,500", ""},
        {{"99,999", "", ""}, {"", ""}, "", "", "99,999", 49'999, "49,999", ""},
        {{"60,000", "40,000", ""}, {"", ""}, "", "", "100,000", 50'000, "50,000", ""},
        {{"100,000", "", ""}, {"50,000", "50,000"}, "", "", "100,000", 50'000, "100,000", ""},
        {{"-5,000", "", ""}, {"", ""}, "", "", "-5,000", -5'000, "-5,000", ""},
        {{"", "", ""}, {"", ""}, "10,001", "", "", 0, "", "10,000"},
        {{"", "", ""}, {"", ""}, "19,999", "", "", 0, "", "14,999"},
        {{"", "", ""}, {"", ""}, "20,000", "", "", 0, "", "15,000"},
        {{"", "", ""}, {"", ""}, "", "2,001", "", 0, "", "2,000"},
        {{"", "", ""}, {"", ""}, "", "3,999", "", 0, "", "2,999"},
        {{"", "", ""}, {"", ""}, "", "4,000", "", 0, "", "3,000"},
        {{"", "", ""}, {"", ""}, "20,000", "4,000", "", 0, "", "15,000"},  // not 18,000
        {{"", "", ""}, {"", ""}, "12,000", "4,000", "", 0, "", "14,000"},
    };
    // One person for all cases: each case's clear empties what the one before typed, and each
    // compute rewrites the same record.
    open(1, 2);
    for (const Case& c : cases) {
        click("Form4", "Command3");
        const int lifeBoxes[] = {14, 21, 28};
        for (int i = 0; i < 3; ++i) type(lifeBoxes[i], c.life[i]);
        type(37, c.pension[0]);
        type(44, c.pension[1]);
        type(74, c.longTerm);
        type(76, c.shortTerm);
        click("Form4", "Command1");
        EXPECT_EQ(box(30), c.lifeTotal) << c.life[0];
        EXPECT_EQ(box(48), c.inAll) << c.life[0];
        EXPECT_EQ(box(80), c.casualty) << c.longTerm << "/" << c.shortTerm;
        // A negative sum passes through unchanged as the deduction: -5,000 stays -5,000.
        const auto record = stored();
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->lifeDeduction, c.lifeDeduction) << c.life[0];
    }
    EXPECT_TRUE(dialogs->messages.empty());
}

// Worked through: 12,345 + blank (0) + 12345 gives 24,690 in Text30; long-term 12,000 gives 6,000
// + 5,000 = 11,000 in Text80. Computed and declared boxes are rewritten with separators, and "0"
// or a space becomes empty, while the premium boxes keep their text.
TEST_F(InsuranceScreen, TypedAmountsAreReadAsTypedAndShownAgainWithSeparators) {
    open(1, 2);
    type(14, "12,345");
    type(21, "\u3000");  // blank: 0
    type(28, "12345");
    type(64, "30,000");  // policy premiums are stored only
    type(72, "9000");
    type(74, "12000");
    type(76, " ");
    type(83, "45000");
    type(84, "0");
    click("Form4", "Command1");
    EXPECT_EQ(box(30), "24,690");
    EXPECT_EQ(box(28), "12345");  // the policy premiums are not rewritten
    EXPECT_EQ(box(21), "\u3000");
    EXPECT_EQ(box(74), "12,000");
    EXPECT_EQ(box(76), "");
    EXPECT_EQ(box(80), "11,000");
    EXPECT_EQ(box(83), "45,000");
    EXPECT_EQ(box(84), "");
    const auto record = stored();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->lifePremiums, (std::array<std::int32_t, 3>{12'345, 0, 12'345}));
    EXPECT_EQ(record->casualtyPremiums, (std::array<std::int32_t, 2>{30'000, 9'000}));
    EXPECT_EQ(record->casualtyDeduction, 11'000);  // from the typed long-term premiums only
}

// An amount that is no number as typed is refused by its box: nothing is shown or stored.
TEST_F(InsuranceScreen, AnAmountThatIsNoNumberAsTypedIsRefusedByItsBox) {
    // Each case is a box, a text it must refuse and the caption its message must begin with;
    // 2147483648 is one past the largest 32-bit value, and full-width digits count as no number.
    const std::tuple<int, const char*, const char*> cases[] = {
        {14, "60000円", "生命保険 1行目の支払金額"}, {44, "1,2", "年金保険 2行目の支払金額"},
        {72, "3万", "損害保険 2行目の保険料"},       {74, "7.5", "長期保険料"},
        {83, "2147483648", "申告社会保険料等"},      {84, "１２番", "小規模共済掛金"},
    };
    for (const auto& [number, typed, caption] : cases) {
        // A fresh open per case, so the text refused in the case before is gone; the messages are
        // cleared after typing so the compute's message is the one counted.
        open(1, 2);
        type(number, typed);
        dialogs->messages.clear();
        click("Form4", "Command1");
        ASSERT_EQ(dialogs->messages.size(), 1u) << typed;
        EXPECT_TRUE(dialogs->messages[0].prompt.startsWith(caption))
            << dialogs->messages[0].prompt.toStdString();
        // The refused text stays in its box for the clerk to correct.
        EXPECT_EQ(box(number), typed);
        EXPECT_FALSE(stored().has_value()) << typed;
    }
}

// A round trip: compute, clear, then load. The texts come back as typed, while amounts come back
// with separators and untyped ones as empty. Worked totals: 60,000 + 12,345 = 72,345; life 72,345
// / 4 + 25,000 = 43,086 plus pension 80,000 / 4 + 25,000 = 45,000 gives 88,086; casualty 12,500 +
// 2,500 = 15,000.
TEST_F(InsuranceScreen, ComputedRecordLoadsBackIntoTheSameBoxes) {
    open(1, 2);
    typeEntries("保険");
    click("Form4", "Command1");
    click("Form4", "Command3");
    click("Form4", "Command2");
    for (int number : kTextBoxes) EXPECT_EQ(box(number), "保険" + QString::number(number));
    const std::pair<int, const char*> amounts[] = {
        {14, "60,000"}, {21, "12,345"}, {28, ""},       {30, "72,345"}, {37, "80,000"},
        {44, ""},       {46, "80,000"}, {48, "88,086"}, {64, "15,000"}, {72, ""},
        {74, "15,000"}, {76, "3,000"},  {80, "15,000"}, {83, "-1,200"}, {84, "84,000"},
    };
    for (const auto& [number, text] : amounts) EXPECT_EQ(box(number), text) << number;
    const auto record = stored();
    ASSERT_TRUE(record.has_value());
    // Text9 is the first text of the record and Text71 the last, so these two check both ends of
    // the order in kTextBoxes.
    EXPECT_EQ(record->lifePolicies[0].insurer, "保険9");
    EXPECT_EQ(record->casualtyPolicies[1].maturity, "保険71");
    EXPECT_EQ(record->declaredSocialInsurance, -1'200);
}

// The clear empties Text91 as well, keeps the heading in Text1 and the person code in Text162, and
// writes nothing to the record file.
TEST_F(InsuranceScreen, ClearEmptiesTheEntriesAndLeavesHeadingsCodesAndRecord) {
    open(1, 2);
    typeEntries("保険");
    type(91, "468,078");
    click("Form4", "Command1");
    const std::string before = readBytes(yearFile(1, 2, YearFileKind::Insurance));
    click("Form4", "Command3");
    for (int number : kTextBoxes) EXPECT_EQ(box(number), "") << number;
    for (int number : kAmountBoxes) EXPECT_EQ(box(number), "") << number;
    EXPECT_EQ(box(1), "生命保険会社等");
    EXPECT_EQ(box(162), "2");
    EXPECT_EQ(readBytes(yearFile(1, 2, YearFileKind::Insurance)), before);

    // Command6 empties Text83 alone and Command7 Text84 alone.
    type(83, "1");
    type(84, "2");
    click("Form4", "Command6");
    EXPECT_EQ(box(83), "");
    EXPECT_EQ(box(84), "2");
    click("Form4", "Command7");
    EXPECT_EQ(box(84), "");
}

// Nothing of one person may show on, or be stored for, the next.
TEST_F(InsuranceScreen, APersonWithoutARecordShowsEmptyBoxesAndStoresEmptyEntries) {
    // With this ledger, Command5 brings 468,078 into Text91; the test checks that this figure,
    // like the typed entries, does not follow to the next person.
    writeBytes(yearFile(1, 2, YearFileKind::Ledger), goldenBytes("ledger_1020.txt"));
    open(1, 2);
    typeEntries("保険");
    click("Form4", "Command1");
    click("Form4", "Command5");
    ASSERT_EQ(box(91), "468,078");

    // Person 3 has no record: the load by itself must empty every box, and the compute that
    // follows stores an empty record for 3 while person 2's record stays as it was.
    form().setTextOf("Text162", "3");
    click("Form4", "Command2");  // the load alone, without the clear
    for (int number : kTextBoxes) EXPECT_EQ(box(number), "") << number;
    for (int number : kAmountBoxes) EXPECT_EQ(box(number), "") << number;
    click("Form4", "Command1");
    EXPECT_EQ(stored(1, 3), InsuranceRecord{});
    EXPECT_EQ(stored(1, 2)->lifePolicies[0].insurer, "保険9");
    EXPECT_TRUE(dialogs->messages.empty());
}

// Text91 is filled from the ledger by Command5, or by a load once an insurance record exists.
TEST_F(InsuranceScreen, SocialInsuranceComesFromTheLedgersGrandTotal) {
    writeBytes(yearFile(1, 2, YearFileKind::Ledger), goldenBytes("ledger_1020.txt"));
    open(1, 2);
    EXPECT_EQ(box(91), "");  // no insurance record: the load stops before the ledger
    click("Form4", "Command5");
    EXPECT_EQ(box(91), "468,078");

    click("Form4", "Command1");
    open(1, 2);  // with a record the load shows the ledger's figure too
    EXPECT_EQ(box(91), "468,078");

    form().setTextOf("Text162", "3");  // no ledger: the box keeps its text
    click("Form4", "Command5");
    EXPECT_EQ(box(91), "468,078");
    EXPECT_TRUE(dialogs->messages.empty());
}

// Empty, non-numeric and over-long codes each give one 計算実行 message; Text30 stays empty, the typed
// 30000 is not reformatted, and person 2 gets no record.
TEST_F(InsuranceScreen, ComputeWithoutACompanyOrPersonChangesAndStoresNothing) {
    for (const auto& [company, person] : {std::pair<const char*, const char*>{"", "2"},
                                          {"1", ""},
                                          {"1", "abc"},
                                          {"1", "99999999999"}}) {
        // Cleared before the open, so any message the open itself raised is counted too.
        dialogs->messages.clear();
        open(1, 2);
        form().setTextOf("Text161", company);
        form().setTextOf("Text162", person);
        type(14, "30000");
        click("Form4", "Command1");
        EXPECT_EQ(box(30), "") << company << "/" << person;
        EXPECT_EQ(box(14), "30000");
        ASSERT_EQ(dialogs->messages.size(), 1u) << company << "/" << person;
        EXPECT_EQ(dialogs->messages[0].title, "計算実行");
    }
    EXPECT_FALSE(stored().has_value());
}

// Keys are formed in 32 bits: company 328's person 1 is a person like any other.
TEST_F(InsuranceScreen, ACompanyCodeBeyondTheOldSixteenBitKeyStoresItsOwnRecord) {
    // The expected file name is built from company 328, and the clear and load bring the amount
    // back with separators.
    open(328, 1);
    type(14, "30000");
    click("Form4", "Command1");
    EXPECT_TRUE(exists("c:\\年末調整\\H17年末調整\\328011.txt"));
    click("Form4", "Command3");
    click("Form4", "Command2");
    EXPECT_EQ(box(14), "30,000");
}

TEST_F(InsuranceScreen, ARecordThatCannotBeStoredIsReportedAndTheOldOneStays) {
    open(1, 2);
    typeEntries("保険");
    click("Form4", "Command1");
    const std::string before = readBytes(yearFile(1, 2, YearFileKind::Insurance));

    // The life total the stored record gives, which each refused compute must leave as it is.
    const QString total = box(30);
    // Each refused text names its box; one that shows nothing is named by its code point.
    // Nothing is shown or stored: the life total stays as the record has it.
    const std::tuple<int, const char*, const char*, const char*> refused[] = {
        {9, "\"A\"生命", "生命保険 1行目の生命保険会社等", "\""},
        {63, "満期😀", "損害保険 1行目の満期", "😀"},
        {38, "個人\u200B年金", "年金保険 2行目の種類", "見えない文字（U+200B）"},
        {68, "\u200F本人", "損害保険 2行目の居住者等", "見えない文字（U+200F）"},
        {27, "ハ\u309Aパ", "生命保険 3行目の続柄", "前の文字に付く半濁点（U+309A）"},
    };
    // Text21 is set to 77,777 each time, so a compute that went through would change Text30; both
    // boxes are emptied afterwards so each case holds one refused text.
    for (const auto& [number, text, caption, shown] : refused) {
        dialogs->messages.clear();
        type(number, text);
        type(21, "77,777");
        click("Form4", "Command1");
        ASSERT_EQ(dialogs->messages.size(), 1u) << text;
        EXPECT_EQ(dialogs->messages[0].title, "計算実行");
        EXPECT_EQ(
            dialogs->messages[0].prompt,
            QString("保険等のデータを保存できませんでした。\n「%1」に保存できない文字が含まれて"
                    "います。「%2」は保存できません。")
                .arg(caption, shown));
        EXPECT_EQ(readBytes(yearFile(1, 2, YearFileKind::Insurance)), before) << text;
        EXPECT_EQ(box(30), total) << text;
        type(number, "");
        type(21, "");
    }

    dialogs->messages.clear();
    // Takes up person 2 in the year H16, for which the tree has no folder: the compute must report
    // it and create no file.
    takeUp("Form4", "Command3", "Command2", 1, 2, "H16");  // no folder for the year
    click("Form4", "Command1");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_FALSE(exists(yearFile(1, 2, YearFileKind::Insurance, "H16")));
}

// 2,147,483,647 + 1 goes past the 32-bit range: one message, Text30 empty and no record stored.
TEST_F(InsuranceScreen, SumsBeyondTheRangeAreRefusedAndNothingIsShownOrStored) {
    open(1, 2);
    type(14, "2,147,483,647");
    type(21, "1");
    click("Form4", "Command1");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "計算実行");
    EXPECT_EQ(box(30), "");
    EXPECT_FALSE(stored().has_value());
}

// A two-line file stands as person 3's record, while person 2's entries are still on the screen;
// the load reports it under データ呼出, shows none of person 2's texts and leaves the file untouched.
TEST_F(InsuranceScreen, ADamagedRecordIsReportedAndLoadsAsEmpty) {
    open(1, 2);
    typeEntries("保険");
    writeLines(yearFile(1, 3, YearFileKind::Insurance), {"\"生命\"", "\"\""});
    const std::string damaged = readBytes(yearFile(1, 3, YearFileKind::Insurance));
    form().setTextOf("Text162", "3");
    click("Form4", "Command2");
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].title, "データ呼出");
    for (int number : kTextBoxes) EXPECT_EQ(box(number), "") << number;
    EXPECT_EQ(readBytes(yearFile(1, 3, YearFileKind::Insurance)), damaged);
}

}  // namespace
}  // namespace nencho::test
