// Printouts as a clerk comes to them from the main menu: what the page says is true of the
// person and the year the clerk works on.
#include <QListWidget>
#include <string>
#include <vector>

#include "app/ui/form1_controls.h"
#include "app/ui/main_menu_fixture.h"
#include "batch/ui/form17_controls.h"
#include "printing/print_fixture.h"
#include "printing/ui/form7_controls.h"
#include "records/ui/form6_controls.h"
#include "support/recording_pages.h"
#include "yearend/spouse_housing_file.h"
#include "yearend/ui/form16_controls.h"

namespace nencho::test {
namespace {

// The texts printed at one place of a page.
std::vector<std::string> printedAt(const RecordingPage& page, double x, double y) {
    std::vector<std::string> texts;
    for (const PrintOperation& text : page.operationsOf(PrintOperation::Kind::Text))
        if (text.x == x && text.y == y) texts.push_back(text.text);
    return texts;
}

int count(const RecordingPage& page, const std::string& text) {
    int found = 0;
    for (const PrintOperation& op : page.operationsOf(PrintOperation::Kind::Text))
        found += op.text == text;
    return found;
}

using ClerkPrintouts = MainMenuTest;

// A person registered anew has the ten-zero spouse and housing record; the clerk saves only a
// housing-loan credit over it, and the declaration prints no spouse's reading or name.
TEST_F(ClerkPrintouts, AHousingCreditSavedOverTheNewPersonsRecordPrintsNoSpouse) {
    // A whole company record: a printout reads every record it prints from afresh.
    ensureDataTree("H17");
    companyFileWriter(fixtureCompany(1)).save(companyFilePath(1));
    menu();
    choose(form1::kCompanyList, 0);
    click(form1::kPersonScreenButton);
    Screen& person = screens::touch(form6::kForm);
    person.setTextOf(form6::kPersonCodeBox, "7");
    person.setTextOf(form6::kNameBox, "山田太郎");
    test::click(form6::kForm, form6::kRegisterButton);
    ASSERT_TRUE(SpouseHousingFile::load("H17", 107).has_value());

    typeCodes("1", "7");
    click(form1::kPersonLoadButton);
    click(form1::kSpouseHousingButton);
    EXPECT_EQ(screens::read(form16::kForm, form16::kNameBox), "0");  // the screen shows the record
    screens::write(form16::kForm, form16::kHousingLoanBox, "120000");
    test::click(form16::kForm, form16::kSaveButton);
    const auto saved = SpouseHousingFile::load("H17", 107);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->housingLoanCredit, 120'000);

    const RecordedPrinting printing;
    click(form1::kPrintButton);
    test::click(form7::kForm, form7::kInsurancePrintButton);
    ASSERT_EQ(printing.documents().size(), 1u);
    const RecordingPage& page = *printing.documents()[0].page;
    // The spouse's reading and name stand at (228, 61) and (228, 65) when there are any.
    for (double y : {61.0, 65.0})
        EXPECT_EQ(printedAt(page, 228, y), std::vector<std::string>{}) << y << "\n" << page.log();
    EXPECT_EQ(count(page, "0"), 0) << page.log();
}

// Under １３年 every document of the person names 平成 13, the year of its figures, and the
// statement's upper copies bear the mark of the year after it: from the print screen's buttons
// and from the batch alike.
TEST_F(ClerkPrintouts, EveryDocumentOfAnEarlierYearNamesThatYear) {
    writeFixtureYear(1, 1, fixtureAdjustment(), "H13");
    menu();
    click(form1::kYear13Option);
    choose(form1::kCompanyList, 0);
    choose(form1::kPersonList, 0);
    const RecordedPrinting printing;
    click(form1::kPrintButton);
    for (const char* button :
         {form7::kStatementPrintButton, form7::kStatementFormPrintButton, form7::kLedgerPrintButton,
          form7::kDependantsPrintButton, form7::kInsurancePrintButton})
        test::click(form7::kForm, button);
    test::click(form7::kForm, form7::kBatchButton);
    screens::write(form17::kForm, form17::kFirstCodeBox, "1");
    screens::write(form17::kForm, form17::kLastCodeRangeBox, "1");
    test::click(form17::kForm, form17::kRangeStatementsButton);
    for (const ShownMessage& message : dialogs->messages)
        ADD_FAILURE() << message.title.toStdString() << "\n" << message.prompt.toStdString();

    const auto& documents = printing.documents();
    ASSERT_EQ(documents.size(), 6u);
    for (const std::size_t statement : {0u, 1u, 5u}) {
        SCOPED_TRACE(statement);
        const RecordingPage& page = *documents[statement].page;
        EXPECT_EQ(count(page, "平成 13 年分"), 2);
        EXPECT_EQ(count(page, "⑭"), 2);
        EXPECT_EQ(count(page, "平成 17 年分") + count(page, "⑱"), 0);
    }
    // Beside each form's printed 年分: the ledger's, the dependants' and the insurance's.
    EXPECT_EQ(printedAt(*documents[2].page, 24, 39), std::vector<std::string>{"13"});
    EXPECT_EQ(printedAt(*documents[3].page, 90, 7), std::vector<std::string>{"13"});
    EXPECT_EQ(printedAt(*documents[4].page, 55, 8), std::vector<std::string>{"13"});
}

}  // namespace
}  // namespace nencho::test
